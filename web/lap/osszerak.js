// Puts the page together as one file that works opened from the disk, where nothing
// beside it can be fetched: the template with the page's script, the worker's script and
// the two programs' glue as text, their WebAssembly modules compressed, in base64, and the sample files.
//   node osszerak.js OUT.html LAP_FOLDER EXAMPLES_FOLDER MODULES_FOLDER
"use strict";
const fs = require("fs");
const zlib = require("zlib");
const path = require("path");
const crypto = require("crypto");
const tomor = require("./tomor.js");

const [kimenet, lapMappa, mintaMappa, modulMappa] = process.argv.slice(2);
const olvas = (mappa, nev) => fs.readFileSync(path.join(mappa, nev));

// Text inside a script element ends at "</script"; in the scripts here that can stand only
// in a string or a regular expression, where "<\/" means the same.
const beagyazott = (szoveg) => szoveg.toString("utf8").replace(/<\/(script)/gi, "<\\/$1")
                                                     .replace(/<!--/g, "<\\!--");

// A module is gzip-compressed before base64, which the page undoes as it loads: base64 of
// the compressed bytes compresses no further, but costs the page far less than base64 of
// the module would when the page is sent compressed.
const tomoritve = (bajtok) => zlib.gzipSync(bajtok, { level: 9 }).toString("base64");

// The two programs' glue is nearly the same text, each longer than the 32 KB that gzip looks
// back: one after the other, the second compresses no better than the first. So each is cut
// into pieces (after a semicolon, so that no piece ends inside a character or a line end)
// and the pieces alternate, each of one program beside the like piece of the other; the
// page joins each program's pieces again.
const DARAB = 16000;
const darabolva = (szoveg) => {
  const darabok = [];
  for (let eleje = 0; eleje < szoveg.length;) {
    const pont = szoveg.indexOf(";", eleje + DARAB);
    const vege = pont < 0 ? szoveg.length : pont + 1;
    darabok.push(szoveg.slice(eleje, vege));
    eleje = vege;
  }
  return darabok;
};
const valtakozva = (programok) => {
  const darabok = programok.map(([osztaly, szoveg]) => darabolva(szoveg));
  const elemek = [];
  for (let i = 0; i < Math.max(...darabok.map((d) => d.length)); i++) {
    programok.forEach(([osztaly], p) => {
      if (i < darabok[p].length) {
        elemek.push('<script type="text/plain" class="' + osztaly + '">' + darabok[p][i] + "</script>");
      }
    });
  }
  return elemek.join("\n");
};

const mintak = {
  pontok: { nev: "p.txt", szoveg: olvas(mintaMappa, "p.txt").toString("utf8") },
  korok: { nev: "k.txt", szoveg: olvas(mintaMappa, "k.txt").toString("utf8") },
};
const reszek = {
  PROGRAMOK_JS: valtakozva([
    ["korok-js", beagyazott(olvas(modulMappa, "korok-lap.js"))],
    ["korok-rajz-js", beagyazott(olvas(modulMappa, "korok-rajz-lap.js"))],
  ]),
  MUNKAS_JS: beagyazott(tomor.js(olvas(lapMappa, "munkas.js").toString("utf8"))),
  KOROK_WASM: tomoritve(olvas(modulMappa, "korok-lap.wasm")),
  KOROK_RAJZ_WASM: tomoritve(olvas(modulMappa, "korok-rajz-lap.wasm")),
  MINTAK: JSON.stringify(mintak).replace(/</g, "\\u003c"),
  LAP_JS: beagyazott(tomor.js(olvas(lapMappa, "lap.js").toString("utf8"))),
  ESZKOZ_JS: beagyazott(tomor.js(olvas(lapMappa, "eszkoz.js").toString("utf8"))),
};
// The style sheet loses its comments too. The page's script is its two files, each taken
// apart as a script of its own before they are joined.
const lap = olvas(lapMappa, "index.html").toString("utf8")
  .replace(/(<style>)([\s\S]*?)(<\/style>)/, (egesz, eleje, stilus, vege) => eleje + tomor.css(stilus) + vege)
  .replace(/@([A-Z_]+)@/g, (egesz, nev) => (nev in reszek ? reszek[nev] : egesz));

// The page's security policy allows only the page itself: its one style element and its
// one script by their hashes (the other script elements are data, never run), the
// compilation of its own modules, its worker made from its own text (a blob: address),
// the pictures' embedded rasters (data: addresses), and reading back the files it made
// for saving (blob: addresses, which only the page itself can make). Nothing is fetched
// from anywhere else, no form sent, no other base address taken.
const hash = (szoveg) => "'sha256-" + crypto.createHash("sha256").update(szoveg, "utf8")
  .digest("base64") + "'";
const egyetlen = (minta) => {
  const talalatok = [...lap.matchAll(minta)];
  if (talalatok.length !== 1) {
    throw new Error("osszerak.js: " + talalatok.length + " matches of " + minta);
  }
  return talalatok[0][1];
};
const szabaly = [
  "default-src 'none'",
  "script-src " + hash(egyetlen(/<script>([\s\S]*?)<\/script>/g)) + " 'wasm-unsafe-eval'",
  "style-src " + hash(egyetlen(/<style>([\s\S]*?)<\/style>/g)),
  "worker-src blob:",
  "img-src data:",
  "connect-src blob:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
fs.writeFileSync(kimenet, lap.replace("@CSP@", szabaly));
