// The page: two files, edited in place or picked or dropped, and what the two programs
// make of them. The programs run in a worker, made from the scripts embedded in the page,
// so that typing never waits for them; a run that a newer edit overtakes is stopped with
// its worker and its answer never shown.
"use strict";

const elem = (id) => document.getElementById(id);
const szoveg = (id) => elem(id).textContent;
// A text that the page holds in pieces, in elements of one class, in their order.
const darabokbol = (osztaly) =>
  Array.from(document.getElementsByClassName(osztaly), (e) => e.textContent).join("");
const VARAKOZAS_MS = 300;  // after the last keystroke, before the run
// A picked file larger than this is shown as what it is, not put into the editor: laying
// out megabytes of text would hold the page for seconds.
const NAGY_FAJL = 256 * 1024;
const MUTATOTT_SOROK = 3;  // of a big file's beginning and of its end

// A module as the page holds it: gzip-compressed, in base64.
function modulBetolt(id) {
  const s = atob(szoveg(id).trim());
  const bajtok = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) {
    bajtok[i] = s.charCodeAt(i);
  }
  const kicsomagolt = new Blob([bajtok]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Response(kicsomagolt).arrayBuffer().then((b) => WebAssembly.compile(b));
}

const munkasForras = URL.createObjectURL(new Blob(
  [darabokbol("korok-js"), "\n", darabokbol("korok-rajz-js"), "\n", szoveg("munkas-js")],
  { type: "text/javascript" }));
const modulokIgerete = Promise.all([modulBetolt("korok-wasm"), modulBetolt("korok-rajz-wasm")])
  .then(([korok, rajz]) => ({ korok, rajz }));

// The editor shows a file's bytes as text; a byte-order mark stays in it as a character.
const dekodolo = new TextDecoder("utf-8", { ignoreBOM: true });
const kodolo = new TextEncoder();
let munkas = null;
let sorszam = 0;  // the newest run's number
let nezet = null;  // the view of the plane asked for, [xmin, ymin, xmax, ymax], or null: all
let kepUrl = null;
let naploUrl = null;
let naplo = [];  // the last transcript's pieces, for the copy button
let szerkesztesIdeje = performance.now();  // the last edit, which the status counts from
let oraIdozito = null;
let voltKep = false;

// What each box holds: the picked file's own bytes, sent to the programs as they are until
// the editor's text is changed, and the number of its newest pick or edit.
const fajlok = {
  pontok: { bajtok: null, valtozas: 0, cimke: "pontok", megjegyzes: "" },
  korok: { bajtok: null, valtozas: 0, cimke: "korok", megjegyzes: "" },
};

function ujMunkas(modulok) {
  const m = new Worker(munkasForras);
  m.onmessage = (e) => {
    m.terminate();
    if (munkas === m) {
      munkas = null;
    }
    if (e.data.sorszam === sorszam) {
      megjelenit(e.data);
    }
  };
  m.onerror = (e) => {
    e.preventDefault();
    if (munkas === m) {
      futasVege();
      kepRegi("A programok futtatasa hibaval megszakadt; a kep a legutobbi jo futase.");
    }
  };
  m.postMessage({ modulok });
  return m;
}

function tartalom(id) {
  const f = fajlok[id];
  return f.bajtok || kodolo.encode(elem(id + "-szoveg").value);
}

// Names: each program reads the file under the name the page shows, the console program
// as one word read from its input, inside its own working folder, and the two are two
// files. A name that cannot be that is refused at the name, with the reason.
const URES = /[ \t\n\v\f\r]/;  // what ends a word for the console program

function nevHiba(id) {
  const nev = elem(id + "-nev").value;
  const masik = elem((id === "pontok" ? "korok" : "pontok") + "-nev").value;
  if (nev === "") {
    return "Adjon meg egy fajlnevet.";
  }
  if (URES.test(nev)) {
    return "A nevben nem lehet szokoz: a konzolos program egy szonak olvassa a nevet.";
  }
  if (nev.includes("/")) {
    return "A nevben nem lehet / jel: a fajl a program munkamappajaban van.";
  }
  if (nev === "." || nev === "..") {
    return "A . es a .. mappa, nem fajl.";
  }
  if (dekodolo.decode(kodolo.encode(nev)) !== nev) {
    return "A nevben olyan jel van, amelyet UTF-8 nem ir le.";
  }
  if (id === "korok" && nev === masik) {
    return "A ket fajl neve azonos: adjon a korok fajljanak masik nevet.";
  }
  return "";
}

