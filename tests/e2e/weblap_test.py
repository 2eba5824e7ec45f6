#!/usr/bin/env python3
"""The web page in a real browser, opened from a file as a user opens it.

Headless Chromium, driven by Selenium, opens build/web/index.html from the disk and checks:
the layout at three window sizes (the answer and the picture on the first screen, the
files beside them, a phone's picture across its width with no sideways scrolling); the
sample files run on load (the console program's transcript as a terminal shows it, byte
for byte, its answer above the picture, the picture in its own shadow root with its hovers
and a link whose bytes are the native picture program's, named after the two files); an
edit; picked files, whose own bytes the programs get (a byte-order mark, bytes that are not
UTF-8, CR line ends), compared with both native programs; names that the programs could
not read as the page shows them, refused at the name; a million points picked and run,
shown as a file and not put into the editor, with the longest main-thread task of the pick
and run and of typing beside them measured by the Long Tasks API against their bounds; a
pick that a newer one overtakes, never shown; errors kept beside the last good picture and
warnings at the box of their file, their line marked; keyboard focus, names and the
picture's circles; a circle or a point selected on the picture, in the list and by the
keys, its facts against the native programs; points added and moved, circles moved and
resized on the picture, with undo and redo, each run compared with both native programs;
the dark preference, print, the copy button and the security policy;
the page's size, gzipped as a server sends it, within its bound; no errors in the
browser's console and no promise rejected with nothing to handle it. Needs Debian's
chromium, chromium-driver and python3-selenium (run with /usr/bin/python3). Without them
the test is skipped on a person's machine, and fails under CI.

  weblap_test.py --page build/web/index.html --rajz build/dev/rajz/korok-rajz
                 [--korok build/dev/korok] [--screenshot PNG]
"""

import argparse
import gzip
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

import e2e_kozos as e2e
from e2e_kozos import (CIRCLES_PROMPT, K_LISTING, K_TXT, P_LISTING, P_TXT, POINTS_PROMPT,
                       TITLE_AND_SELF_TEST, WORKED_ANSWER)

TIMEOUT = 60
# The page's bound, gzipped at level 9 (bench/web_bench.py reports it beside its pieces).
PAGE_BOUND = 300 * 1000  # bytes
SIZES = ((1400, 900), (1920, 1080), (390, 844))
# Bounds on the longest main-thread task, as the Long Tasks API reports it (it reports
# tasks over 50 ms).
PICK_AND_RUN_BOUND_MS = 200
TYPING_BOUND_MS = 100

# Every main-thread task over 50 ms, noted from the page's start, before its own script.
LONG_TASKS = """
window.hosszuFeladatok = [];
new PerformanceObserver((lista) => {
  for (const f of lista.getEntries()) {
    window.hosszuFeladatok.push([f.startTime, f.duration]);
  }
}).observe({ type: "longtask", buffered: true });
"""
# Every promise's rejection that nothing handled, noted from the page's start.
UNHANDLED = """
window.elutasitasok = [];
addEventListener("unhandledrejection", (e) => window.elutasitasok.push(String(e.reason)));
"""


def browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--hide-scrollbars",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1400,900", "--user-data-dir=" + profile):
        options.add_argument(flag)
    # Chromium's sandbox refuses to start as root; anyone else keeps it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    for source in (LONG_TASKS, UNHANDLED):
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
    return driver


def window(driver, width, height):
    """The page's viewport at a size, a phone's below 500 pixels wide."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 500})
    time.sleep(0.3)


def native(program, files, folder, arguments=(), stdin=None):
    """A native program's standard output and standard error on files in its own folder."""
    os.makedirs(folder, exist_ok=True)
    e2e.lay_files(folder, files)
    result = subprocess.run([program, *arguments], cwd=folder, input=stdin,
                            capture_output=True, timeout=120)
    return result.stdout, result.stderr


