// The node programs' files: emscripten's layer over node's file system reads and writes
// every file it opens at a position, which a FIFO, a terminal or a socket refuses (ESPIPE).
// Such a file is read and written in order, as the kernel gives it. File names keep their
// bytes. And standard output, unless it is a terminal, is gathered and written in large
// pieces (kimenetPuffer below).
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  var nyit = FS.open;
  FS.open = function () {
    var folyam = nyit.apply(this, arguments);
    if (folyam.nfd !== undefined && !require("fs").fstatSync(folyam.nfd).isFile()) {
      folyam.seekable = false;
    }
    return folyam;
  };
  // File names are bytes, but emscripten decodes them from UTF-8 into text for node, so a
  // name that is not UTF-8 would name another file. Each byte is kept as one character
  // instead, and node is given the bytes again; the working folder, which node gives as
  // text, is taken as its UTF-8 bytes.
  SYSCALLS.getStr = function (hol) {
    var nev = "";
    for (var bajt = HEAPU8[hol]; bajt !== 0; bajt = HEAPU8[++hol]) {
      nev += String.fromCharCode(bajt);
    }
    return nev;
  };
  FS.cwd = function () {
    return Buffer.from(process.cwd()).toString("latin1");
  };
  var nodeFajlok = fs;
  fs = new Proxy(nodeFajlok, {
    get: function (fajlok, nev) {
      var hivas = fajlok[nev];
      if (typeof hivas !== "function") {
        return hivas;
      }
      return function () {
        var ertekek = Array.prototype.map.call(arguments, function (ertek) {
          return typeof ertek === "string" ? Buffer.from(ertek, "latin1") : ertek;
        });
        return hivas.apply(fajlok, ertekek);
      };
    },
  });
  // A write of nothing (the C library's gathered write starts with its empty buffer) is
  // no call on node's file system at all: it costs as much as a line's write.
  var ir = FS.write;
  var kimenet = kimenetPuffer(ir);
  FS.write = function (folyam, puffer, hol, hossz, helyzet) {
    if (hossz === 0) {
      return 0;
    }
    if (folyam.fd === 1 && helyzet === undefined && kimenet.gyujt) {
      return kimenet.ir(folyam, puffer, hol, hossz);
    }
    // Standard output first, so that standard error and every other file keep their place.
    kimenet.kiurit();
    return ir.apply(this, arguments);
  };
  // A prompt is out before the program waits for its answer.
  var olvas = FS.read;
  FS.read = function (folyam) {
    if (folyam.fd === 0) {
      kimenet.kiurit();
    }
    return olvas.apply(this, arguments);
  };
  // The program's own close of standard output reports a gathered write's failure. The
  // runtime's closing of every file at the end (standard output before standard error)
  // leaves it to the end's report.
  var zar = FS.close;
  var leall = FS.quit;
  var vegen = false;
  FS.quit = function () {
    vegen = true;
    return leall.apply(this, arguments);
  };
  FS.close = function (folyam) {
    if (folyam.fd !== 1) {
      kimenet.kiurit();
      return zar.apply(this, arguments);
    }
    if (vegen) {
      vegsoJelentes();
      return zar.apply(this, arguments);
    }
    kimenet.kiurit();
    var hiba = kimenet.hibaAtvesz();
    var valasz = zar.apply(this, arguments);
    if (hiba) {
      throw hiba;
    }
    return valasz;
  };
  var abortElott = Module["onAbort"];
  Module["onAbort"] = function () {
    kimenet.kiurit();
    if (abortElott) {
      abortElott.apply(this, arguments);
    }
  };
  // What is still gathered at the end is written then; when that write fails and the
  // program was never told of a failed write, it ends as the program itself ends on one:
  // its message on standard error (the program's own text, with the C library's words for
  // the cause) and status 1.
  var bukott = false;
  function vegsoJelentes() {
    kimenet.kiurit();
    var jelentett = kimenet.jelentett;
    var hiba = kimenet.hibaAtvesz();
    if (!hiba || jelentett) {
      return;
    }
    bukott = true;
    var szoveg = Module["programNev"] + ": Nem sikerult a kimenet irasa: " +
                 UTF8ToString(_strerror(hiba.errno)) + "\n";
    try {
      require("fs").writeSync(2, szoveg);
    } catch (e) {
      // Standard error cannot be written either: the status alone tells.
    }
  }
  process.on("exit", function (kod) {
    vegsoJelentes();
    if (bukott) {
      process.exitCode = kod || 1;
    }
  });
});

// Standard output gathered into 64 KiB and written in one call, when it is not a terminal:
// the program flushes every line, and each write is a call into node's file system, which
// costs several times the line's own work. A write that does not fit sends what is gathered
// first; one of 64 KiB or more goes straight on. A gathered write that fails loses its
// bytes, as the failed write would have; its error is given to the program's next write
// to standard output (or its close), so that the program reports it as its own.
function kimenetPuffer(ir) {
  var meret = 65536;
  var tar = new Uint8Array(meret);
  var toltes = 0;
  var folyam = null;
  var fuggo = null;
  var puffer = {
    gyujt: !require("tty").isatty(1),
    jelentett: false,
    ir: function (ide, forras, hol, hossz) {
      if (folyam !== ide || toltes + hossz > meret) {
        puffer.kiurit();
        folyam = ide;
      }
      var hiba = puffer.hibaAtvesz();
      if (hiba) {
        throw hiba;
      }
      if (hossz >= meret) {
        try {
          return ir.call(FS, ide, forras, hol, hossz);
        } catch (e) {
          puffer.jelentett = true;
          throw e;
        }
      }
      tar.set(forras.subarray(hol, hol + hossz), toltes);
      toltes += hossz;
      return hossz;
    },
    kiurit: function () {
      var kesz = 0;
      while (kesz < toltes) {
        try {
          kesz += ir.call(FS, folyam, tar, kesz, toltes - kesz);
        } catch (e) {
          // A descriptor that node made non-blocking takes no more for the moment.
          if (e instanceof FS.ErrnoError && e.errno === ERRNO_CODES.EAGAIN) {
            continue;
          }
          if (!fuggo) {
            fuggo = e;
          }
          break;
        }
      }
      toltes = 0;
    },
    // The error of a gathered write not yet given to the program, once.
    hibaAtvesz: function () {
      var hiba = fuggo;
      fuggo = null;
      if (hiba) {
        puffer.jelentett = true;
      }
      return hiba;
    },
  };
  return puffer;
}