function nevekRendben() {
  let rendben = true;
  for (const id of ["pontok", "korok"]) {
    const hiba = nevHiba(id);
    elem(id + "-nevhiba").textContent = hiba || fajlok[id].megjegyzes;
    elem(id + "-nev").setAttribute("aria-invalid", hiba ? "true" : "false");
    rendben = rendben && !hiba;
  }
  return rendben;
}

// A run says that it runs: the picture dimmed, the time since the edit counting.
function oraIndit() {
  clearInterval(oraIdozito);
  const mutat = () => {
    const mp = (performance.now() - szerkesztesIdeje) / 1000;
    elem("allapot").textContent = "Fut... " + mp.toFixed(1) + " s a szerkesztes ota";
  };
  mutat();
  oraIdozito = setInterval(mutat, 100);
}

function futasVege() {
  clearInterval(oraIdozito);
  oraIdozito = null;
}

function kepRegi(ok, fut) {
  const keret = elem("kepkeret");
  keret.classList.toggle("lap-regi", voltKep && ok !== "");
  const okElem = elem("kep-ok");
  okElem.textContent = ok;
  okElem.classList.toggle("lap-fut", Boolean(fut));
}

// Starts a run of both programs on the files as they are now, in a fresh worker, so that
// each run starts with nothing of the last one's memory. A run still going is overtaken:
// its worker is ended with it.
async function futtat(csakKep = false) {
  const sajat = ++sorszam;
  let modulok;
  try {
    modulok = await modulokIgerete;
  } catch (ok) {
    elem("allapot").textContent = "Nem fut: a programok nem toltodtek be (" + ok + ").";
    kepRegi("A programok betoltese nem sikerult; a bongeszo talan nem ismeri a WebAssemblyt"
      + " vagy a gzip kicsomagolasat.");
    return;
  }
  if (sajat !== sorszam) {
    return;
  }
  if (munkas) {
    munkas.terminate();
    munkas = null;
  }
  if (!nevekRendben()) {
    futasVege();
    elem("allapot").textContent = "Nem fut: a fajlnevet javitsa ki.";
    kepRegi("A futas elmaradt: egy fajlnev hibas (ld. a fajl neve mellett).");
    return;
  }
  munkas = ujMunkas(modulok);
  oraIndit();
  if (!csakKep) {
    kepRegi("Fut...", true);
  }
  const nezetSzoveg = nezet ? nezet.map(String).join(",") : "";
  document.body.dataset.nezet = nezetSzoveg;
  munkas.postMessage({
    sorszam: sajat,
    pontok: { nev: elem("pontok-nev").value, tartalom: tartalom("pontok") },
    korok: { nev: elem("korok-nev").value, tartalom: tartalom("korok") },
    nezet: nezetSzoveg,
    csakKep,
  });
}

let idozito = null;
function kesleltetveFuttat() {
  szerkesztesIdeje = performance.now();
  clearTimeout(idozito);
  idozito = setTimeout(futtat, VARAKOZAS_MS);
}

// The console program's transcript as a terminal shows it: what it wrote, and each typed
// name after the prompt that asked for it.
// A long transcript (a million points list as tens of megabytes) would take the page
// seconds to lay out: its beginning and its end are shown, and the whole of it is saved
// by a link or copied by the button.
const TERMINAL_RESZ = 16 * 1000;  // bytes shown of each end

function szakasz(pre, szoveg, osztaly) {
  const s = document.createElement("span");
  s.textContent = szoveg;
  if (osztaly) {
    s.className = osztaly;
  }
  pre.appendChild(s);
}

