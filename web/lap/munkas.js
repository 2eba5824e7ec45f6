// The page's worker: runs the console program and the picture program on the two files,
// each run a fresh instance of its module, as a new process would be, with the files in
// its own memory file system. The page sends the compiled modules once, then one message
// for each run; the worker answers each with what the programs wrote.
"use strict";

let modulok = null;

// One run of a program: its arguments, its standard input and its files. Resolves to what
// it wrote, in order, as pieces of standard output ("ki"), standard input as a terminal
// echoes it ("be") and standard error ("hiba"), and its exit status.
// The bytes of one piece, in a buffer that doubles as it fills: a million points make a
// transcript of tens of megabytes, which an array of numbers would hold in ten times that.
class Darab {
  constructor(fajta) {
    this.fajta = fajta;
    this.tar = new Uint8Array(256);
    this.hossz = 0;
  }

  hozzaad(bajt) {
    if (this.hossz === this.tar.length) {
      const nagyobb = new Uint8Array(this.tar.length * 2);
      nagyobb.set(this.tar);
      this.tar = nagyobb;
    }
    this.tar[this.hossz++] = bajt;
  }

  // A whole write's bytes at once.
  hozzaadTobb(bajtok) {
    if (this.hossz + bajtok.length > this.tar.length) {
      let meret = this.tar.length * 2;
      while (meret < this.hossz + bajtok.length) {
        meret *= 2;
      }
      const nagyobb = new Uint8Array(meret);
      nagyobb.set(this.tar.subarray(0, this.hossz));
      this.tar = nagyobb;
    }
    this.tar.set(bajtok, this.hossz);
    this.hossz += bajtok.length;
  }
}

// One program run on the files, in a module of its own: its output in pieces, its status.
function programFuttat(gyar, modul, argumentumok, bemenet, fajlok) {
  return new Promise((kesz, elvet) => {
    const darabok = [];
    const darab = (fajta) => {
      let utolso = darabok[darabok.length - 1];
      if (!utolso || utolso.fajta !== fajta) {
        utolso = new Darab(fajta);
        darabok.push(utolso);
      }
      return utolso;
    };
    const ir = (fajta) => (bajt) => {
      if (bajt !== null && bajt !== undefined) {
        darab(fajta).hozzaad(bajt & 255);
      }
    };
    // Standard output and standard error take each write's bytes in one copy, not one call
    // a byte as the runtime's own device gives them.
    const egeszIras = (m, leiro, fajta) => {
      m.FS.getStream(leiro).stream_ops.write = (folyam, puffer, hol, hossz) => {
        if (hossz === 0) {
          return 0;
        }
        darab(fajta).hozzaadTobb(new Uint8Array(puffer.buffer, puffer.byteOffset + hol, hossz));
        return hossz;
      };
    };
    const visszhang = ir("be");
    // Each read of standard input ends at a line's end, as a terminal gives it, so that
    // each name follows the prompt that asked for it.
    const be = new TextEncoder().encode(bemenet);
    let hol = 0;
    let sorVege = false;
    const olvas = () => {
      if (sorVege || hol >= be.length) {
        sorVege = false;
        return null;
      }
      const bajt = be[hol++];
      visszhang(bajt);
      sorVege = bajt === 10;
      return bajt;
    };
    const vege = (kod, uzenet) => {
      kesz({
        darabok: darabok.map((d) => ({ fajta: d.fajta, bajtok: d.tar.slice(0, d.hossz) })),
        kod,
        uzenet,
      });
    };
    // The factory's promise fails when the module cannot start; a run that ended has its
    // answer already, and a later failure leaves it as it is.
    gyar({
      arguments: argumentumok,
      instantiateWasm(importok, atvesz) {
        const peldany = new WebAssembly.Instance(modul, importok);
        atvesz(peldany, modul);
        return peldany.exports;
      },
      preRun: [
        (m) => {
          m.FS.init(olvas, ir("ki"), ir("hiba"));
          egeszIras(m, 1, "ki");
          egeszIras(m, 2, "hiba");
          m.FS.mkdir("/munka");
          m.FS.chdir("/munka");
          for (const [nev, tartalom] of fajlok) {
            try {
              m.FS.writeFile(nev, tartalom);
            } catch (e) {
              // A name that cannot be a file here (empty, or in a folder that does not
              // exist) is left out, and the program says that it cannot open it.
            }
          }
        },
      ],
      // The end of main, or exit: the status, and the run is over.
      quit(kod, ok) {
        vege(kod, "");
        throw ok;
      },
      onAbort(ok) {
        vege(134, String(ok));
      },
      print() {},
      printErr() {},
    }).catch(elvet);
  });
}

onmessage = async (e) => {
  const uzenet = e.data;
  if (uzenet.modulok) {
    modulok = uzenet.modulok;
    return;
  }
  const { sorszam, pontok, korok, nezet, csakKep } = uzenet;
  const fajlok = [
    [pontok.nev, pontok.tartalom],
    [korok.nev, korok.tartalom],
  ];
  const eleje = performance.now();
  let konzol;
  let kep;
  let kozben;
  try {
    // A new view of the same files needs only the picture.
    konzol = csakKep ? null : await programFuttat(korokProgram, modulok.korok, [],
                                                  pontok.nev + "\n" + korok.nev + "\n", fajlok);
    kozben = performance.now();
    kep = await programFuttat(korokRajzProgram, modulok.rajz,
                              [...(nezet ? ["--view", nezet] : []), "--", pontok.nev, korok.nev],
                              "", fajlok);
  } catch (ok) {
    // Reported as uncaught, so that the page's handler of the worker's errors hears it.
    reportError(ok);
    return;
  }
  const ido = { konzol: kozben - eleje, kep: performance.now() - kozben };
  // The pieces' bytes move to the page rather than being copied: a million points make a
  // transcript of tens of megabytes, whose copy would hold the page.
  const bajtok = [...new Set([...(konzol ? konzol.darabok : []), ...kep.darabok].map((d) => d.bajtok.buffer))];
  postMessage({ sorszam, konzol, kep, ido }, bajtok);
};
