#!/usr/bin/env python3
"""The web page in a real browser, opened from a file as a user opens it.

Headless Chromium, driven by Selenium, opens build/web/index.html from the disk and checks:
the sample files already run on load (the console program's transcript as a terminal shows
it, byte for byte, and the picture inline with its hovers and a link whose bytes are the
native picture program's); an edit of the circles that changes the answer; a picked file,
whose name and text take the editor's place; a file picked during a long run
(a million points), after which only the newest run is ever shown; a points file that stops early, whose warning
shows as the native program writes it; and no errors in the browser's console. Needs
Debian's chromium, chromium-driver and python3-selenium (run with /usr/bin/python3).
Without them the test is skipped on a person's machine, and fails under CI.

  weblap_test.py --page build/web/index.html --rajz build/dev/rajz/korok-rajz [--screenshot PNG]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import e2e_kozos as e2e
from e2e_kozos import (CIRCLES_PROMPT, K_LISTING, K_TXT, P_LISTING, P_TXT, POINTS_PROMPT,
                       TITLE_AND_SELF_TEST, WORKED_ANSWER)

TIMEOUT = 60


def browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1400,1700", "--user-data-dir=" + profile):
        options.add_argument(flag)
    # Chromium's sandbox refuses to start as root; anyone else keeps it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def native(rajz, points, circles, folder):
    """The native picture program's standard output and standard error on two files."""
    os.makedirs(folder, exist_ok=True)
    e2e.lay_files(folder, {"p.txt": points, "k.txt": circles})
    result = subprocess.run([rajz, "p.txt", "k.txt"], cwd=folder, capture_output=True,
                            timeout=120)
    return result.stdout, result.stderr