function terminal(futas) {
  const pre = elem("terminal");
  pre.textContent = "";
  const osszesen = futas.darabok.reduce((n, d) => n + d.bajtok.length, 0);
  let hol = 0;
  let kihagyva = false;
  for (const darab of futas.darabok) {
    const osztaly = darab.fajta === "ki" ? "" : darab.fajta === "be" ? "lap-be" : "lap-hiba";
    const eleje = hol;
    hol += darab.bajtok.length;
    if (osszesen <= 2 * TERMINAL_RESZ) {
      szakasz(pre, dekodolo.decode(darab.bajtok), osztaly);
      continue;
    }
    // The parts of this piece within the first and the last TERMINAL_RESZ bytes.
    const elol = Math.max(0, Math.min(hol, TERMINAL_RESZ) - eleje);
    const hatul = Math.max(0, hol - Math.max(eleje, osszesen - TERMINAL_RESZ));
    if (elol > 0) {
      szakasz(pre, dekodolo.decode(darab.bajtok.subarray(0, elol)), osztaly);
    }
    if (!kihagyva && hol > TERMINAL_RESZ) {
      kihagyva = true;
      szakasz(pre, "\n[... " + (osszesen - 2 * TERMINAL_RESZ) + " bajt kihagyva: a teljes"
              + " kimenet a mentes gombbal ...]\n", "lap-kihagyas");
    }
    if (hatul > 0) {
      szakasz(pre, dekodolo.decode(darab.bajtok.subarray(darab.bajtok.length - hatul)), osztaly);
    }
  }
  naplo = futas.darabok.map((d) => d.bajtok);
  if (naploUrl) {
    URL.revokeObjectURL(naploUrl);
    naploUrl = null;
  }
  if (futas.kod !== 0 || futas.uzenet) {
    szakasz(pre, "\n[A program futasa megszakadt, kilepesi kod: " + futas.kod + ".]\n",
            "lap-kihagyas");
  }
  // As a terminal, the end in view: the answer.
  pre.scrollTop = pre.scrollHeight;
}

// The console program's own sentence that answers: the last lines of its transcript, and a
// points file it could not open.
const VALASZOK = [
  /\d+\. kor tartalmazza valamennyi pontot\.\nkor adatai: [^\n]*$/,
  /Nincs olyan kor, amelyik az osszes pontot tartalmazza[^\n]*$/,
  /[^\n]* fajlban negativ sugaru kort talaltam!$/,
  /Nem sikerult [^\n]* bemeneti fajl megnyitasa!$/,
];

function valaszMondat(futas) {
  const ki = futas.darabok.filter((d) => d.fajta === "ki");
  const be = futas.darabok.findIndex((d) => d.fajta === "be");
  const sorok = [];
  const pontokUtan = futas.darabok[be + 1];
  if (be >= 0 && pontokUtan && pontokUtan.fajta === "ki") {
    const sor = dekodolo.decode(pontokUtan.bajtok.subarray(0, 4096)).split("\n")[0];
    if (/^Nem sikerult .* bemeneti fajl megnyitasa!$/.test(sor)) {
      sorok.push(sor);
    }
  }
  const utolso = ki[ki.length - 1];
  if (utolso) {
    const vege = dekodolo.decode(utolso.bajtok.subarray(Math.max(0, utolso.bajtok.length - 4096)))
      .replace(/\n+$/, "");
    for (const minta of VALASZOK) {
      const talalat = vege.match(minta);
      if (talalat && !sorok.includes(talalat[0])) {
        sorok.push(talalat[0]);
        break;
      }
    }
  }
  return sorok.join("\n");
}

// The picture in its own shadow root: its ids and its style sheet meet nothing of the page.
// Its style sheet and style attributes go in through the style sheet objects, which the
// page's security policy allows, where it refuses style text in the markup.
const kepGyoker = elem("kep").attachShadow({ mode: "open" });
const kepAlap = new CSSStyleSheet();
kepAlap.replaceSync(":host { overflow: hidden; touch-action: none; }"
  + " svg { display: block; width: 100%; height: auto; transform-origin: 0 0; }"
  + " [tabindex]:focus { outline: 3px solid var(--kor); outline-offset: 1px; }"
  + " [tabindex]:focus > .k, [tabindex]:focus.k, [tabindex]:focus.valasz { stroke-width: 4; }");