class Page:
    def __init__(self, driver):
        self.driver = driver
        self.runs = 0

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def shown_run(self):
        shown = self.js("return document.body.dataset.futas || ''")
        return int(shown) if shown else 0

    def wait_for_run(self):
        """Waits until a newer run than the last one seen is shown."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            shown = self.shown_run()
            if shown > self.runs:
                self.runs = shown
                return
            time.sleep(0.05)
        raise TimeoutError("no run shown within %d s" % TIMEOUT)

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def value(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def console_output(self):
        """The transcript less the names typed after the prompts: what the program wrote."""
        return self.js("""return Array.from(document.getElementById('terminal').childNodes)
            .filter(n => !(n.classList && n.classList.contains('lap-be')))
            .map(n => n.textContent).join('')""")

    def saved_picture(self):
        """The bytes that the save link gives, as latin-1 text of each byte."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch(document.getElementById('mentes').href).then(r => r.arrayBuffer())
                .then(b => done(Array.from(new Uint8Array(b), c => String.fromCharCode(c)).join('')))
                .catch(e => done('fetch failed: ' + e));""").encode("latin-1")

    def hovers(self):
        return self.js("""const g = document.getElementById('kep').shadowRoot;
            return Array.from(g.querySelectorAll('svg title'), t => t.textContent)""")

    def has_picture(self):
        return self.js("return Boolean(document.getElementById('kep').shadowRoot"
                       ".querySelector('svg'))")

    def dimmed(self):
        return self.js("return document.getElementById('kepkeret').classList"
                       ".contains('lap-regi')")

    def type_into(self, element_id, text):
        from selenium.webdriver.common.by import By
        from selenium.webdriver.common.keys import Keys
        area = self.driver.find_element(By.ID, element_id)
        area.send_keys(Keys.CONTROL, "a")
        area.send_keys(Keys.DELETE)
        if text:
            area.send_keys(text)

    def pick(self, box, path):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.ID, box + "-valaszt").send_keys(path)

    def longest_task(self, since):
        """The longest main-thread task that ended after `since` (the page's clock), in ms."""
        return self.js("""return Math.max(0, ...window.hosszuFeladatok
            .filter(([eleje, hossz]) => eleje + hossz > arguments[0]).map(([, h]) => h))""",
                       since)

    def now(self):
        return self.js("return performance.now()")

    def rect(self, script):
        return self.js("const e = " + script + "; if (!e) return null;"
                       " const r = e.getBoundingClientRect();"
                       " return {top: r.top, bottom: r.bottom, left: r.left, right: r.right,"
                       " width: r.width, height: r.height}")


def transcript(points_name, points_listing, circles_name, rest):
    """The console program's session as a terminal shows it, the names typed after the
    prompts."""
    return (TITLE_AND_SELF_TEST + POINTS_PROMPT + points_name + "\n" + points_listing
            + CIRCLES_PROMPT + circles_name + "\n" + rest)


# The edit's circles: the second shrinks, so the third holds every point.
EDITED_CIRCLES = "0 0 2\n0 0 4.9\n1 1 7.5\n"
PICTURE = "document.getElementById('kep').shadowRoot.querySelector('svg')"


def check_layout(page, failures, screenshot):
    """At each size: the answer above the picture, the picture's top on the first screen,
    a desktop's whole picture in the window beside the files, a phone's across its width,
    and never a sideways scroll."""
    for width, height in SIZES:
        window(page.driver, width, height)
        size = "%dx%d" % (width, height)
        if screenshot:
            root, ext = os.path.splitext(screenshot)
            page.driver.save_screenshot("%s-%s%s" % (root, size, ext or ".png"))
        picture = page.rect(PICTURE)
        answer = page.rect("document.getElementById('valasz')")
        files = page.rect("document.getElementById('pontok')")
        wide = page.js("return document.documentElement.scrollWidth")
        if picture is None:
            failures.append("%s: no picture" % size)
            continue
        if wide > width:
            failures.append("%s: the page scrolls sideways (%d px wide)" % (size, wide))
        if not answer["bottom"] <= picture["top"] < height / 2:
            failures.append("%s: the answer %r and the picture %r are not at the first "
                            "screen's top" % (size, answer, picture))
        if width >= 1000:
            if picture["bottom"] > height:
                failures.append("%s: the picture ends at %d, below the window"
                                % (size, picture["bottom"]))
            if files["right"] > picture["left"]:
                failures.append("%s: the files %r are not beside the picture %r"
                                % (size, files, picture))
        elif picture["width"] < 0.9 * width:
            failures.append("%s: the picture is %d px wide" % (size, picture["width"]))
    window(page.driver, 1400, 900)


def check_on_load(page, rajz, scratch, failures, expect):
    page.wait_for_run()
    expect("transcript on load",
           transcript("p.txt", P_LISTING, "k.txt", K_LISTING + WORKED_ANSWER),
           page.text("terminal"))
    expect("answer above the picture", WORKED_ANSWER.rstrip("\n"), page.text("valasz"))
    expect("the answer is announced", "polite",
           page.js("return document.getElementById('valasz').getAttribute('aria-live')"))
    picture, _ = native(rajz, {"p.txt": P_TXT, "k.txt": K_TXT}, os.path.join(scratch, "minta"),
                        ["p.txt", "k.txt"])
    expect("saved picture on load, as the native program's", picture, page.saved_picture())
    expect("saved picture's name", "p_k.svg",
           page.js("return document.getElementById('mentes').download"))
    hovers = [h.split("\n")[0] for h in page.hovers()]
    for line in e2e.listed(P_LISTING) + e2e.listed(K_LISTING):
        if line not in hovers:
            failures.append("no hover %r in the picture: %r" % (line, hovers))
    expect("messages on load", "", page.text("uzenetek") + page.text("pontok-figyelmeztetes"))


def shown_view(page):
    """The plane's rectangle that the shown picture's frame says it draws."""
    return [float(v) for v in page.js(
        "return document.getElementById('kep').shadowRoot.querySelector('rect.keret')"
        ".dataset.nezet").split(",")]


def plane_x(page, client_x):
    """The x of the plane that the shown picture draws at a place of the window."""
    left, width, svg_width, plot, view = page.js("""
        const svg = document.getElementById('kep').shadowRoot.querySelector('svg');
        const box = document.getElementById('kep').getBoundingClientRect();
        const frame = svg.querySelector('rect.keret');
        return [box.left, box.width, parseFloat(svg.getAttribute('width')),
                frame.dataset.rajzterulet, frame.dataset.nezet];""")
    bal, _, szel, _ = (float(v) for v in plot.split(","))
    xmin, _, xmax, _ = (float(v) for v in view.split(","))
    return xmin + ((client_x - left) / (width / svg_width) - bal) / szel * (xmax - xmin)


def view_as_native(page, rajz, scratch, expect, what):
    """The saved picture against the native program's of the sample files with the view that
    the page asks for; that view, empty when it shows everything."""
    view = page.js("return document.body.dataset.nezet")
    arguments = (["--view", view] if view else []) + ["p.txt", "k.txt"]
    picture, _ = native(rajz, {"p.txt": P_TXT, "k.txt": K_TXT}, os.path.join(scratch, "nezet"),
                        arguments)
    expect("saved picture %s, as the native program's with %r" % (what, arguments),
           picture, page.saved_picture())
    return view


def check_pinch(page, rajz, scratch, failures, expect):
    """On a phone, two fingers spread over the picture zoom in about their midpoint, the page
    neither scrolling nor zooming and nothing edited, also when the second finger joins one
    pressed on a point's dot; the view drawn anew as the native program draws it. A
    trackpad's pinch, a wheel with Ctrl, zooms too."""
    window(page.driver, 390, 844)
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                {"enabled": True, "maxTouchPoints": 5})
    try:
        page.js("document.getElementById('kep').scrollIntoView({block: 'center'})")
        box = page.rect("document.getElementById('kep')")
        # (midpoint, whether the second finger joins the first later), the first finger
        # 30 px left of the midpoint.
        cases = ((("the picture's middle", (box["left"] + box["width"] / 2 - 40,
                                            box["top"] + box["height"] / 2), False),
                  ("the dot of (3,4) pressed first", None, True)))
        for name, mid, joins in cases:
            whole = shown_view(page)
            if mid is None:
                dot = client_place(page, 3, 4)
                mid = (dot[0] + 30, dot[1])
            before = page.js("return [window.scrollY, window.visualViewport.scale]")
            files = [page.value("pontok-szoveg"), page.value("korok-szoveg")]
            under = plane_x(page, mid[0])

            def touch(kind, apart, fingers=2):
                points = [{"x": mid[0] + side * apart, "y": mid[1], "id": n}
                          for n, side in enumerate((-1, 1)[:fingers])]
                page.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                            {"type": kind, "touchPoints": points})

            if joins:
                touch("touchStart", 30, 1)
                time.sleep(0.1)
            touch("touchStart", 30)
            for apart in (45, 60, 75, 90):
                touch("touchMove", apart)
            touch("touchEnd", 0, 0)
            page.wait_for_run()
            pinched = shown_view(page)
            width = pinched[2] - pinched[0]
            # Fingers three times as far apart: a view some three times smaller.
            if not 0.25 < width / (whole[2] - whole[0]) < 0.45:
                failures.append("%s: the pinch did not zoom in threefold: %r from %r"
                                % (name, pinched, whole))
            if abs(plane_x(page, mid[0]) - under) > 0.03 * width:
                failures.append("%s: under the fingers' midpoint %r before the pinch, %r after"
                                % (name, under, plane_x(page, mid[0])))
            expect(name + ": the page's scroll and zoom after the pinch", before,
                   page.js("return [window.scrollY, window.visualViewport.scale]"))
            expect(name + ": the files after the pinch", files,
                   [page.value("pontok-szoveg"), page.value("korok-szoveg")])
            view_as_native(page, rajz, scratch, expect, name + ", after the pinch")
            page.js("document.getElementById('nezet-vissza').click()")
            page.wait_for_run()
    finally:
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        window(page.driver, 1400, 900)

    whole = shown_view(page)
    box = page.rect("document.getElementById('kep')")
    page.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": "mouseWheel", "x": box["left"] + box["width"] / 2,
        "y": box["top"] + box["height"] / 2, "deltaX": 0, "deltaY": -200, "modifiers": 2})
    page.wait_for_run()
    zoomed = shown_view(page)
    if not zoomed[2] - zoomed[0] < 0.8 * (whole[2] - whole[0]):
        failures.append("a wheel with Ctrl did not zoom in: %r from %r" % (zoomed, whole))
    expect("the page's zoom after a wheel with Ctrl", 1,
           page.js("return window.visualViewport.scale"))
    view_as_native(page, rajz, scratch, expect, "after a wheel with Ctrl")
    page.js("document.getElementById('nezet-vissza').click()")
    page.wait_for_run()


