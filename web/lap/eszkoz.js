// The picture as an instrument: a circle or a point selected by a click on it (or a row of
// the list beside the picture, or Tab and the arrow keys), with its facts beside the
// picture; and edits drawn on it: a click on empty plot adds a point, a dot dragged moves
// its point, a circle's centre dragged moves it and its outline dragged sets its radius.
// Every edit, typed or drawn, is undone by Ctrl+Z and done again by Ctrl+Shift+Z.
//
// The facts come from the programs where they say them: a circle's line is the console
// program's own listing line, the radius it would need is the picture program's hover.
// Which points lie outside is decided here over the files' numbers by the console
// program's test (the distance, as Pont::tavolsag computes it, at most the radius).
// This file is put into the page's one script after lap.js, whose names it uses.
"use strict";

const TALALAT_PX = 6;  // how near the pointer must be to an outline, a centre, a dot
const LISTA_SOROK = 500;  // rows of the circle list shown; Tab and the arrows walk them all
const GEPELES_SZUNET_MS = 800;  // typing after such a pause is a new step to undo
const LEPESEK = 200;  // steps kept to undo: each may hold a big file's bytes

let kijeloles = null;  // { fajta: "kor", n } or { fajta: "pont", k }, from 0, or null
let eszkozHuzas = null;  // a press on a dot, a centre or an outline, until released
const visszavonas = [];
const ujra = [];
let jelenAllapot = null;
let utolsoGepeles = 0;

// The numbers of a file as the console program reads them: words split by blanks, each a
// number, the data ending at the first word that is not one. Each with its place in the
// file's bytes, so that an edit rewrites only that word.
const beolvasottak = { pontok: { kulcs: -1 }, korok: { kulcs: -1 } };
const URES_BAJT = new Uint8Array(256);  // the blanks that end a word
[9, 10, 11, 12, 13, 32].forEach((b) => { URES_BAJT[b] = 1; });
const NEM_SZAM = /^[+-]?(inf|infinity|nan)$/i;
// A byte a character: the words' places in this text are their places in the bytes.
const bajtonkent = new TextDecoder("windows-1252");

// Each word's value, first and last byte in typed arrays: a million points are two million
// words, which objects would make slow to gather and to keep.
function szavak(bajtok) {
  const szoveg = bajtonkent.decode(bajtok);
  let helyek = new Uint32Array(1024);
  let ertekek = new Float64Array(512);
  let db = 0;
  const hossz = szoveg.length;
  let i = 0;
  while (i < hossz) {
    while (i < hossz && URES_BAJT[szoveg.charCodeAt(i)]) {
      ++i;
    }
    const eleje = i;
    while (i < hossz && !URES_BAJT[szoveg.charCodeAt(i)]) {
      ++i;
    }
    if (i === eleje) {
      break;
    }
    const szo = szoveg.slice(eleje, i);
    const ertek = Number(szo);
    if (Number.isNaN(ertek) && !NEM_SZAM.test(szo)) {
      break;
    }
    if (db === ertekek.length) {
      const h = new Uint32Array(2 * helyek.length);
      h.set(helyek);
      helyek = h;
      const e = new Float64Array(2 * ertekek.length);
      e.set(ertekek);
      ertekek = e;
    }
    helyek[2 * db] = eleje;
    helyek[2 * db + 1] = i;
    ertekek[db++] = ertek;
  }
  return { db, ertek: (k) => ertekek[k], eleje: (k) => helyek[2 * k], vege: (k) => helyek[2 * k + 1] };
}

function beolvasott(id) {
  const b = beolvasottak[id];
  const kulcs = fajlok[id].valtozas + ":" + (fajlok[id].bajtok ? "b" : elem(id + "-szoveg").value);
  if (b.kulcs !== kulcs) {
    b.kulcs = kulcs;
    b.bajtok = tartalom(id);
    b.szavak = szavak(b.bajtok);
    b.lista = null;
  }
  return b;
}

function pontokLista() {
  const b = beolvasott("pontok");
  if (b.lista) {
    return b.lista;
  }
  const ki = b.lista = [];
  for (let i = 0; i + 1 < b.szavak.db; i += 2) {
    ki.push([b.szavak.ertek(i), b.szavak.ertek(i + 1)]);
  }
  return ki;
}