function kepBeallit(svgBajtok) {
  // Its style element and style attributes are renamed before it is parsed, so that the
  // parser applies no style text: the picture program escapes every quote and "<" of its
  // texts, so these can only be its own markup.
  const szoveg = dekodolo.decode(svgBajtok).replace(/<style>/g, "<desc data-stiluslap=\"\">")
    .replace(/<\/style>/g, "</desc>").replace(/ style="/g, " data-stilus=\"");
  const doc = new DOMParser().parseFromString(szoveg, "image/svg+xml");
  const svg = doc.documentElement;
  if (svg.nodeName !== "svg") {
    return false;
  }
  const lapok = svg.querySelectorAll("desc[data-stiluslap]");
  const lap = new CSSStyleSheet();
  lap.replaceSync(Array.from(lapok, (s) => s.textContent).join("\n"));
  lapok.forEach((s) => s.remove());
  const stilusok = Array.from(svg.querySelectorAll("[data-stilus]"),
                              (e) => [e, e.getAttribute("data-stilus")]);
  stilusok.forEach(([e]) => e.removeAttribute("data-stilus"));
  // The circles, each a stop of the keyboard, with its hover text as its name.
  svg.querySelectorAll("#korok title, #valasz title").forEach((t) => {
    const kor = t.parentElement;
    kor.setAttribute("tabindex", "0");
    kor.setAttribute("role", "img");
    kor.setAttribute("aria-label", t.textContent);
  });
  const cim = svg.querySelector("title");
  if (cim) {
    svg.setAttribute("aria-label", cim.textContent);
  }
  kepGyoker.adoptedStyleSheets = [lap, kepAlap];
  kepGyoker.replaceChildren(document.adoptNode(svg));
  nezetKovet();
  stilusok.forEach(([e, s]) => { e.style.cssText = s; });
  const szel = parseFloat(svg.getAttribute("width"));
  const mag = parseFloat(svg.getAttribute("height"));
  if (szel > 0 && mag > 0) {
    document.querySelector(".lap-racs").style.setProperty("--arany", String(szel / mag));
  }
  return true;
}

// Zoom and pan. The wheel over the picture zooms about the pointer (a trackpad's pinch
// comes as a wheel with ctrlKey), so does two fingers' pinch, a drag pans, Escape or
// the button shows everything again; the page does not scroll meanwhile. The picture
// follows at once by a transform of the one drawn, then the picture program draws the
// view anew (--view), so that the saved picture is the view on screen.
// After the last wheel step or the drag's end. A trackpad's steps come some 16 ms apart and
// a wheel spun fast some 20 to 50 ms apart, so a gesture is one run; a slower wheel starts
// a run a step, each overtaken by the next, its worker ended with it.
const NEZET_VARAKOZAS_MS = 60;
const GORGETES = 0.002;  // the span's growth by the logarithm, a wheel's pixel

// The drawn picture's mapping, as its frame tells it, and the picture's box on the page.
function rajzolt() {
  const svg = kepGyoker.querySelector("svg");
  const keret = svg && svg.querySelector("rect.keret");
  if (!keret || !keret.dataset.nezet || !keret.dataset.rajzterulet) {
    return null;
  }
  const [xmin, ymin, xmax, ymax] = keret.dataset.nezet.split(",").map(Number);
  const [bal, fent, szel, mag] = keret.dataset.rajzterulet.split(",").map(Number);
  const doboz = elem("kep").getBoundingClientRect();
  const arany = doboz.width / parseFloat(svg.getAttribute("width"));
  return { svg, nezet: [xmin, ymin, xmax, ymax], bal, fent, szel, mag, doboz, arany };
}

// The point of the plane under a place of the window, in the view asked for.
function sikon(t, n, cx, cy) {
  const u = (cx - t.doboz.left) / t.arany;
  const v = (cy - t.doboz.top) / t.arany;
  return [n[0] + (u - t.bal) / t.szel * (n[2] - n[0]), n[3] - (v - t.fent) / t.mag * (n[3] - n[1])];
}

// The drawn picture moved and scaled so that its plot shows the view asked for.
function nezetKovet() {
  const t = rajzolt();
  if (!t) {
    return;
  }
  const [x0, y0, x1, y1] = t.nezet;
  const n = nezet || t.nezet;
  const s = (x1 - x0) / (n[2] - n[0]);
  const tx = t.bal * (1 - s) + (x0 - n[0]) / (n[2] - n[0]) * t.szel;
  const ty = t.fent * (1 - s) + (n[3] - y1) / (n[3] - n[1]) * t.mag;
  t.svg.style.transform = s === 1 && tx === 0 && ty === 0 ? ""
    : "translate(" + tx * t.arany + "px, " + ty * t.arany + "px) scale(" + s + ")";
}