def check_zoom_and_pan(page, rajz, scratch, failures, expect):
    """The wheel over the picture zooms about the pointer without scrolling the page, a drag
    pans, Escape and the button show everything again: each by real wheel, pointer and key
    events, each view drawn anew and saved as the native program draws it with --view."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    whole = shown_view(page)
    kep = page.driver.find_element(By.ID, "kep")
    page.js("arguments[0].scrollIntoView({block: 'center'})", kep)
    scrolled = page.js("return window.scrollY")

    def same_as_native(what):
        return view_as_native(page, rajz, scratch, expect, what)

    # Up the wheel, a little left of the picture's centre: the view shrinks about that place.
    pointer = page.js("const b = arguments[0].getBoundingClientRect(); return b.left + b.width / 2",
                      kep) - 60
    under = plane_x(page, pointer)
    ActionChains(page.driver).scroll_from_origin(ScrollOrigin.from_element(kep, -60, 0), 0, -300)\
        .perform()
    page.wait_for_run()
    zoomed = shown_view(page)
    expect("the page's scroll after the wheel", scrolled, page.js("return window.scrollY"))
    width = zoomed[2] - zoomed[0]
    if not width < 0.8 * (whole[2] - whole[0]):
        failures.append("the wheel did not zoom in: %r from %r" % (zoomed, whole))
    # The place under the pointer stays there, to a few pixels (the new ticks' labels may
    # move the plot a little).
    if abs(plane_x(page, pointer) - under) > 0.03 * width:
        failures.append("under the pointer %r before the wheel, %r after"
                        % (under, plane_x(page, pointer)))
    if not page.js("return !document.getElementById('nezet-vissza').hidden"):
        failures.append("no button to show everything again while zoomed")
    same_as_native("after the wheel")

    # A drag to the right shows what lay to the left: the view moves left, as wide.
    ActionChains(page.driver).move_to_element(kep).click_and_hold().move_by_offset(120, 0)\
        .release().perform()
    page.wait_for_run()
    panned = shown_view(page)
    if not (panned[0] < zoomed[0] and abs((panned[2] - panned[0]) - width) < 1e-9 * width):
        failures.append("the drag did not pan: %r from %r" % (panned, zoomed))
    same_as_native("after the drag")

    # Escape shows everything again.
    ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
    page.wait_for_run()
    expect("the view after Escape", whole, shown_view(page))
    expect("the view asked for after Escape", "", same_as_native("after Escape"))

    # And so does the button, after the wheel down zoomed out.
    ActionChains(page.driver).scroll_from_origin(ScrollOrigin.from_element(kep, 0, 0), 0, 200)\
        .perform()
    page.wait_for_run()
    out = shown_view(page)
    if not out[2] - out[0] > whole[2] - whole[0]:
        failures.append("the wheel down did not zoom out: %r from %r" % (out, whole))
    page.driver.find_element(By.ID, "nezet-vissza").click()
    page.wait_for_run()
    expect("the view after the button", whole, shown_view(page))
    same_as_native("after the button")


def client_place(page, x, y):
    """The place of the window where the shown picture draws the plane's point (x, y)."""
    return page.js("""
        const svg = document.getElementById('kep').shadowRoot.querySelector('svg');
        const box = document.getElementById('kep').getBoundingClientRect();
        const frame = svg.querySelector('rect.keret');
        const [bal, fent, szel, mag] = frame.dataset.rajzterulet.split(',').map(Number);
        const [x0, y0, x1, y1] = frame.dataset.nezet.split(',').map(Number);
        const a = box.width / parseFloat(svg.getAttribute('width'));
        return [box.left + (bal + (arguments[0] - x0) / (x1 - x0) * szel) * a,
                box.top + (fent + (y1 - arguments[1]) / (y1 - y0) * mag) * a];""", x, y)


def pointer(page, place, then=None):
    """A real pointer moved to a place of the window, pressed, moved on by `then` (window
    pixels) and released: a click without `then`."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    actions = ActionChains(page.driver)
    builder = ActionBuilder(page.driver)
    builder.pointer_action.move_to_location(round(place[0]), round(place[1]))
    builder.pointer_action.pointer_down()
    if then:
        for step in (0.3, 0.7, 1.0):
            builder.pointer_action.move_to_location(round(place[0] + then[0] * step),
                                                    round(place[1] + then[1] * step))
    builder.pointer_action.pointer_up()
    builder.perform()
    del actions


def console_on(korok, points, circles, folder):
    """The native console program's standard output on two files."""
    out, _ = native(korok, {"p.txt": points, "k.txt": circles}, folder,
                    stdin=b"p.txt\nk.txt\n")
    return out.decode()