function korokLista() {
  const b = beolvasott("korok");
  if (b.lista) {
    return b.lista;
  }
  const ki = b.lista = [];
  for (let i = 0; i + 2 < b.szavak.db; i += 3) {
    ki.push([b.szavak.ertek(i), b.szavak.ertek(i + 1), b.szavak.ertek(i + 2)]);
  }
  return ki;
}

// The distance as the console program takes it: the direct formula, and hypot where the
// squares leave the normal range.
function tavolsag(x0, y0, x1, y1) {
  const dx = x0 - x1;
  const dy = y0 - y1;
  const s = dx * dx + dy * dy;
  return s >= 2.2250738585072014e-308 && s <= Number.MAX_VALUE ? Math.sqrt(s) : Math.hypot(dx, dy);
}

// A number as the console program writes it (a stream's default: %g, six significant
// digits). JavaScript rounds a tie away from zero where the C library rounds the exact
// value to even, so a value that lies exactly halfway is rounded here.
function hatJegy(v) {
  if (Number.isNaN(v)) {
    return "nan";
  }
  if (!Number.isFinite(v)) {
    return v < 0 ? "-inf" : "inf";
  }
  if (v === 0) {
    return Object.is(v, -0) ? "-0" : "0";
  }
  const a = Math.abs(v);
  let [mantissza, kitevo] = a.toExponential(5).split("e");
  let jegyek = mantissza.replace(".", "");
  const [hosszu, hosszuKitevo] = a.toExponential(99).split("e");
  const pontos = hosszu.replace(".", "");
  if (pontos[6] === "5" && /^0*$/.test(pontos.slice(7)) && Number(pontos[5]) % 2 === 0) {
    jegyek = pontos.slice(0, 6);
    kitevo = hosszuKitevo;
  }
  const k = Number(kitevo);
  const elojel = v < 0 ? "-" : "";
  const vagott = (egesz, tort) => {
    const t = tort.replace(/0+$/, "");
    return elojel + egesz + (t ? "." + t : "");
  };
  if (k < -4 || k >= 6) {
    const m = vagott(jegyek[0], jegyek.slice(1));
    return m + "e" + (k < 0 ? "-" : "+") + (Math.abs(k) < 10 ? "0" : "") + Math.abs(k);
  }
  if (k < 0) {
    return vagott("0", "0".repeat(-k - 1) + jegyek);
  }
  return vagott(jegyek.slice(0, k + 1), jegyek.slice(k + 1));
}

const pontSzoveg = (p) => "(" + hatJegy(p[0]) + "," + hatJegy(p[1]) + ")";

// The console program's lines of the circles it read, "N. kor adatai: ...", from the
// transcript after the circles file's name.
let korSorok = [];
function konzolSorai(konzol) {
  const be = konzol.darabok.map((d) => d.fajta).lastIndexOf("be");
  const utana = konzol.darabok.slice(be + 1).filter((d) => d.fajta === "ki");
  const szoveg = utana.map((d) => dekodolo.decode(d.bajtok)).join("");
  korSorok = szoveg.split("\n").filter((s) => /^\d+\. kor adatai: /.test(s));
}

// The picture program's hover line of a circle's needed radius, if the picture has it.
function szuksegesSor(n) {
  const eleje = (n + 1) + ". kor: a kozeppontja korul ";
  for (const t of kepGyoker.querySelectorAll("svg title")) {
    const sor = t.textContent.split("\n").find((s) => s.startsWith(eleje));
    if (sor) {
      return sor;
    }
  }
  return null;
}