let nezetIdozito = null;
function nezetre(uj) {
  if (uj && !uj.every(Number.isFinite)) {
    return;
  }
  if (uj && !(uj[0] < uj[2] && uj[1] < uj[3])) {
    return;
  }
  nezet = uj;
  nezetKovet();
  elem("nezet-vissza").hidden = nezet === null;
  clearTimeout(nezetIdozito);
  nezetIdozito = setTimeout(() => futtat(true), NEZET_VARAKOZAS_MS);
}

elem("kep").addEventListener("wheel", (e) => {
  const t = rajzolt();
  if (!t) {
    return;
  }
  e.preventDefault();
  const n = nezet || t.nezet;
  const [px, py] = sikon(t, n, e.clientX, e.clientY);
  const lepes = e.deltaMode === 1 ? 16 : e.deltaMode === 2 ? 400 : 1;
  nezetre(nagyitva(n, px, py, Math.exp(e.deltaY * lepes * GORGETES)));
}, { passive: false });

// A view scaled by f about the plane's point (px, py), which stays where it was.
function nagyitva(n, px, py, f) {
  return [px - (px - n[0]) * f, py - (py - n[1]) * f, px + (n[2] - px) * f, py + (n[3] - py) * f];
}

// Two fingers pinch: the view scales about their midpoint by the ratio of their distances
// and follows the midpoint's move. A second finger makes a drag or a press on a dot a pinch,
// which neither pans, edits nor clicks; the picture is drawn anew when a finger lifts.
const ujjak = new Map();  // each pointer down on the picture, at its place
let csipes = null;
function ujjakKozepe() {
  const [a, b] = ujjak.values();
  return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, tav: Math.hypot(a.x - b.x, a.y - b.y) };
}
function csipesKezd(t) {
  const n = nezet || t.nezet;
  const k = ujjakKozepe();
  csipes = { t, n, p: sikon(t, n, k.x, k.y), tav: k.tav };
  huzas = null;
  if (eszkozHuzas) {
    eszkozHuzas = null;
    kijelolesMutat();
  }
}
function csipesKovet() {
  const { t, n, p, tav } = csipes;
  const k = ujjakKozepe();
  if (k.tav === 0 || tav === 0) {
    return;
  }
  const [qx, qy] = sikon(t, n, k.x, k.y);
  const m = nagyitva(n, qx, qy, tav / k.tav);
  nezet = [m[0] + p[0] - qx, m[1] + p[1] - qy, m[2] + p[0] - qx, m[3] + p[1] - qy];
  nezetKovet();
}
const ujjFel = (e) => {
  if (ujjak.delete(e.pointerId) && csipes) {
    csipes = null;
    nezetre(nezet);
  }
};

// A drag pans: the plane follows the pointer. A press that does not move is a click.
let huzas = null;
elem("kep").addEventListener("pointerdown", (e) => {
  const t = rajzolt();
  if (!t || e.button !== 0) {
    return;
  }
  ujjak.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (ujjak.size === 2) {
    csipesKezd(t);
  }
  if (ujjak.size > 1 || eszkozLenyom(e)) {
    return;
  }
  huzas = { t, n: nezet || t.nezet, x: e.clientX, y: e.clientY, mozdult: false };
  elem("kep").setPointerCapture(e.pointerId);
});
elem("kep").addEventListener("pointermove", (e) => {
  if (ujjak.has(e.pointerId)) {
    ujjak.set(e.pointerId, { x: e.clientX, y: e.clientY });
  }
  if (csipes && ujjak.size === 2) {
    csipesKovet();
  }
  if (!huzas) {
    return;
  }
  const dx = e.clientX - huzas.x;
  const dy = e.clientY - huzas.y;
  if (!huzas.mozdult && Math.hypot(dx, dy) < 3) {
    return;
  }
  huzas.mozdult = true;
  const { t, n } = huzas;
  const sx = dx / t.arany / t.szel * (n[2] - n[0]);
  const sy = dy / t.arany / t.mag * (n[3] - n[1]);
  nezet = [n[0] - sx, n[1] + sy, n[2] - sx, n[3] + sy];
  nezetKovet();
});
const huzasVege = (e) => {
  if (huzas && huzas.mozdult) {
    nezetre(nezet);
  } else if (huzas && e.type === "pointerup") {
    eszkozKattint(e);
  }
  huzas = null;
  ujjFel(e);
};
elem("kep").addEventListener("pointerup", huzasVege);
elem("kep").addEventListener("pointercancel", huzasVege);

