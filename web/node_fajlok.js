// The node programs' files: emscripten's layer over node's file system reads and writes
// every file it opens at a position, which a FIFO, a terminal or a socket refuses (ESPIPE).
// Such a file is read and written in order, as the kernel gives it. And file names keep
// their bytes.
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
  FS.write = function (folyam, puffer, hol, hossz) {
    return hossz === 0 ? 0 : ir.apply(this, arguments);
  };
});