// The needed radius of a circle that the picture did not draw on its own (out of view, in
// the haze of many): the picture program, in a worker of its own, draws that circle alone
// on the same points, and its hover, of circle 1 there, is this circle's.
const kulonSugarak = new Map();
let kulonMunkas = null;
function szuksegesKulon(n) {
  const kulcs = fajlok.pontok.valtozas + ":" + fajlok.korok.valtozas + ":" + n;
  if (kulonSugarak.has(kulcs)) {
    return kulonSugarak.get(kulcs);
  }
  if (kulonMunkas && kulonMunkas.kulcs === kulcs) {
    return null;
  }
  if (kulonMunkas) {
    kulonMunkas.terminate();
  }
  const b = beolvasott("korok");
  const kor = b.bajtok.slice(b.szavak.eleje(3 * n), b.szavak.vege(3 * n + 2));
  const m = new Worker(munkasForras);
  kulonMunkas = m;
  m.kulcs = kulcs;
  m.onmessage = (e) => {
    m.terminate();
    if (kulonMunkas === m) {
      kulonMunkas = null;
    }
    const svg = e.data.kep.darabok.filter((d) => d.fajta === "ki")
      .map((d) => dekodolo.decode(d.bajtok)).join("");
    const talalat = svg.match(/(?:^|\n|>)1\. kor: (a kozeppontja korul [^\n<]*)/);
    kulonSugarak.set(kulcs, talalat ? (n + 1) + ". kor: " + talalat[1]
      : "a rajzolo program nem irta ki (kilepesi kod: " + e.data.kep.kod + ").");
    kijelolesMutat();
  };
  const nemFutott = (miert) => {
    m.terminate();
    if (kulonMunkas === m) {
      kulonMunkas = null;
    }
    kulonSugarak.set(kulcs, "a rajzolo program nem futott (" + miert + ").");
    kijelolesMutat();
  };
  m.onerror = (e) => {
    e.preventDefault();
    nemFutott(e.message || "hiba");
  };
  modulokIgerete.then((modulok) => {
    m.postMessage({ modulok });
    m.postMessage({
      sorszam: 0,
      pontok: { nev: elem("pontok-nev").value, tartalom: beolvasott("pontok").bajtok },
      korok: { nev: elem("korok-nev").value, tartalom: Uint8Array.from([...kor, 10]) },
      nezet: "",
      csakKep: true,
    });
  }, (ok) => nemFutott("a programok nem toltodtek be: " + ok));
  return null;
}

function elsoKivul(kor, pontok) {
  for (const p of pontok) {
    const d = tavolsag(kor[0], kor[1], p[0], p[1]);
    if (!(d <= kor[2])) {
      return { p, d };
    }
  }
  return null;
}

function korTenyek(n) {
  const kor = korokLista()[n];
  const sorok = [korSorok[n] || (n + 1) + ". kor adatai: kp=" + pontSzoveg(kor) + " r="
                 + hatJegy(kor[2])];
  const kivul = elsoKivul(kor, pontokLista());
  if (!kivul) {
    sorok.push("Minden pontot tartalmaz.");
  } else {
    sorok.push("Nem tartalmaz minden pontot. Az elso kivul eso pont: " + pontSzoveg(kivul.p)
               + ": d=" + hatJegy(kivul.d) + " > r=" + hatJegy(kor[2]));
    const sz = szuksegesSor(n) || szuksegesKulon(n);
    sorok.push("Szukseges sugar: " + (sz || "szamolas... (a rajzolo program ezt a kort most"
                                             + " kulon rajzolja)"));
  }
  return sorok.join("\n");
}

function pontSora(k) {
  const b = beolvasott("pontok");
  const hol = b.szavak.eleje(2 * k);
  let sor = 1;
  for (let i = b.bajtok.indexOf(10); i >= 0 && i < hol; i = b.bajtok.indexOf(10, i + 1)) {
    ++sor;
  }
  const eleje = b.bajtok.lastIndexOf(10, hol) + 1;
  let vege = b.bajtok.indexOf(10, hol);
  vege = vege < 0 ? b.bajtok.length : vege;
  return { sor, szoveg: dekodolo.decode(b.bajtok.subarray(eleje, vege)).replace(/\r$/, "") };
}

function pontTenyek(k) {
  const p = pontokLista()[k];
  const { sor, szoveg: s } = pontSora(k);
  const tartalmazzak = korokLista().map((kor, n) => [kor, n])
    .filter(([kor]) => tavolsag(kor[0], kor[1], p[0], p[1]) <= kor[2]).map(([, n]) => (n + 1) + ".");
  return (k + 1) + ". pont " + pontSzoveg(p) + ", a pontok fajljanak " + sor + ". sora: " + s
    + "\n" + (tartalmazzak.length ? "Tartalmazzak: " + tartalmazzak.join(", ") + " kor"
      : "Egyik kor sem tartalmazza.");
}