const visszaMindenre = () => {
  if (nezet !== null) {
    nezetre(null);
  }
};
elem("nezet-vissza").addEventListener("click", visszaMindenre);
document.addEventListener("keydown", (e) => {
  const cel = e.composedPath()[0];
  if (e.key === "Escape" && !(cel instanceof HTMLTextAreaElement || cel instanceof HTMLInputElement)) {
    visszaMindenre();
  }
});

// A focused circle's hover text, shown under the picture.
kepGyoker.addEventListener("focusin", (e) => {
  const t = e.target.querySelector && e.target.querySelector(":scope > title");
  elem("buborek").textContent = t ? t.textContent : "";
});
kepGyoker.addEventListener("focusout", () => { elem("buborek").textContent = ""; });

// The saved picture is named after the two files.
const toErtek = (nev) => nev.replace(/\.[^.]*$/, "") || nev;
function mentesNeve() {
  const resz = (id) => toErtek(elem(id + "-nev").value).replace(/[^\p{L}\p{N}._-]+/gu, "_");
  return resz("pontok") + "_" + resz("korok") + ".svg";
}

function kep(futas) {
  const kiirt = futas.darabok.filter((d) => d.fajta === "ki").map((d) => d.bajtok);
  const hiba = futas.darabok.filter((d) => d.fajta === "hiba")
    .map((d) => dekodolo.decode(d.bajtok)).join("");
  const osszesen = kiirt.reduce((n, b) => n + b.length, 0);
  const bajtok = new Uint8Array(osszesen);
  kiirt.reduce((hol, b) => { bajtok.set(b, hol); return hol + b.length; }, 0);
  if (futas.kod !== 0 || osszesen === 0 || !kepBeallit(bajtok)) {
    const ok = hiba.trim()
      || "A rajzolo program nem adott kepet (kilepesi kod: " + futas.kod + ").";
    kepRegi((voltKep ? "A kep a legutobbi jo futase. " : "") + ok);
    return;
  }
  voltKep = true;
  kepRegi("");
  if (kepUrl) {
    URL.revokeObjectURL(kepUrl);
  }
  kepUrl = URL.createObjectURL(new Blob([bajtok], { type: "image/svg+xml" }));
  const link = elem("mentes");
  link.href = kepUrl;
  link.download = mentesNeve();
  link.hidden = false;
}

// The picture program's warnings at the box of the file they name, the line marked.
function figyelmeztetesek(futas) {
  const sorok = futas.darabok.filter((d) => d.fajta === "hiba")
    .map((d) => dekodolo.decode(d.bajtok)).join("").split("\n").filter((s) => s !== "");
  const maradek = [];
  const dobozhoz = { pontok: [], korok: [] };
  const elotag = "korok-rajz: ";
  for (const sor of sorok) {
    const uzenet = sor.startsWith(elotag) ? sor.slice(elotag.length) : sor;
    const id = ["pontok", "korok"].find((i) => uzenet.startsWith(elem(i + "-nev").value + ":"));
    (id ? dobozhoz[id] : maradek).push(id ? uzenet : sor);
  }
  for (const id of ["pontok", "korok"]) {
    elem(id + "-figyelmeztetes").textContent = dobozhoz[id].join("\n");
    const nev = elem(id + "-nev").value;
    const elso = dobozhoz[id][0];
    const hely = elso ? elso.slice(nev.length + 1).match(/^(\d+):/) : null;
    jelol(id, hely ? Number(hely[1]) : 0);
  }
  elem("uzenetek").textContent = futas.kod === 0 ? maradek.join("\n") : "";
}

function jelol(id, sor) {
  const jel = elem(id + "-jelolt");
  jel.dataset.sor = String(sor);
  jelHelye(id);
}

