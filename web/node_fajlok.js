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
});