// The drawn picture's own mapping from the plane to its units.
function rajzon(t, x, y) {
  const [x0, y0, x1, y1] = t.nezet;
  return [t.bal + (x - x0) / (x1 - x0) * t.szel, t.fent + (y1 - y) / (y1 - y0) * t.mag];
}

const SVG_NS = "http://www.w3.org/2000/svg";
function svgElem(nev, jegyek) {
  const e = document.createElementNS(SVG_NS, nev);
  for (const [k, v] of Object.entries(jegyek)) {
    e.setAttribute(k, String(v));
  }
  return e;
}

const eszkozLap = new CSSStyleSheet();
eszkozLap.replaceSync("svg.lap-kijelolve #korok, svg.lap-kijelolve #valasz,"
  + " svg.lap-kijelolve #kivul, svg.lap-kijelolve #gyuruk, svg.lap-kijelolve #korszamok,"
  + " svg.lap-kijelolve #rajzterulet image, svg.lap-kijelolve #legkisebb { opacity: 0.25; }"
  + " .lap-kiemeles { pointer-events: none; }");

// The selected one drawn above everything else, the rest faded.
function kiemelesRajzol(kor, pont) {
  const t = rajzolt();
  if (!t) {
    return;
  }
  t.svg.querySelectorAll(".lap-kiemeles").forEach((e) => e.remove());
  t.svg.classList.toggle("lap-kijelolve", kijeloles !== null);
  if (!kijeloles) {
    return;
  }
  const g = svgElem("g", { class: "lap-kiemeles", "clip-path": "url(#vagas)" });
  if (kor) {
    const [u, v] = rajzon(t, kor[0], kor[1]);
    const r = kor[2] / (t.nezet[2] - t.nezet[0]) * t.szel;
    g.append(svgElem("circle", { cx: u, cy: v, r: Number.isFinite(r) ? Math.min(r, 1e7) : 0,
                                 fill: "none", stroke: "#000000", "stroke-width": 3 }));
    g.append(svgElem("path", { d: "M" + (u - 7) + " " + v + "h14M" + u + " " + (v - 7) + "v14",
                               stroke: "#000000", "stroke-width": 2 }));
  }
  if (pont) {
    const [u, v] = rajzon(t, pont[0], pont[1]);
    g.append(svgElem("circle", { cx: u, cy: v, r: 6, fill: "none", stroke: "#000000",
                                 "stroke-width": 2.5 }));
  }
  t.svg.append(g);
}

function kijelolesMutat() {
  const adat = elem("kijeloles-adat");
  let kor = null;
  let pont = null;
  if (kijeloles && kijeloles.fajta === "kor" && korokLista()[kijeloles.n]) {
    kor = korokLista()[kijeloles.n];
    adat.textContent = korTenyek(kijeloles.n);
  } else if (kijeloles && kijeloles.fajta === "pont" && pontokLista()[kijeloles.k]) {
    pont = pontokLista()[kijeloles.k];
    adat.textContent = pontTenyek(kijeloles.k);
  } else {
    kijeloles = null;
    adat.textContent = "";
  }
  document.body.dataset.kijeloles = kijeloles
    ? kijeloles.fajta + ":" + ((kijeloles.fajta === "kor" ? kijeloles.n : kijeloles.k) + 1) : "";
  elem("korlista").querySelectorAll("button").forEach((b) => {
    b.setAttribute("aria-pressed", String(kor !== null && Number(b.dataset.kor) === kijeloles.n));
  });
  kiemelesRajzol(kor, pont);
}

function kijelol(uj) {
  kijeloles = uj;
  kijelolesMutat();
  // The keys walk on from the picture, which holds the focus without being a stop of Tab.
  if (!elem("kep").contains(document.activeElement) && document.activeElement !== elem("kep")
      && !elem("korlista").contains(document.activeElement)) {
    elem("kep").tabIndex = -1;
    elem("kep").focus({ preventScroll: true });
  }
}