function jelHelye(id) {
  const jel = elem(id + "-jelolt");
  const sor = Number(jel.dataset.sor || 0);
  const terulet = elem(id + "-szoveg");
  const teto = 5 + (sor - 1) * 18 - terulet.scrollTop;
  jel.hidden = sor === 0 || teto < 0 || teto > terulet.clientHeight - 4;
  jel.style.top = teto + "px";
}

function megjelenit(valasz) {
  futasVege();
  if (valasz.konzol) {
    terminal(valasz.konzol);
    const mondat = valaszMondat(valasz.konzol);
    if (elem("valasz").textContent !== mondat) {
      elem("valasz").textContent = mondat;
    }
  }
  figyelmeztetesek(valasz.kep);
  kep(valasz.kep);
  const osszes = (performance.now() - szerkesztesIdeje) / 1000;
  elem("allapot").textContent = "Kesz: " + osszes.toFixed(2) + " s a szerkesztestol a kepig"
    + " (a konzolos program " + Math.round(valasz.ido.konzol) + " ms, a kep "
    + Math.round(valasz.ido.kep) + " ms).";
  eszkozFrissit(valasz);
  document.body.dataset.futas = String(valasz.sorszam);
}

function meret(n) {
  if (n >= 1000 * 1000) {
    return (n / 1e6).toFixed(1) + " MB";
  }
  return n >= 1000 ? (n / 1000).toFixed(1) + " kB" : n + " bajt";
}

// A big file's lines, counted a slice at a time, so that the page answers meanwhile.
const SZELET = 4 * 1024 * 1024;
async function sorokSzama(bajtok) {
  let sorok = 0;
  for (let eleje = 0; eleje < bajtok.length; eleje += SZELET) {
    const szelet = bajtok.subarray(eleje, eleje + SZELET);
    for (let i = szelet.indexOf(10); i !== -1; i = szelet.indexOf(10, i + 1)) {
      ++sorok;
    }
    await new Promise((tovabb) => setTimeout(tovabb, 0));
  }
  return sorok + (bajtok.length && bajtok[bajtok.length - 1] !== 10 ? 1 : 0);
}

// A big file as what it is: its name, size and lines, its first and last lines.
async function nagyFajl(id, nev, bajtok) {
  const sajat = fajlok[id].valtozas;
  const doboz = elem(id + "-nagy");
  doboz.textContent = nev + ": " + meret(bajtok.length) + " (a sorok szamolasa...)";
  szerkesztoMutat(id, false);
  const sorok = await sorokSzama(bajtok);
  if (sajat !== fajlok[id].valtozas) {
    return;
  }
  const eleje = dekodolo.decode(bajtok.subarray(0, 4096)).split("\n").slice(0, MUTATOTT_SOROK);
  const vege = dekodolo.decode(bajtok.subarray(Math.max(0, bajtok.length - 4096)))
    .replace(/\n$/, "").split("\n").slice(-MUTATOTT_SOROK);
  doboz.textContent = "";
  const leiras = document.createElement("p");
  leiras.textContent = nev + ": " + meret(bajtok.length) + ", " + sorok + " sor."
    + " A programok a fajl bajtjait kapjak; a szerkeszto nem mutatja, hogy a lap ne akadjon el.";
  const elejeElem = document.createElement("pre");
  elejeElem.textContent = eleje.join("\n") + "\n...\n" + vege.join("\n");
  const gomb = document.createElement("button");
  gomb.type = "button";
  gomb.className = "lap-gomb";
  gomb.textContent = "Szerkesztes (lassu lehet)";
  gomb.setAttribute("aria-label", "A " + fajlok[id].cimke + " fajljanak szerkesztese");
  gomb.addEventListener("click", () => {
    elem(id + "-szoveg").value = dekodolo.decode(bajtok);
    szerkesztoMutat(id, true);
    elem(id + "-szoveg").focus();
  });
  doboz.append(leiras, elejeElem, gomb);
}

function szerkesztoMutat(id, mutat) {
  elem(id + "-szerkeszto").hidden = !mutat;
  elem(id + "-nagy").hidden = mutat;
}

