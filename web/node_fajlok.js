// The node programs' files: emscripten's layer over node's file system reads and writes
// every file it opens at a position, which a FIFO, a terminal or a socket refuses (ESPIPE).
// Such a file is read and written in order, as the kernel gives it.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  var nyit = FS.open;
  FS.open = function () {
    var folyam = nyit.apply(this, arguments);
    if (folyam.nfd !== undefined && !require("fs").fstatSync(folyam.nfd).isFile()) {
      folyam.seekable = false;
    }
    return folyam;
  };
  // A write of nothing (the C library's gathered write starts with its empty buffer) is
  // no call on node's file system at all: it costs as much as a line's write.
  var ir = FS.write;
  FS.write = function (folyam, puffer, hol, hossz) {
    return hossz === 0 ? 0 : ir.apply(this, arguments);
  };
});