function listaRajzol() {
  const lista = elem("korlista");
  lista.textContent = "";
  const n = korokLista().length;
  for (let i = 0; i < Math.min(n, LISTA_SOROK); ++i) {
    const gomb = document.createElement("button");
    gomb.type = "button";
    gomb.className = "lap-korsor";
    gomb.dataset.kor = String(i);
    gomb.textContent = korSorok[i] || (i + 1) + ". kor";
    const li = document.createElement("li");
    li.append(gomb);
    lista.append(li);
  }
  if (n > LISTA_SOROK) {
    const li = document.createElement("li");
    li.textContent = "... es meg " + (n - LISTA_SOROK) + " kor (Tab es a nyilak vegigjarjak)";
    lista.append(li);
  }
}

elem("korlista").addEventListener("click", (e) => {
  const gomb = e.target.closest("button[data-kor]");
  if (gomb) {
    kijelol({ fajta: "kor", n: Number(gomb.dataset.kor) });
  }
});

// What lies under the pointer: a dot, a circle's centre, its outline or its number, the
// nearest within a few pixels, in that order.
function alatta(e) {
  const t = rajzolt();
  if (!t) {
    return null;
  }
  const n = nezet || t.nezet;
  const [x, y] = sikon(t, n, e.clientX, e.clientY);
  const pxbol = (n[2] - n[0]) / (t.szel * t.arany);  // the plane's length of a window pixel
  const tures = TALALAT_PX * pxbol;
  const pontok = pontokLista();
  let legjobb = null;
  // Dots: the points the picture draws as dots, found by their place.
  if (t.svg.querySelector("#pontok circle.p")) {
    for (let k = 0; k < pontok.length; ++k) {
      const d = tavolsag(x, y, pontok[k][0], pontok[k][1]);
      if (d <= tures && (!legjobb || d < legjobb.d)) {
        legjobb = { fajta: "pont", k, d };
      }
    }
    if (legjobb) {
      return { ...legjobb, t, nz: n, x, y, pxbol };
    }
  }
  const korok = korokLista();
  for (let i = 0; i < korok.length; ++i) {
    const d = tavolsag(x, y, korok[i][0], korok[i][1]);
    if (d <= tures && (!legjobb || legjobb.resz !== "kozep" || d < legjobb.d)) {
      legjobb = { fajta: "kor", n: i, resz: "kozep", d };
    }
  }
  for (let i = 0; !legjobb && i < korok.length; ++i) {
    const d = Math.abs(tavolsag(x, y, korok[i][0], korok[i][1]) - korok[i][2]);
    if (d <= tures && (!legjobb || d < legjobb.d)) {
      legjobb = { fajta: "kor", n: i, resz: "korvonal", d };
    }
  }
  if (!legjobb) {
    const szam = e.composedPath().find((c) => c.classList && c.classList.contains("szam"));
    const m = szam && szam.textContent.match(/^(\d+)\./);
    if (m) {
      legjobb = { fajta: "kor", n: Number(m[1]) - 1, resz: "szam", d: 0 };
    }
  }
  const belul = (cx, cy) => {
    const u = (cx - t.doboz.left) / t.arany;
    const v = (cy - t.doboz.top) / t.arany;
    return u >= t.bal && u <= t.bal + t.szel && v >= t.fent && v <= t.fent + t.mag;
  };
  return { ...(legjobb || { fajta: "ures" }), t, nz: n, x, y, pxbol,
           abran: belul(e.clientX, e.clientY) };
}

// A number rounded to what the view resolves: to the power of ten below a pixel's length.
function kerekit(v, pxbol) {
  const lepes = Math.pow(10, Math.floor(Math.log10(pxbol)));
  if (!Number.isFinite(lepes) || lepes === 0) {
    return String(v);
  }
  if (Math.abs(v) < lepes / 2) {
    return "0";
  }
  const jegyek = Math.floor(Math.log10(Math.abs(v))) - Math.floor(Math.log10(lepes)) + 1;
  return String(Number(v.toPrecision(Math.min(17, Math.max(1, jegyek)))));
}

// A step to undo; what was undone is no longer there to redo.
function lepesMent(a) {
  visszavonas.push(a);
  if (visszavonas.length > LEPESEK) {
    visszavonas.shift();
  }
  ujra.length = 0;
}

// The box's state, to undo to, and a new state put in.
function allapot(id) {
  const f = fajlok[id];
  return f.bajtok ? { bajtok: f.bajtok } : { szoveg: elem(id + "-szoveg").value };
}

function mindenAllapot() {
  return { pontok: allapot("pontok"), korok: allapot("korok") };
}