class Page:
    def __init__(self, driver):
        self.driver = driver
        self.runs = 0

    def wait_for_run(self):
        """Waits until a newer run than the last one seen is shown."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            shown = self.driver.execute_script("return document.body.dataset.futas || ''")
            if shown and int(shown) > self.runs:
                self.runs = int(shown)
                # The picture is parsed and placed a moment after the transcript.
                time.sleep(0.3)
                return
            time.sleep(0.05)
        raise TimeoutError("no run shown within %d s" % TIMEOUT)

    def text(self, element_id):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).textContent", element_id)

    def saved_picture(self):
        """The bytes that the save link gives, as latin-1 text of each byte."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch(document.getElementById('mentes').href).then(r => r.arrayBuffer())
                .then(b => done(Array.from(new Uint8Array(b), c => String.fromCharCode(c)).join('')))
                .catch(e => done('fetch failed: ' + e));""").encode("latin-1")

    def hovers(self):
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#kep svg title'), t => t.textContent)")

    def type_into(self, element_id, text):
        from selenium.webdriver.common.by import By
        from selenium.webdriver.common.keys import Keys
        area = self.driver.find_element(By.ID, element_id)
        area.send_keys(Keys.CONTROL, "a")
        area.send_keys(Keys.DELETE)
        area.send_keys(text)


def transcript(points_name, points_listing, circles_name, rest):
    """The console program's session as a terminal shows it, the names typed after the
    prompts."""
    return (TITLE_AND_SELF_TEST + POINTS_PROMPT + points_name + "\n" + points_listing
            + CIRCLES_PROMPT + circles_name + "\n" + rest)


def check(page, rajz, scratch, failures):
    def expect(what, expected, actual):
        if expected != actual:
            failures.append("%s: expected %r, got %r" % (what, expected, actual))

    # On load: the sample files, run.
    page.wait_for_run()
    expect("transcript on load",
           transcript("p.txt", P_LISTING, "k.txt", K_LISTING + WORKED_ANSWER),
           page.text("terminal"))
    picture, _ = native(rajz, P_TXT, K_TXT, os.path.join(scratch, "minta"))
    expect("saved picture on load, as the native program's", picture, page.saved_picture())
    hovers = [h.split("\n")[0] for h in page.hovers()]
    for line in e2e.listed(P_LISTING) + e2e.listed(K_LISTING):
        if line not in hovers:
            failures.append("no hover %r in the inline picture: %r" % (line, hovers))
    expect("messages on load", "", page.text("uzenetek"))

    # An edit: the second circle shrinks, so the third holds every point.
    circles = "0 0 2\n0 0 4.9\n1 1 7.5\n"
    page.type_into("korok-szoveg", circles)
    page.wait_for_run()
    expect("transcript after an edit", transcript(
        "p.txt", P_LISTING, "k.txt",
        "A beolvasott korok (3 darab):\n1. kor adatai: kp=(0,0) r=2\n"
        "2. kor adatai: kp=(0,0) r=4.9\n3. kor adatai: kp=(1,1) r=7.5\n\n"
        "3. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(1,1) r=7.5\n\n"),
        page.text("terminal"))
    picture, _ = native(rajz, P_TXT, circles, os.path.join(scratch, "szerkesztett"))
    expect("saved picture after an edit", picture, page.saved_picture())

    # A picked file: its name and text replace the points editor's.
    picked = os.path.join(scratch, "pontok2.txt")
    with open(picked, "w") as f:
        f.write("1 1\n-2 0.5\n")
    from selenium.webdriver.common.by import By
    page.driver.find_element(By.ID, "pontok-valaszt").send_keys(picked)
    page.wait_for_run()
    expect("points name after a pick", "pontok2.txt", page.driver.execute_script(
        "return document.getElementById('pontok-nev').value"))
    expect("transcript after a pick", transcript(
        "pontok2.txt", "A beolvasott pontok (2 darab):\n(1,1)\n(-2,0.5)\n", "k.txt",
        "A beolvasott korok (3 darab):\n1. kor adatai: kp=(0,0) r=2\n"
        "2. kor adatai: kp=(0,0) r=4.9\n3. kor adatai: kp=(1,1) r=7.5\n\n"
        "2. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=4.9\n\n"),
        page.text("terminal"))

    # A file picked while a long run goes on (a picked file runs at once): the run it
    # overtakes is never shown. Each time a run is shown, the page's newest run number
    # (the page's own) is noted beside it.
    big = os.path.join(scratch, "sok_pont.txt")
    with open(big, "w") as f:
        f.writelines("%d %d\n" % (i % 1000, i // 1000) for i in range(1000000))
    wide = os.path.join(scratch, "nagy_kor.txt")
    with open(wide, "w") as f:
        f.write("0 0 2000\n")
    page.driver.execute_script("""
        window.mutatott = [];
        new MutationObserver(() => window.mutatott.push([document.body.dataset.futas, sorszam]))
            .observe(document.body, {attributes: true, attributeFilter: ['data-futas']});""")
    page.driver.find_element(By.ID, "pontok-valaszt").send_keys(big)
    deadline = time.monotonic() + TIMEOUT
    while page.text("allapot") != "Fut..." and time.monotonic() < deadline:
        time.sleep(0.01)
    page.driver.find_element(By.ID, "korok-valaszt").send_keys(wide)
    # The newest run is the one that the second pick started, once its name is in place.
    while time.monotonic() < deadline and not page.driver.execute_script(
            "return document.getElementById('korok-nev').value === 'nagy_kor.txt'"
            " && document.body.dataset.futas === String(sorszam)"):
        time.sleep(0.05)
    shown = page.driver.execute_script("return window.mutatott")
    print("runs shown after the long run's start, with the newest run then: %r" % shown)
    for run, newest in shown:
        if int(run) != newest:
            failures.append("run %s shown when run %d was the newest" % (run, newest))
    if not page.text("terminal").endswith(
            "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2000\n\n"):
        failures.append("after a pick during a run: %r" % page.text("terminal")[-200:])
    page.runs = int(shown[-1][0]) if shown else page.runs

    # A file that stops early: the picture program's warning, as it writes it.
    points = "0 0\n3 4\n-1 2,5\n"
    page.type_into("pontok-szoveg", points)
    page.wait_for_run()
    picture, warning = native(rajz, points, circles, os.path.join(scratch, "megallt"))
    expect("warning of a file that stops early",
           warning.decode().replace("p.txt", "sok_pont.txt"), page.text("uzenetek"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--rajz", required=True, help="the native picture program")
    parser.add_argument("--screenshot", help="a PNG of the page as it opens")
    args = parser.parse_args()
    if not shutil.which("chromium") or not shutil.which("chromedriver"):
        return e2e.unavailable("web page test", "chromium or chromium-driver is not installed")
    try:
        import selenium  # noqa: F401
    except ImportError:
        return e2e.unavailable("web page test",
                               "python3-selenium is not installed (run with /usr/bin/python3)")

    failures = []
    with tempfile.TemporaryDirectory(prefix="korok_weblap_") as scratch:
        driver = browser(os.path.join(scratch, "profil"))
        try:
            driver.get("file://" + os.path.abspath(args.page))
            page = Page(driver)
            if args.screenshot:
                page.wait_for_run()
                driver.save_screenshot(args.screenshot)
                driver.get("file://" + os.path.abspath(args.page))
                page.runs = 0
            check(page, os.path.abspath(args.rajz), scratch, failures)
            for entry in driver.get_log("browser"):
                if entry["level"] in ("SEVERE", "WARNING"):
                    failures.append("browser console: %s" % entry["message"])
        finally:
            driver.quit()
    return e2e.report(failures)


if __name__ == "__main__":
    sys.exit(main())
