// The page: two files, edited in place or picked or dropped, and what the two programs
// make of them. The programs run in a worker, made from the scripts embedded in the page,
// so that typing never waits for them; a run that a newer edit overtakes is stopped with
// its worker and its answer never shown.
"use strict";

const elem = (id) => document.getElementById(id);
const szoveg = (id) => elem(id).textContent;
const VARAKOZAS_MS = 300;  // after the last keystroke, before the run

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
  [szoveg("korok-js"), "\n", szoveg("korok-rajz-js"), "\n", szoveg("munkas-js")],
  { type: "text/javascript" }));
const modulokIgerete = Promise.all([modulBetolt("korok-wasm"), modulBetolt("korok-rajz-wasm")]).then(([korok, rajz]) => ({ korok, rajz }));

const dekodolo = new TextDecoder();
let munkas = null;
let sorszam = 0;  // the newest run's number
let kepUrl = null;
let naploUrl = null;

// A worker for one run; done, it is ended, and its memory with it.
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
    elem("allapot").textContent = "Hiba a futtataskor: " + e.message;
  };
  m.postMessage({ modulok });
  return m;
}

function fajl(id) {
  return {
    nev: elem(id + "-nev").value,
    tartalom: new TextEncoder().encode(elem(id + "-szoveg").value),
  };
}

// Starts a run of both programs on the files as they are now, in a fresh worker, so that
// each run starts with nothing of the last one's memory. A run still going is overtaken:
// its worker is ended with it.
async function futtat() {
  const sajat = ++sorszam;
  const modulok = await modulokIgerete;
  if (sajat !== sorszam) {
    return;
  }
  if (munkas) {
    munkas.terminate();
  }
  munkas = ujMunkas(modulok);
  elem("allapot").textContent = "Fut...";
  munkas.postMessage({ sorszam: sajat, pontok: fajl("pontok"), korok: fajl("korok") });
}

let idozito = null;
function kesleltetveFuttat() {
  clearTimeout(idozito);
  idozito = setTimeout(futtat, VARAKOZAS_MS);
}

// The console program's transcript as a terminal shows it: what it wrote, and each typed
// name after the prompt that asked for it.
// A long transcript (a million points list as tens of megabytes) would take the page
// seconds to lay out: its beginning and its end are shown, and the whole of it is saved
// by a link.
const TERMINAL_RESZ = 100 * 1000;  // bytes shown of each end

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
      szakasz(pre, "\n[... " + (osszesen - 2 * TERMINAL_RESZ) + " bajt kihagyva ...]\n",
              "lap-kihagyas");
    }
    if (hatul > 0) {
      szakasz(pre, dekodolo.decode(darab.bajtok.subarray(darab.bajtok.length - hatul)), osztaly);
    }
  }
  const link = elem("naplo");
  if (naploUrl) {
    URL.revokeObjectURL(naploUrl);
  }
  naploUrl = URL.createObjectURL(new Blob(futas.darabok.map((d) => d.bajtok),
                                          { type: "text/plain" }));
  link.href = naploUrl;
  if (futas.uzenet) {
    pre.appendChild(document.createTextNode("\n" + futas.uzenet));
  }
  // As a terminal, the end in view: the answer.
  pre.scrollTop = pre.scrollHeight;
}

function hibaSzovege(futas) {
  return futas.darabok.filter((d) => d.fajta === "hiba")
    .map((d) => dekodolo.decode(d.bajtok)).join("") + (futas.uzenet ? futas.uzenet + "\n" : "");
}

// The picture inline, parsed as the SVG file it is, and the link that saves its bytes.
function kep(futas) {
  const tarto = elem("kep");
  const kiirt = futas.darabok.filter((d) => d.fajta === "ki").map((d) => d.bajtok);
  const link = elem("mentes");
  if (kepUrl) {
    URL.revokeObjectURL(kepUrl);
    kepUrl = null;
  }
  tarto.textContent = "";
  if (futas.kod !== 0 || kiirt.length === 0) {
    link.hidden = true;
    return;
  }
  const blob = new Blob(kiirt, { type: "image/svg+xml" });
  kepUrl = URL.createObjectURL(blob);
  link.href = kepUrl;
  link.hidden = false;
  blob.text().then((svg) => {
    const doc = new DOMParser().parseFromString(svg, "image/svg+xml");
    tarto.appendChild(document.importNode(doc.documentElement, true));
  });
}

function megjelenit(valasz) {
  terminal(valasz.konzol);
  elem("uzenetek").textContent = hibaSzovege(valasz.kep);
  kep(valasz.kep);
  elem("allapot").textContent = "Kesz: a konzolos program " + Math.round(valasz.ido.konzol)
    + " ms, a kep " + Math.round(valasz.ido.kep) + " ms alatt.";
  document.body.dataset.futas = String(valasz.sorszam);
}

// A picked or dropped file takes the editor's place: its name and its text.
function betolt(id, f) {
  if (!f) {
    return;
  }
  f.text().then((t) => {
    elem(id + "-nev").value = f.name;
    elem(id + "-szoveg").value = t;
    futtat();
  });
}

function szerkeszto(id, minta) {
  elem(id + "-nev").value = minta.nev;
  elem(id + "-szoveg").value = minta.szoveg;
  elem(id + "-nev").addEventListener("input", kesleltetveFuttat);
  elem(id + "-szoveg").addEventListener("input", kesleltetveFuttat);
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

const mintak = JSON.parse(szoveg("mintak"));
szerkeszto("pontok", mintak.pontok);
szerkeszto("korok", mintak.korok);
futtat();