function beallit(id, a) {
  const f = fajlok[id];
  const most = allapot(id);
  if (most.bajtok === a.bajtok && most.szoveg === a.szoveg) {
    return false;
  }
  ++f.valtozas;
  if (a.bajtok) {
    f.bajtok = a.bajtok;
    if (a.bajtok.length > NAGY_FAJL) {
      elem(id + "-szoveg").value = "";
      nagyFajl(id, elem(id + "-nev").value, a.bajtok);
    } else {
      elem(id + "-szoveg").value = dekodolo.decode(a.bajtok);
      szerkesztoMutat(id, true);
    }
  } else {
    f.bajtok = null;
    elem(id + "-szoveg").value = a.szoveg;
    szerkesztoMutat(id, true);
    elem(id + "-nagy").hidden = true;
  }
  return true;
}

function allapotra(a) {
  const valtozott = [beallit("pontok", a.pontok), beallit("korok", a.korok)].some(Boolean);
  jelenAllapot = mindenAllapot();
  if (valtozott) {
    szerkesztesIdeje = performance.now();
    futtat();
  }
}

// A drawn edit: some words of a file rewritten, or a line appended. A file kept aside as
// bytes (too big for the editor) stays bytes, edited as bytes.
function atir(id, csere) {
  const b = beolvasott(id);
  const reszek = [];
  let hol = 0;
  for (const [eleje, vege, uj] of csere) {
    reszek.push(b.bajtok.subarray(hol, eleje), kodolo.encode(uj));
    hol = vege;
  }
  reszek.push(b.bajtok.subarray(hol));
  const hossz = reszek.reduce((n, r) => n + r.length, 0);
  const uj = new Uint8Array(hossz);
  reszek.reduce((n, r) => { uj.set(r, n); return n + r.length; }, 0);
  lepesMent(mindenAllapot());
  const kell = fajlok[id].bajtok || !egyenlo(kodolo.encode(dekodolo.decode(uj)), uj)
    ? { bajtok: uj } : { szoveg: dekodolo.decode(uj) };
  const a = mindenAllapot();
  a[id] = kell;
  allapotra(a);
}

function pontHozzaad(x, y) {
  const b = beolvasott("pontok");
  const vegen = b.bajtok.length === 0 || b.bajtok[b.bajtok.length - 1] === 10 ? "" : "\n";
  atir("pontok", [[b.bajtok.length, b.bajtok.length, vegen + x + " " + y + "\n"]]);
}

// Pressed on a dot, a centre or an outline: the press is this file's, not a pan.
function eszkozLenyom(e) {
  const a = alatta(e);
  if (!a || a.fajta === "ures") {
    return false;
  }
  eszkozHuzas = { a, x: e.clientX, y: e.clientY, mozdult: false };
  elem("kep").setPointerCapture(e.pointerId);
  return true;
}

function huzottHely(h, e) {
  return sikon(h.a.t, h.a.nz, e.clientX, e.clientY);
}

elem("kep").addEventListener("pointermove", (e) => {
  if (!eszkozHuzas) {
    return;
  }
  if (!eszkozHuzas.mozdult && Math.hypot(e.clientX - eszkozHuzas.x, e.clientY - eszkozHuzas.y) < 3) {
    return;
  }
  eszkozHuzas.mozdult = true;
  const { a } = eszkozHuzas;
  const [x, y] = huzottHely(eszkozHuzas, e);
  if (a.fajta === "pont") {
    kijeloles = { fajta: "pont", k: a.k };
    kiemelesRajzol(null, [x, y]);
  } else if (a.resz === "kozep") {
    kijeloles = { fajta: "kor", n: a.n };
    const kor = korokLista()[a.n];
    kiemelesRajzol([x, y, kor[2]], null);
  } else if (a.resz === "korvonal") {
    kijeloles = { fajta: "kor", n: a.n };
    const kor = korokLista()[a.n];
    kiemelesRajzol([kor[0], kor[1], tavolsag(x, y, kor[0], kor[1])], null);
  }
});