// A picked or dropped file takes the box: its name and its bytes. A pick or an edit that
// comes later overtakes it, even while it is still being read.
async function betolt(id, f) {
  if (!f) {
    return;
  }
  const sajat = ++fajlok[id].valtozas;
  szerkesztesIdeje = performance.now();
  let bajtok;
  try {
    bajtok = new Uint8Array(await f.arrayBuffer());
  } catch (ok) {
    if (sajat === fajlok[id].valtozas) {
      elem(id + "-figyelmeztetes").textContent = "A(z) " + f.name + " fajl nem olvashato ("
        + ok.name + "); a doboz a korabbi tartalmat tartja.";
    }
    return;
  }
  if (sajat !== fajlok[id].valtozas) {
    return;
  }
  fajlok[id].bajtok = bajtok;
  // What the last run said of the box's former file no longer holds.
  elem(id + "-figyelmeztetes").textContent = "";
  const nevMezo = elem(id + "-nev");
  // A browser names a second download "pontok (1).txt": the blanks become underscores.
  nevMezo.value = f.name.replace(/[ \t\n\v\f\r]+/g, "_");
  fajlok[id].megjegyzes = nevMezo.value !== f.name
    ? "A szokozok helyett _ all: a konzolos program egy szonak olvassa a nevet." : "";
  jelol(id, 0);
  if (bajtok.length > NAGY_FAJL) {
    elem(id + "-szoveg").value = "";
    nagyFajl(id, nevMezo.value, bajtok);
  } else {
    const t = dekodolo.decode(bajtok);
    elem(id + "-szoveg").value = t;
    szerkesztoMutat(id, true);
    if (!egyenlo(kodolo.encode(elem(id + "-szoveg").value), bajtok)) {
      elem(id + "-nagy").hidden = false;
      elem(id + "-nagy").textContent = "A fajlban UTF-8-on kivuli bajt vagy CR sorveg van: a"
        + " programok a fajl sajat bajtjait kapjak, amig a szoveget nem szerkeszti.";
    }
  }
  futtat();
}

function egyenlo(a, b) {
  if (a.length !== b.length) {
    return false;
  }
  for (let i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) {
      return false;
    }
  }
  return true;
}

function szerkeszto(id, minta) {
  const f = fajlok[id];
  elem(id + "-nev").value = minta.nev;
  elem(id + "-szoveg").value = minta.szoveg;
  elem(id + "-nev").addEventListener("input", () => {
    f.megjegyzes = "";
    kesleltetveFuttat();
  });
  elem(id + "-szoveg").addEventListener("input", () => {
    // Edited, the box holds the editor's text.
    ++f.valtozas;
    f.bajtok = null;
    if (!elem(id + "-szerkeszto").hidden) {
      elem(id + "-nagy").hidden = true;
    }
    kesleltetveFuttat();
  });
  elem(id + "-szoveg").addEventListener("scroll", () => jelHelye(id));
  elem(id + "-valaszt").addEventListener("change", (e) => betolt(id, e.target.files[0]));
  const doboz = elem(id);
  doboz.addEventListener("dragover", (e) => {
    e.preventDefault();
    doboz.classList.add("lap-ejtes");
  });
  doboz.addEventListener("dragleave", () => doboz.classList.remove("lap-ejtes"));
  doboz.addEventListener("drop", (e) => {
    e.preventDefault();
    doboz.classList.remove("lap-ejtes");
    betolt(id, e.dataTransfer.files[0]);
  });
}

// The transcript's file is made when the link is followed, not at each run: a million
// points write tens of megabytes.
elem("naplo").addEventListener("click", () => {
  if (!naploUrl) {
    naploUrl = URL.createObjectURL(new Blob(naplo, { type: "text/plain" }));
  }
  elem("naplo").href = naploUrl;
  elem("naplo").download = "korok_" + mentesNeve().replace(/\.svg$/, ".txt");
});

// The copy button: the whole transcript, as the save link gives it.
elem("masol").addEventListener("click", async () => {
  const jelzes = elem("masolva");
  try {
    await navigator.clipboard.writeText(dekodolo.decode(await new Blob(naplo).arrayBuffer()));
    jelzes.textContent = "A kimenet a vagolapon.";
  } catch (e) {
    jelzes.textContent = "A vagolapra masolas nem sikerult; a mentes link a teljes kimenetet adja.";
  }
});

const mintak = JSON.parse(szoveg("mintak"));
szerkeszto("pontok", mintak.pontok);
szerkeszto("korok", mintak.korok);
futtat();