def check_select_and_edit(page, rajz, korok, scratch, failures, expect):
    """A circle selected by a click near its outline, on its number and in the list, Tab and
    the arrows walking the circles, a point selected on its dot, each with its facts beside
    the picture as the native programs tell them; then a point added by a click, a dot
    dragged, a centre and an outline dragged, each run by both programs as natively, and
    Ctrl+Z and Ctrl+Shift+Z undoing and redoing them and a typed edit."""
    from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    folder = os.path.join(scratch, "kijeloles")
    page.js("document.getElementById('kep').scrollIntoView({block: 'center'})")
    selected = lambda: page.js("return document.body.dataset.kijeloles || ''")
    facts = lambda: page.text("kijeloles-adat")
    listing = console_on(korok, P_TXT, K_TXT, folder) if korok else ""

    # The panel writes numbers as the console program does (%g): ties, both notations'
    # edges, the extremes.
    values = [0.5, 2.5, -532.0625, 1234565, 1234575, 104440, 999999.5, 9999995, 1e-5,
              0.0001, 0.000123456789, 123456, 1234567, 99999.95, 1e21, 1e-300, 5e-324,
              1.7976931348623157e308, -0.0, -2.5e-5, 7.0000005, 0.1 + 0.2]
    expect("numbers as the console program writes them", ["%g" % v for v in values],
           page.js("return arguments[0].map(hatJegy)", values))

    # Three pixels outside circle 1's outline, at (2, 0): circle 1, with its facts.
    x, y = client_place(page, 2, 0)
    pointer(page, (x + 3, y))
    expect("selected by a click beside the outline", "kor:1", selected())
    lines = facts().split("\n")
    if korok:
        expect("circle 1's line, as the console program lists it",
               True, lines[0] in listing.split("\n"))
        alone = console_on(korok, P_TXT, "0 0 2\n", folder)
        expect("the console program on circle 1 alone", True, "Nincs olyan kor" in alone)
        before = console_on(korok, "0 0\n", "0 0 2\n", folder)
        upto = console_on(korok, "0 0\n3 4\n", "0 0 2\n", folder)
        expect("the points before (3,4) held, (3,4) not", [True, True],
               ["1. kor tartalmazza" in before, "Nincs olyan kor" in upto])
    expect("circle 1's first point outside", "Nem tartalmaz minden pontot. Az elso kivul eso"
           " pont: (3,4): d=%g > r=2" % math.hypot(3, 4), lines[1] if len(lines) > 1 else "")
    needed = lines[2] if len(lines) > 2 else ""
    picture, _ = native(rajz, {"p.txt": P_TXT, "k.txt": K_TXT}, folder, ["p.txt", "k.txt"])
    if not needed.startswith("Szukseges sugar: ") or \
            needed[len("Szukseges sugar: "):] not in picture.decode():
        failures.append("circle 1's needed radius not the picture's hover: %r" % needed)
    elif korok:
        r = needed.split(" r=")[1].split(" ")[0]
        expect("the needed radius %s holds, by the console program" % r, True,
               "1. kor tartalmazza" in console_on(korok, P_TXT, "0 0 %s\n" % r, folder))
    if not page.js("""const s = document.getElementById('kep').shadowRoot.querySelector('svg');
            return s.classList.contains('lap-kijelolve') && s.lastElementChild
                .classList.contains('lap-kiemeles')
                && getComputedStyle(s.querySelector('#korok')).opacity === '0.25'"""):
        failures.append("the selected circle not drawn above the others faded")

    # Tab and the arrows walk the circles in file order.
    walked = []
    for key in (Keys.TAB, Keys.TAB, Keys.ARROW_LEFT, Keys.ARROW_DOWN, Keys.ARROW_UP):
        ActionChains(page.driver).send_keys(key).perform()
        walked.append(selected())
    expect("Tab, Tab, left, down, up", ["kor:2", "kor:3", "kor:2", "kor:3", "kor:2"], walked)
    expect("circle 2's facts", "2. kor adatai: kp=(0,0) r=5\nMinden pontot tartalmaz.", facts())
    if korok:
        expect("the console program on circle 2 alone", True,
               "1. kor tartalmazza" in console_on(korok, P_TXT, "0 0 5\n", folder))
    # The list beside the picture, in file order, and its row selecting.
    rows = page.driver.find_elements(By.CSS_SELECTOR, "#korlista button")
    expect("the list's rows", e2e.listed(K_LISTING), [r.text for r in rows])
    rows[2].click()
    expect("selected in the list", "kor:3", selected())
    # The number beside circle 1's outline.
    number = page.js("""const t = Array.from(document.getElementById('kep').shadowRoot
            .querySelectorAll('#korszamok text')).find(e => e.textContent === '1.');
        const r = t.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]""")
    pointer(page, number)
    expect("selected on its number", "kor:1", selected())

    # A point on its dot: its line in the file and the circles that hold it.
    pointer(page, client_place(page, 3, 4))
    expect("selected on its dot", "pont:2", selected())
    expect("point 2's facts", "2. pont (3,4), a pontok fajljanak 2. sora: 3 4\n"
           "Tartalmazzak: 2., 3. kor", facts())
    if korok:
        holders = [n + 1 for n, c in enumerate(K_TXT.splitlines())
                   if "1. kor tartalmazza" in console_on(korok, "3 4\n", c + "\n", folder)]
        expect("the circles that hold (3,4), by the console program", [2, 3], holders)

    # Edits on the picture, each run again by both programs as natively.
    states = [(page.value("pontok-szoveg"), page.value("korok-szoveg"))]

    def after_edit(what):
        page.wait_for_run()
        points, circles = page.value("pontok-szoveg"), page.value("korok-szoveg")
        states.append((points, circles))
        if korok:
            expect("transcript after %s" % what,
                   console_on(korok, points, circles, folder), page.console_output())
        view = page.js("return document.body.dataset.nezet")
        shown, _ = native(rajz, {"p.txt": points, "k.txt": circles}, folder,
                          (["--view", view] if view else []) + ["p.txt", "k.txt"])
        expect("saved picture after %s" % what, shown, page.saved_picture())
        return points, circles

    def numbers(line):
        return [float(v) for v in line.split()]

    ppu = client_place(page, 1, 0)[0] - client_place(page, 0, 0)[0]  # pixels of a unit
    pointer(page, client_place(page, -5, -5))
    points, _ = after_edit("a click on empty plot")
    added = points[len(P_TXT):]
    if not (points.startswith(P_TXT) and added.count("\n") == 1 and
            all(abs(v + 5) < 0.1 for v in numbers(added))):
        failures.append("a click at (-5,-5) added %r" % added)
    # The click left nothing selected: an arrow starts the walk at an end.
    expect("selected after a point added", "", selected())
    ActionChains(page.driver).send_keys(Keys.ARROW_LEFT).perform()
    expect("the left arrow with nothing selected", "kor:3", selected())
    ppu = client_place(page, 1, 0)[0] - client_place(page, 0, 0)[0]
    pointer(page, client_place(page, 3, 4), (30, 0))
    points, _ = after_edit("a dot dragged")
    moved = numbers(points.split("\n")[1])
    if not (abs(moved[0] - 3 - 30 / ppu) < 2 / ppu and abs(moved[1] - 4) < 2 / ppu
            and points.split("\n")[0::2] == states[-2][0].split("\n")[0::2]):
        failures.append("the dot of (3,4) dragged 30 px right gave %r" % points)
    ppu = client_place(page, 1, 0)[0] - client_place(page, 0, 0)[0]
    pointer(page, client_place(page, 1, 1), (0, -20))
    _, circles = after_edit("a centre dragged")
    third = numbers(circles.split("\n")[2])
    if not (abs(third[0] - 1) < 2 / ppu and abs(third[1] - 1 - 20 / ppu) < 2 / ppu
            and third[2] == 7.5):
        failures.append("circle 3's centre dragged up gave %r" % circles)
    ppu = client_place(page, 1, 0)[0] - client_place(page, 0, 0)[0]
    pointer(page, client_place(page, 0, -5), (0, -25))
    _, circles = after_edit("an outline dragged")
    second = numbers(circles.split("\n")[1])
    if not (second[:2] == [0, 0] and abs(second[2] - 5 + 25 / ppu) < 2 / ppu):
        failures.append("circle 2's outline dragged in gave %r" % circles)

    # Undo and redo, also of a typed edit.
    undone = []
    for _ in range(4):
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL)\
            .perform()
        page.wait_for_run()
        undone.append((page.value("pontok-szoveg"), page.value("korok-szoveg")))
    expect("four undos", states[3::-1], undone)
    ActionChains(page.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("z")\
        .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
    after_edit("a redo")
    expect("the redo", states[1], states[-1])
    page.driver.find_element(By.ID, "korok-szoveg").send_keys("9 9 1\n")
    page.wait_for_run()
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL)\
        .perform()
    after_edit("a typed edit undone")
    expect("the typed edit undone", states[1], states[-1])
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL)\
        .perform()
    after_edit("back to the samples")
    expect("back to the samples", (P_TXT, K_TXT), states[-1])

    # Zoomed in tenfold, a point added has the digits that the view resolves: a power of
    # ten below a pixel's length, finer than the whole picture's.
    whole_step = 10 ** math.floor(math.log10(1 / ppu))
    kep = page.driver.find_element(By.ID, "kep")
    page.js("arguments[0].scrollIntoView({block: 'center'})", kep)
    ActionChains(page.driver).scroll_from_origin(ScrollOrigin.from_element(kep, 0, 0), 0, -1200)\
        .perform()
    page.wait_for_run()
    ppu = client_place(page, 1, 0)[0] - client_place(page, 0, 0)[0]
    step = 10 ** math.floor(math.log10(1 / ppu))
    x0, y0, x1, y1 = shown_view(page)
    target = (x0 + 0.3 * (x1 - x0), y0 + 0.25 * (y1 - y0))
    pointer(page, client_place(page, *target))
    points, _ = after_edit("a click in a view zoomed in")
    added = points[len(P_TXT):].split()
    if not (len(added) == 2 and step < whole_step
            and all(abs(float(v) - t) < 2 / ppu for v, t in zip(added, target))
            and all(abs(float(v) / step - round(float(v) / step)) < 1e-6 for v in added)):
        failures.append("a click at %r zoomed in (%g px a unit) added %r" % (target, ppu, added))
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL)\
        .send_keys(Keys.ESCAPE).perform()
    # Two runs, the undo's and the whole view's: the newest shown.
    page.wait_for_run()
    deadline = time.monotonic() + TIMEOUT
    while page.shown_run() != page.js("return sorszam") and time.monotonic() < deadline:
        time.sleep(0.05)
    page.runs = page.shown_run()
    expect("the zoomed click undone", P_TXT, page.value("pontok-szoveg"))

    # A file kept aside (too big for the editor) takes a point as bytes appended to it.
    big = os.path.join(scratch, "sok_kis_pont.txt")
    big_text = "".join("%g %g\n" % (i % 200 / 200, i // 200 / 200) for i in range(40000))
    big_text += "100 100\n"
    with open(big, "w") as f:
        f.write(big_text)
    page.pick("pontok", big)
    page.wait_for_run()
    page.js("arguments[0].scrollIntoView({block: 'center'})", kep)
    pointer(page, client_place(page, 50, 50))
    page.wait_for_run()
    if korok:
        # The terminal shows the transcript's ends: the point added is the listing's last.
        out = page.console_output()
        expect("the big file's points after a click", True, "(40002 darab)" in out)
        shown_end = out.split(" bajt kihagyva: a teljes kimenet a mentes gombbal ...]\n")[-1]
        added = shown_end.split("\nAdja meg a koroket")[0].split("\n")[-1]
        kept = big_text + "%s %s\n" % tuple(added.strip("()").split(",")[:2] + ["", ""])[:2]
        native_out = console_on(korok, kept, page.value("korok-szoveg"), folder)
        if not (len(shown_end) > 1000 and native_out.endswith(shown_end)):
            failures.append("after a click beside the kept file, the transcript ends %r, "
                            "natively %r" % (shown_end[-300:], native_out[-300:]))
    expect("the kept file stays out of the editor", "", page.value("pontok-szoveg"))
    # The samples back, for the groups after this one.
    sample = os.path.join(folder, "p.txt")
    with open(sample, "w") as f:
        f.write(P_TXT)
    page.pick("pontok", sample)
    page.wait_for_run()

    # Of 3000 circles the picture draws a hundred on their own, the rest in a haze: a
    # circle of the haze selected in the list has its needed radius from the picture
    # program asked about it alone, which the console program finds to hold.
    rng = random.Random(38)
    many = ["%.3f %.3f %.3f" % (rng.uniform(-10, 10), rng.uniform(-10, 10), rng.uniform(0.5, 3))
            for _ in range(3000)]
    many_file = os.path.join(folder, "sok_kor.txt")
    with open(many_file, "w") as f:
        f.write("\n".join(many) + "\n")
    page.pick("korok", many_file)
    page.wait_for_run()
    points = [(0, 0), (3, 4), (-1, 2.5)]
    n = next(i for i in range(300, 3000) if any(
        math.hypot(px - float(many[i].split()[0]), py - float(many[i].split()[1]))
        > float(many[i].split()[2]) for px, py in points))
    if not "%d. kor adatai" % (n + 1) in page.saved_picture().decode() and \
            len(page.driver.find_elements(By.CSS_SELECTOR, "#korlista button")) > n:
        page.driver.find_elements(By.CSS_SELECTOR, "#korlista button")[n].click()
        deadline = time.monotonic() + TIMEOUT
        while "szamolas..." in facts() and time.monotonic() < deadline:
            time.sleep(0.05)
        lines = facts().split("\n")
        alone, _ = native(rajz, {"p.txt": P_TXT, "k.txt": many[n] + "\n"}, folder,
                          ["p.txt", "k.txt"])
        hover = [h for h in alone.decode().split("\n") if "1. kor: a kozeppontja" in h]
        expect("a haze circle's needed radius, as the picture program gives it alone",
               "Szukseges sugar: %d. kor: " % (n + 1)
               + (hover[0].split("1. kor: ", 1)[1].split("<")[0] if hover else "?"),
               lines[2] if len(lines) > 2 else "")
        if korok and len(lines) > 2 and " r=" in lines[2]:
            x, y, _ = many[n].split()
            r = lines[2].split(" r=")[1].split(" ")[0]
            expect("the haze circle's needed radius %s holds" % r, True, "1. kor tartalmazza"
                   in console_on(korok, P_TXT, "%s %s %s\n" % (x, y, r), folder))
    else:
        failures.append("circle %d of 3000 drawn on its own or not in the list" % (n + 1))
    sample = os.path.join(folder, "k.txt")
    with open(sample, "w") as f:
        f.write(K_TXT)
    page.pick("korok", sample)
    page.wait_for_run()


def check_own_room(page, failures, expect):
    """The picture's ids and style sheet meet nothing of the page: its <use href="#pontok">
    finds its own points, not the page's box of that id."""
    expect("picture elements outside the shadow root", 0,
           page.js("return document.querySelectorAll('svg, svg style').length"))
    expect("the page's own style sheets", 1, page.js("return document.styleSheets.length"))
    expect("the picture's #pontok", "g", page.js(
        "return document.getElementById('kep').shadowRoot.getElementById('pontok').localName"))
    expect("the page's #pontok", "div", page.js(
        "return document.getElementById('pontok').localName"))
    # The picture's style sheet draws the dots' white edge; on the page it would not apply.
    expect("the dots' white edge", "rgb(255, 255, 255)", page.js(
        "return getComputedStyle(document.getElementById('kep').shadowRoot"
        ".querySelector('.pontszegely')).stroke"))


def check_edit(page, rajz, scratch, failures, expect):
    circles = EDITED_CIRCLES
    page.type_into("korok-szoveg", circles)
    page.wait_for_run()
    expect("transcript after an edit", transcript(
        "p.txt", P_LISTING, "k.txt",
        "A beolvasott korok (3 darab):\n1. kor adatai: kp=(0,0) r=2\n"
        "2. kor adatai: kp=(0,0) r=4.9\n3. kor adatai: kp=(1,1) r=7.5\n\n"
        "3. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(1,1) r=7.5\n\n"),
        page.text("terminal"))
    picture, _ = native(rajz, {"p.txt": P_TXT, "k.txt": circles},
                        os.path.join(scratch, "szerkesztett"), ["p.txt", "k.txt"])
    expect("saved picture after an edit", picture, page.saved_picture())
    status = page.text("allapot")
    if not status.startswith("Kesz: ") or "s a szerkesztestol a kepig" not in status:
        failures.append("status after a run: %r" % status)


def check_own_bytes(page, rajz, korok, scratch, failures, expect, circles):
    """A picked file reaches both programs as its bytes: a byte-order mark, which stops the
    reading at once (so no point is read and the first circle holds them all), bytes that
    are not UTF-8 and CR line ends, whose line numbers the warning names."""
    cases = [
        ("bom.txt", b"\xef\xbb\xbf0 0\n3 4\n"),
        ("cr.txt", b"0 0\r\n3 4\r\n-1 2,5\r\n"),
        ("bajt.txt", b"0 0\n1 1\n\xff\xfe 2\n"),
    ]
    for name, data in cases:
        path = os.path.join(scratch, name)
        with open(path, "wb") as f:
            f.write(data)
        page.pick("pontok", path)
        page.wait_for_run()
        folder = os.path.join(scratch, "bajtok-" + name)
        files = {name: data, "k.txt": circles}
        picture, warning = native(rajz, files, folder, ["--", name, "k.txt"])
        expect("saved picture of %s, as the native program's" % name, picture,
               page.saved_picture())
        expect("warning at the points of %s" % name,
               warning.decode("utf-8", "replace").replace("korok-rajz: ", "").rstrip("\n"),
               page.text("pontok-figyelmeztetes"))
        if korok:
            output, _ = native(korok, files, folder, stdin=(name + "\nk.txt\n").encode())
            expect("console output of %s, as the native program's" % name,
                   output.decode("utf-8", "replace"), page.console_output())
        if name == "bom.txt":
            expect("the answer of a file with a byte-order mark",
                   "1. kor tartalmazza valamennyi pontot.", page.text("valasz").split("\n")[0])
        expect("the editor shows %s as text" % name, data.decode("utf-8", "replace")
               .replace("\r\n", "\n"), page.value("pontok-szoveg"))


def check_names(page, rajz, scratch, failures, expect):
    """Names the programs could not read as the page shows them are refused at the name,
    and nothing runs; a picked name with blanks runs as one word."""
    refused = [
        ("pontok (1).txt", "k.txt", "pontok", "szokoz"),
        ("", "k.txt", "pontok", "Adjon meg"),
        ("/dev/stdout", "k.txt", "pontok", "/ jel"),
        ("../p.txt", "k.txt", "pontok", "/ jel"),
        ("..", "k.txt", "pontok", "mappa"),
        ("a.txt", "a.txt", "korok", "azonos"),
        ("p.txt", "k\tk.txt", "korok", "szokoz"),
    ]
    for points, circles, box, reason in refused:
        before = page.shown_run()
        for field, name in (("pontok-nev", points), ("korok-nev", circles)):
            page.js("const m = document.getElementById(arguments[0]); m.value = arguments[1];"
                    " m.dispatchEvent(new Event('input'))", field, name)
        time.sleep(1.0)
        said = page.text(box + "-nevhiba")
        if reason not in said:
            failures.append("names %r, %r: at the %s name %r, not %r"
                            % (points, circles, box, said, reason))
        expect("names %r, %r: marked invalid" % (points, circles), "true",
               page.js("return document.getElementById(arguments[0])"
                       ".getAttribute('aria-invalid')", box + "-nev"))
        if page.shown_run() != before:
            failures.append("names %r, %r: a run was shown" % (points, circles))
        if not page.has_picture() or not page.dimmed():
            failures.append("names %r, %r: the last picture not kept, dimmed" % (points, circles))
    for field, name in (("pontok-nev", "p.txt"), ("korok-nev", "k.txt")):
        page.js("const m = document.getElementById(arguments[0]); m.value = arguments[1];"
                " m.dispatchEvent(new Event('input'))", field, name)
    page.wait_for_run()

    # A second download's name: the blanks become underscores, said at the name, and both
    # programs read that one word.
    os.makedirs(os.path.join(scratch, "letoltes"), exist_ok=True)
    path = os.path.join(scratch, "letoltes", "pontok (1).txt")
    with open(path, "w") as f:
        f.write(P_TXT)
    page.pick("pontok", path)
    page.wait_for_run()
    expect("a picked name with blanks", "pontok_(1).txt", page.value("pontok-nev"))
    if "_" not in page.text("pontok-nevhiba"):
        failures.append("the renamed pick is not said at its name: %r"
                        % page.text("pontok-nevhiba"))
    circles = page.value("korok-szoveg")
    picture, _ = native(rajz, {"pontok_(1).txt": P_TXT, "k.txt": circles},
                        os.path.join(scratch, "nevek"), ["--", "pontok_(1).txt", "k.txt"])
    expect("the picture of a renamed pick", picture, page.saved_picture())
    if POINTS_PROMPT + "pontok_(1).txt\nA beolvasott pontok (3 darab)" not in page.text("terminal"):
        failures.append("the console program did not read the renamed pick: %r"
                        % page.text("terminal")[-400:])
    expect("saved picture named after the files", "pontok__1__k.svg",
           page.js("return document.getElementById('mentes').download"))
    # Two files of one name, from two folders: refused at the circles' name.
    os.makedirs(os.path.join(scratch, "masik"), exist_ok=True)
    same = os.path.join(scratch, "masik", "pontok_(1).txt")
    with open(same, "w") as f:
        f.write(K_TXT)
    before = page.shown_run()
    page.pick("korok", same)
    time.sleep(1.0)
    if "azonos" not in page.text("korok-nevhiba") or page.shown_run() != before:
        failures.append("two picks of one name: %r, run %d after %d"
                        % (page.text("korok-nevhiba"), page.shown_run(), before))
    page.js("const m = document.getElementById('korok-nev'); m.value = 'k.txt';"
            " m.dispatchEvent(new Event('input'))")
    page.wait_for_run()


def check_errors(page, rajz, scratch, failures, expect):
    """A wrong circle keeps the last good picture, dimmed, the reason beside it, without a
    jump; every keystroke of typing leaves a picture; a warning sits at the points' box,
    its line marked."""
    page.type_into("korok-szoveg", "0 0 5\n")
    page.wait_for_run()
    height = page.js("return document.documentElement.scrollHeight")
    card = page.rect("document.getElementById('kepkeret')")
    page.type_into("korok-szoveg", "2 2 0\n")
    page.wait_for_run()
    if not page.has_picture() or not page.dimmed():
        failures.append("a wrong circle: the last picture not kept, dimmed")
    reason = page.text("kep-ok")
    if "k.txt fajlban negativ sugaru kort talaltam!" not in reason:
        failures.append("a wrong circle: reason %r" % reason)
    expect("a wrong circle: the answer", "k.txt fajlban negativ sugaru kort talaltam!",
           page.text("valasz"))
    expect("a wrong circle: the page's height", height,
           page.js("return document.documentElement.scrollHeight"))
    expect("a wrong circle: the picture's place", card,
           page.rect("document.getElementById('kepkeret')"))
    # Twenty keys, each looked at: a picture is always there.
    from selenium.webdriver.common.by import By
    area = page.driver.find_element(By.ID, "korok-szoveg")
    page.type_into("korok-szoveg", "")
    missing = 0
    for key in "0 0 5\n1 1 7.5\n-2 3":
        area.send_keys(key)
        time.sleep(0.08)
        missing += not page.has_picture()
    expect("keys typed that showed no picture", 0, missing)
    page.type_into("korok-szoveg", "0 0 5\n")
    points = "0 0\n3 4\n-1 2,5\n"
    page.type_into("pontok-szoveg", points)
    page.wait_for_run()
    _, warning = native(rajz, {"pontok_(1).txt": points, "k.txt": "0 0 5\n"},
                        os.path.join(scratch, "megallt"), ["--", "pontok_(1).txt", "k.txt"])
    expect("the warning at the points' box",
           warning.decode().replace("korok-rajz: ", "").rstrip("\n"),
           page.text("pontok-figyelmeztetes"))
    expect("its line marked", ["3", False, "41px"], page.js(
        "const j = document.getElementById('pontok-jelolt');"
        " return [j.dataset.sor, j.hidden, j.style.top]"))
    expect("nothing else under the picture", "", page.text("uzenetek"))
    if page.dimmed():
        failures.append("a picture with a warning is dimmed")


def check_big(page, scratch, failures, expect):
    """A million points picked and run: shown as a file, the run said to run, the newest
    pick only, and the longest main-thread task within its bound; then typing beside it."""
    big = os.path.join(scratch, "sok_pont.txt")
    with open(big, "w") as f:
        f.writelines("%d %d\n" % (i % 1000, i // 1000) for i in range(1000000))
    wide = os.path.join(scratch, "nagy_kor.txt")
    with open(wide, "w") as f:
        f.write("0 0 2000\n")
    page.js("""window.mutatott = [];
        new MutationObserver(() => window.mutatott.push([document.body.dataset.futas, sorszam]))
            .observe(document.body, {attributes: true, attributeFilter: ['data-futas']});""")
    # The measure itself: a task of 150 ms, made here, is seen.
    since = page.now()
    page.js("setTimeout(() => { const t = performance.now();"
            " while (performance.now() - t < 150) {} }, 0)")
    time.sleep(0.5)
    if page.longest_task(since) < 150:
        failures.append("the Long Tasks API did not see a task of 150 ms: %r"
                        % page.longest_task(since))
    since = page.now()
    page.pick("pontok", big)
    deadline = time.monotonic() + TIMEOUT
    while not page.text("allapot").startswith("Fut... ") and time.monotonic() < deadline:
        time.sleep(0.01)
    if not page.dimmed() or "s a szerkesztes ota" not in page.text("allapot"):
        failures.append("a long run not said to run: %r, dimmed %r"
                        % (page.text("allapot"), page.dimmed()))
    page.pick("korok", wide)
    # The newest run is the one that the second pick started, once its name is in place.
    while time.monotonic() < deadline and not page.js(
            "return document.getElementById('korok-nev').value === 'nagy_kor.txt'"
            " && document.body.dataset.futas === String(sorszam)"):
        time.sleep(0.05)
    time.sleep(0.5)
    longest = page.longest_task(since)
    print("longest main-thread task, a million points picked and run: %s" % (
        "%.0f ms" % longest if longest else "none over 50 ms (the API's threshold)"))
    if longest > PICK_AND_RUN_BOUND_MS:
        failures.append("a million points: a main-thread task of %.0f ms" % longest)
    shown = page.js("return window.mutatott")
    print("runs shown after the long run's start, with the newest run then: %r" % shown)
    for run, newest in shown:
        if int(run) != newest:
            failures.append("run %s shown when run %d was the newest" % (run, newest))
    page.runs = page.shown_run()
    if not page.text("terminal").endswith(
            "1. kor tartalmazza valamennyi pontot.\nkor adatai: kp=(0,0) r=2000\n\n"):
        failures.append("after a pick during a run: %r" % page.text("terminal")[-200:])
    expect("the big file not in the editor", "", page.value("pontok-szoveg"))
    about = page.text("pontok-nagy")
    for part in ("sok_pont.txt", "7.8 MB", "1000000 sor", "0 0\n1 0\n2 0\n...\n997 999\n"
                 "998 999\n999 999"):
        if part not in about:
            failures.append("the big file's summary lacks %r: %r" % (part, about))

    # Typing beside it: each key a task well under its bound, the runs going on.
    from selenium.webdriver.common.by import By
    area = page.driver.find_element(By.ID, "korok-szoveg")
    area.click()
    since = page.now()
    for key in "\n1 1 3000":
        area.send_keys(key)
        time.sleep(0.15)
    page.wait_for_run()
    longest = page.longest_task(since)
    print("longest main-thread task, typing beside a million points: %s" % (
        "%.0f ms" % longest if longest else "none over 50 ms (the API's threshold)"))
    if longest > TYPING_BOUND_MS:
        failures.append("typing beside a million points: a main-thread task of %.0f ms"
                        % longest)

    # A big pick overtaken by a small one in the same box is never shown.
    small = os.path.join(scratch, "kicsi.txt")
    with open(small, "w") as f:
        f.write("5 5\n")
    page.pick("pontok", big)
    page.pick("pontok", small)
    page.wait_for_run()
    time.sleep(3)
    expect("the later pick's name", "kicsi.txt", page.value("pontok-nev"))
    if "A beolvasott pontok (1 darab):\n(5,5)\n" not in page.text("terminal"):
        failures.append("a big pick overtaken by a small one: %r" % page.text("terminal")[-300:])
    page.runs = page.shown_run()


def check_everyone(page, failures, expect):
    """Keyboard, names, the circles and their texts, dark, print, copy."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.common.action_chains import ActionChains
    controls = page.driver.find_elements(
        By.CSS_SELECTOR, "input, textarea, button, a[href]:not([hidden]), pre[tabindex]")
    names = [c.accessible_name for c in controls if c.is_displayed() or
             c.get_attribute("type") == "file"]
    if "" in names or len(set(names)) != len(names):
        failures.append("controls' accessible names not all given and distinct: %r" % names)
    # Tab through the whole page: every stop shows a focus ring (a file input's on its
    # button), and the picture's circles are stops with their hover texts shown.
    page.js("document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0)")
    # (On the heading: a click on the picture's empty plot would add a point.)
    page.driver.find_element(By.TAG_NAME, "h1").click()
    seen = set()
    circles = []
    first = None
    for _ in range(60):
        ActionChains(page.driver).send_keys(Keys.TAB).perform()
        stop = page.js("""
            let e = document.activeElement;
            if (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
            if (!e || e === document.body) return null;
            const ring = e.type === 'file' ? e.parentElement : e;
            const s = getComputedStyle(ring);
            const t = e.querySelector && e.querySelector(':scope > title');
            return {id: e.id || e.localName, ring: s.outlineStyle + ' ' + s.outlineWidth,
                    title: t ? t.textContent : null,
                    bubble: document.getElementById('buborek').textContent}""")
        if stop is None:
            continue
        if stop == first:
            break  # round the page once
        first = first or stop
        if stop["ring"].startswith("none") or stop["ring"].endswith(" 0px"):
            failures.append("no focus ring on %s: %s" % (stop["id"], stop["ring"]))
        if stop["title"] is not None:
            circles.append(stop["title"].split("\n")[0])
            expect("the hover text of a focused circle", stop["title"], stop["bubble"])
        seen.add(stop["id"])
    for control in ("pontok-nev", "pontok-valaszt", "pontok-szoveg", "korok-valaszt", "masol",
                    "mentes", "terminal"):
        if control not in seen:
            failures.append("the keyboard never reached %s: %r" % (control, sorted(seen)))
    expected = sorted(h.split("\n")[0] for h in page.js(
        "return Array.from(document.getElementById('kep').shadowRoot"
        ".querySelectorAll('#korok title, #valasz title'), t => t.textContent)"))
    expect("the circles reached by the keyboard", expected, sorted(circles))
    if not expected:
        failures.append("no circles in the picture to reach")

    # The dark preference: the page dark, the picture on its white card.
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    background = page.js("return getComputedStyle(document.body).backgroundColor")
    rgb = [int(c) for c in background[background.index("(") + 1:-1].split(",")[:3]]
    if sum(rgb) > 3 * 80:
        failures.append("the dark preference: the page's background %s" % background)
    expect("the dark preference: the picture's card", "rgb(255, 255, 255)",
           page.js("return getComputedStyle(document.getElementById('kepkeret'))"
                   ".backgroundColor"))
    # Print: no controls, the whole transcript dark on white, the picture.
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    printed = page.js("""const t = document.getElementById('terminal');
        const s = getComputedStyle(t);
        return {controls: ['pontok', 'korok', 'masol', 'mentes'].map(i =>
                    document.getElementById(i).offsetParent !== null),
                cut: t.scrollHeight > t.clientHeight + 1, colour: s.color,
                picture: document.getElementById('kep').getBoundingClientRect().height > 100}""")
    expect("printed", {"controls": [False] * 4, "cut": False, "colour": "rgb(0, 0, 0)",
                       "picture": True}, printed)
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})

    # The copy button copies the whole transcript.
    page.js("""window.masolt = null;
        Object.defineProperty(navigator, 'clipboard', {configurable: true, value:
            {writeText: (t) => { window.masolt = t; return Promise.resolve(); }}});""")
    page.driver.find_element(By.ID, "masol").click()
    time.sleep(0.5)
    expect("the copied transcript", page.text("terminal"), page.js("return window.masolt"))
    # The save link gives the same, under the two files' names.
    page.js("const link = document.getElementById('naplo');"
            " link.addEventListener('click', (e) => e.preventDefault(), {once: true});"
            " link.dispatchEvent(new MouseEvent('click'))")
    saved = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const link = document.getElementById('naplo');
        fetch(link.href).then(r => r.text()).then(t => done([link.download, t]))
            .catch(e => done(['', 'fetch failed: ' + e]));""")
    expect("the saved transcript", ["korok_p_k.txt", page.text("terminal")], saved)


def check_policy(page, failures, expect):
    """The page's own security policy: only the page itself. A script or style text put
    into the page is refused."""
    policy = page.js("const m = document.querySelector("
                     "'meta[http-equiv=\"Content-Security-Policy\"]'); return m ? m.content : ''")
    for needed in ("default-src 'none'", "script-src 'sha256-", "style-src 'sha256-",
                   "worker-src blob:", "base-uri 'none'"):
        if needed not in policy:
            failures.append("the policy lacks %r: %r" % (needed, policy))
    for refused in ("unsafe-inline", "'unsafe-eval'", "http", "*"):
        if refused in policy:
            failures.append("the policy allows %r: %r" % (refused, policy))
    ran = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const refused = [];
        document.addEventListener('securitypolicyviolation',
                                  (e) => refused.push(e.violatedDirective));
        window.befutott = false;
        const s = document.createElement('script');
        s.textContent = 'window.befutott = true;';
        document.head.appendChild(s);
        const st = document.createElement('style');
        st.textContent = 'body { display: none; }';
        document.head.appendChild(st);
        setTimeout(() => done([window.befutott, refused,
                               getComputedStyle(document.body).display]), 300);""")
    expect("an injected script and style", [False, ["script-src-elem", "style-src-elem"],
                                            "block"], ran)


def check(page, rajz, korok, scratch, failures, screenshot):
    def expect(what, expected, actual):
        if expected != actual:
            failures.append("%s: expected %r, got %r" % (what, expected, actual))

    # Each group in turn; one that cannot go on (an element missing, a run never shown) is
    # a failure, and the next group goes on from where the page is.
    groups = [
        ("on load", lambda: check_on_load(page, rajz, scratch, failures, expect)),
        ("layout", lambda: check_layout(page, failures, screenshot)),
        ("own room", lambda: check_own_room(page, failures, expect)),
        ("for everyone", lambda: check_everyone(page, failures, expect)),
        ("zoom and pan", lambda: check_zoom_and_pan(page, rajz, scratch, failures, expect)),
        ("pinch", lambda: check_pinch(page, rajz, scratch, failures, expect)),
        ("select and edit", lambda: check_select_and_edit(page, rajz, korok, scratch, failures,
                                                          expect)),
        ("edit", lambda: check_edit(page, rajz, scratch, failures, expect)),
        ("own bytes", lambda: check_own_bytes(page, rajz, korok, scratch, failures, expect,
                                              EDITED_CIRCLES)),
        ("names", lambda: check_names(page, rajz, scratch, failures, expect)),
        ("errors", lambda: check_errors(page, rajz, scratch, failures, expect)),
        ("a million points", lambda: check_big(page, scratch, failures, expect)),
    ]
    for name, group in groups:
        try:
            group()
        except Exception as e:  # noqa: BLE001 -- any error of a group is its failure
            failures.append("%s: stopped by %s: %s" % (name, type(e).__name__,
                                                       str(e).strip().split("\n")[0]))


def check_size(page, failures):
    with open(page, "rb") as f:
        size = len(gzip.compress(f.read(), compresslevel=9))
    if size > PAGE_BOUND:
        failures.append("the page is %d bytes gzipped, over its bound of %d" % (size, PAGE_BOUND))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--rajz", required=True, help="the native picture program")
    parser.add_argument("--korok", help="the native console program (default: korok in the "
                        "folder above the picture program's, where the builds put it)")
    parser.add_argument("--screenshot", help="PNG: the page as it opens, at each window size, "
                        "saved as PNG's name with the size added")
    args = parser.parse_args()
    if not shutil.which("chromium") or not shutil.which("chromedriver"):
        return e2e.unavailable("web page test", "chromium or chromium-driver is not installed")
    try:
        import selenium  # noqa: F401
    except ImportError:
        return e2e.unavailable("web page test",
                               "python3-selenium is not installed (run with /usr/bin/python3)")
    korok = args.korok or os.path.join(os.path.dirname(os.path.dirname(
        os.path.abspath(args.rajz))), "korok")
    if not os.access(korok, os.X_OK):
        print("weblap_test: no native console program at %s: its comparisons left out" % korok)
        korok = None

    failures = []
    check_size(args.page, failures)
    with tempfile.TemporaryDirectory(prefix="korok_weblap_") as scratch:
        driver = browser(os.path.join(scratch, "profil"))
        try:
            driver.get("file://" + os.path.abspath(args.page))
            page = Page(driver)
            check(page, os.path.abspath(args.rajz), korok, scratch, failures, args.screenshot)
            for reason in page.js("return window.elutasitasok"):
                failures.append("a promise rejected with nothing to handle it: %s" % reason)
            for entry in driver.get_log("browser"):
                if entry["level"] in ("SEVERE", "WARNING"):
                    failures.append("browser console: %s" % entry["message"])
            # Last, as it makes the browser report what it refused.
            check_policy(page, failures, lambda what, expected, actual: expected == actual or
                         failures.append("%s: expected %r, got %r" % (what, expected, actual)))
        finally:
            driver.quit()
    return e2e.report(failures)


if __name__ == "__main__":
    sys.exit(main())