function eszkozElenged(e) {
  const h = eszkozHuzas;
  eszkozHuzas = null;
  if (!h.mozdult) {
    kijelol(h.a.fajta === "pont" ? { fajta: "pont", k: h.a.k } : { fajta: "kor", n: h.a.n });
    return;
  }
  const [x, y] = huzottHely(h, e);
  const sx = kerekit(x, h.a.pxbol);
  const sy = kerekit(y, h.a.pxbol);
  const b = h.a.fajta === "pont" ? beolvasott("pontok") : beolvasott("korok");
  if (h.a.fajta === "pont") {
    atir("pontok", [[b.szavak.eleje(2 * h.a.k), b.szavak.vege(2 * h.a.k), sx],
                    [b.szavak.eleje(2 * h.a.k + 1), b.szavak.vege(2 * h.a.k + 1), sy]]);
  } else if (h.a.resz === "kozep") {
    atir("korok", [[b.szavak.eleje(3 * h.a.n), b.szavak.vege(3 * h.a.n), sx],
                   [b.szavak.eleje(3 * h.a.n + 1), b.szavak.vege(3 * h.a.n + 1), sy]]);
  } else if (h.a.resz === "korvonal") {
    const kor = korokLista()[h.a.n];
    atir("korok", [[b.szavak.eleje(3 * h.a.n + 2), b.szavak.vege(3 * h.a.n + 2),
                    kerekit(tavolsag(x, y, kor[0], kor[1]), h.a.pxbol)]]);
  }
}

elem("kep").addEventListener("pointerup", (e) => {
  if (eszkozHuzas) {
    eszkozElenged(e);
  }
});
elem("kep").addEventListener("pointercancel", () => {
  eszkozHuzas = null;
  kijelolesMutat();
});

// A click on empty plot, which did not pan: a point there, at what the view resolves.
function eszkozKattint(e) {
  const a = alatta(e);
  if (!a || a.fajta !== "ures" || !a.abran) {
    return;
  }
  kijeloles = null;
  pontHozzaad(kerekit(a.x, a.pxbol), kerekit(a.y, a.pxbol));
}

// Tab and the arrow keys walk the circles in file order while one is selected; Ctrl+Z and
// Ctrl+Shift+Z undo and redo.
document.addEventListener("keydown", (e) => {
  if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "z") {
    e.preventDefault();
    const honnan = e.shiftKey ? ujra : visszavonas;
    const hova = e.shiftKey ? visszavonas : ujra;
    if (honnan.length) {
      hova.push(mindenAllapot());
      allapotra(honnan.pop());
    }
    return;
  }
  // Only from the picture or the list: elsewhere Tab keeps its own way through the page.
  if (e.ctrlKey || e.altKey || e.metaKey
      || !e.composedPath().some((c) => c === elem("kep") || c === elem("korlista"))) {
    return;
  }
  const nyil = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key] || 0;
  const lepes = nyil || (e.key === "Tab" ? (e.shiftKey ? -1 : 1) : 0);
  // With no circle selected an arrow starts the walk at the first or the last circle.
  const n = kijeloles && kijeloles.fajta === "kor" ? kijeloles.n
    : nyil ? (nyil > 0 ? -1 : korokLista().length) : null;
  if (n === null) {
    return;
  }
  const uj = n + lepes;
  if (lepes && uj >= 0 && uj < korokLista().length) {
    e.preventDefault();
    kijelol({ fajta: "kor", n: uj });
  }
}, true);

// Typing is a step to undo as well, a pause apart.
for (const id of ["pontok", "korok"]) {
  elem(id + "-szoveg").addEventListener("input", () => {
    const most = performance.now();
    if (most - utolsoGepeles > GEPELES_SZUNET_MS && jelenAllapot) {
      lepesMent(jelenAllapot);
    }
    utolsoGepeles = most;
    jelenAllapot = mindenAllapot();
  });
}

// After each run shown: the lines, the list and the selection from the new files.
function eszkozFrissit(valasz) {
  if (valasz.konzol) {
    konzolSorai(valasz.konzol);
    listaRajzol();
  }
  if (performance.now() - utolsoGepeles > GEPELES_SZUNET_MS) {
    jelenAllapot = mindenAllapot();
  }
  kepGyoker.adoptedStyleSheets = [...kepGyoker.adoptedStyleSheets.filter((l) => l !== eszkozLap),
                                  eszkozLap];
  kijelolesMutat();
}
