#!/usr/bin/env python3
"""Where `korok-rajz -o TARGET` writes, by what stands at TARGET.

Each case lays its targets in a scratch folder of its own beside a points and a circles
file: files, links, FIFOs, a socket and, when the test runs as root, device nodes made
there with mknod, a sticky folder that everyone may write with another user's link, FIFO
and file in it, a set-group-ID folder, an append-only folder. It runs the program there as
a separate process and checks its status, its standard error, what the target holds and
is afterwards, and that the folder holds nothing else: no temporary file, nothing
replaced that should stay. Where a case says so, inotify tells that the run never opened
a file that is only to be looked at or replaced, and strace that the folder of a renamed
target was synced after the rename, or it makes a call fail (no unnamed files, an
attribute list that grows, no /proc, unreadable attributes, a write that takes none of
the picture's bytes) or holds the program between its look at a device and its open.
The read-only, group and owner cases run as an unprivileged user (through setpriv) when
the test runs as root. Further cases swap the
target for a link to another file or change its rights while the program is held in its
reading (its points come from a FIFO), limit the file size, fill a small tmpfs mounted
in a mount namespace of the run's own, close standard descriptors and name them, write
through /proc/self/fd, /proc/PID/fd, dev/stdout and dev/fd/N (links made as the
system's /dev has them) from a shell's script, keep extended attributes and a folder's
default ACL, use a path of 4,088 bytes and hold the lock of a file written in place. Others
plant another user's link or file while the program is held (by strace, or by its reading
from a FIFO), bind-mount a file over the name or fill a small file system's inodes in a
mount namespace of the run's own, make a folder that takes no new file, and make calls
fail with EPERM as a sandbox does. One runs the program as root of a user namespace of its
own (unshare -r), two put a FIFO at the name of a file to be written in place (while the
program reads, or before its open), and one fills the small file system under a file
written in place. The interruptions are kiiras_megszakitas_test.py's.

  kiiras_test.py --list
  kiiras_test.py --program PATH [--case NAME]...

A case that needs root, setpriv or strace is skipped with status 77 without them.
"""

import argparse
import ctypes
import errno
import os
import fcntl
import random
import re
import resource
import select
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile
import time
import threading
from dataclasses import dataclass, field

P_TXT = b"0 0\n3 4\n-1 2.5\n"
K_TXT = b"0 0 2\n0 0 5\n1 1 7.5\n"
OLD = b"old content\n"
NOBODY = 65534
SKIP = 77
ROOT = os.geteuid() == 0


def put(folder, name, content=OLD, mode=0o644):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(content)
    os.chmod(path, mode)


def link(folder, name, text):
    os.symlink(text, os.path.join(folder, name))


def sub(folder, name="sub"):
    os.mkdir(os.path.join(folder, name))


def listing(folder):
    """Every name under folder, links not followed, as paths relative to it."""
    names = set()
    for top, dirs, files in os.walk(folder):
        for name in dirs + files:
            names.add(os.path.relpath(os.path.join(top, name), folder))
    return names


def snapshot(folder):
    """What each entry is: its lstat, and a regular file's bytes; each looked at relative
    to the folder, so that a path as long as the system allows is looked at too."""
    state = {}
    top = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        for name in listing(folder):
            st = os.lstat(name, dir_fd=top)
            content = None
            if stat.S_ISREG(st.st_mode):
                with open(os.open(name, os.O_RDONLY, dir_fd=top), "rb") as f:
                    content = f.read()
            state[name] = (st, content)
    finally:
        os.close(top)
    return state


class FifoReader:
    """A reader of a FIFO that collects what comes. The test holds the FIFO open for
    writing too, so that its reader sees the end only when the test lets go after the run
    (finish), whatever the program did."""

    def __init__(self, path):
        end = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        self.holder = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
        os.set_blocking(end, True)
        self.got = []

        def read_fifo():
            with os.fdopen(end, "rb") as f:
                self.got.append(f.read())
        self.reader = threading.Thread(target=read_fifo)
        self.reader.start()

    def finish(self):
        """Lets go of the FIFO and returns what its reader got."""
        os.close(self.holder)
        self.reader.join(timeout=600)
        return self.got


class Facts:
    """What the checks of a case look at: the folder before and after, the picture that
    the same inputs give on standard output, the run's result."""

    def __init__(self, folder, before, picture, result, fifo_got, opened, calls):
        self.folder, self.before, self.picture = folder, before, picture
        self.result, self.fifo_got = result, fifo_got
        self.opened, self.calls = opened, calls
        self.before_attributes = {}
        self.folder_fd = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)

    def __del__(self):
        os.close(self.folder_fd)

    def lstat(self, name):
        return os.lstat(name, dir_fd=self.folder_fd)

    def content(self, name):
        # Relative to the folder, so that a path as long as the system allows opens.
        with open(os.open(name, os.O_RDONLY, dir_fd=self.folder_fd), "rb") as f:
            return f.read()


# Checks: each takes the facts and returns a list of failures.

def holds_picture(name):
    def check(f):
        return [] if f.content(name) == f.picture else ["%s does not hold the picture" % name]
    return check


def untouched(*names):
    def check(f):
        failures = []
        for name in names:
            old_st, old_content = f.before[name]
            st = f.lstat(name)
            if (st.st_ino, st.st_mode, st.st_uid, st.st_gid) != (
                    old_st.st_ino, old_st.st_mode, old_st.st_uid, old_st.st_gid):
                failures.append("%s was replaced or changed its mode or owner" % name)
            elif old_content is not None and f.content(name) != old_content:
                failures.append("%s changed its content" % name)
        return failures
    return check


def mode(name, expected):
    def check(f):
        m = stat.S_IMODE(f.lstat(name).st_mode)
        return [] if m == expected else ["%s has mode %o, expected %o" % (name, m, expected)]
    return check


def owner(name, uid, gid):
    def check(f):
        st = f.lstat(name)
        return [] if (st.st_uid, st.st_gid) == (uid, gid) else [
            "%s belongs to %d:%d, expected %d:%d" % (name, st.st_uid, st.st_gid, uid, gid)]
    return check


def renamed(name):
    """A regular file now, with an inode other than before: replaced whole."""
    def check(f):
        st = f.lstat(name)
        if not stat.S_ISREG(st.st_mode) or st.st_ino == f.before[name][0].st_ino:
            return ["%s was not replaced by a new file" % name]
        return []
    return check


def same_inode(name, links):
    def check(f):
        st = f.lstat(name)
        if st.st_ino != f.before[name][0].st_ino or st.st_nlink != links:
            return ["%s is inode %d with %d links, expected the old inode %d with %d"
                    % (name, st.st_ino, st.st_nlink, f.before[name][0].st_ino, links)]
        return []
    return check


def still_link(name, text):
    def check(f):
        path = os.path.join(f.folder, name)
        if not os.path.islink(path) or os.readlink(path) != text:
            return ["%s is no longer a link to %s" % (name, text)]
        return []
    return check


def on_stdout(f):
    return [] if f.result.stdout == f.picture else ["standard output is not the picture"]


def fifo_reader_got_picture(f):
    return [] if f.fifo_got == [f.picture] else [
        "the FIFO's reader got %r" % [len(b) for b in f.fifo_got]]


def node(name, kind, device=None):
    def check(f):
        st = f.lstat(name)
        if not kind(st.st_mode) or (device is not None and st.st_rdev != device):
            return ["%s is no longer the node it was" % name]
        return []
    return check


def not_opened(f):
    return ["%s was opened" % name for name in sorted(f.opened)]


def folder_synced_after_rename(name):
    """In the traced calls: the folder that holds name opened for reading (by its name in
    the folder before it), the rename onto name in that folder's descriptor, then that
    descriptor synced."""
    folder, base = os.path.split(name)
    opened = re.compile(r'open\w*\((\w+, )?"%s", (\{flags=)?(?=\S*O_DIRECTORY)O_RDONLY[|\w]*'
                        r'(, resolve=[|\w]+\}, \d+)?\) = (\d+)$' % re.escape(folder or "."))

    def check(f):
        steps = iter(f.calls)
        for call in steps:
            found = opened.search(call)
            if found:
                fd = found.group(4)
                break
        else:
            return ["%s never opened for reading: %r" % (folder, f.calls)]
        renamed_to = re.compile(r'rename\w*\(%s, "[^"]*", %s, "%s"(, \w+)?\) = 0$'
                                % (fd, fd, re.escape(base)))
        if not any(renamed_to.search(c) for c in steps):
            return ["no rename onto %s in descriptor %s among %r" % (base, fd, f.calls)]
        if not any(c == "fsync(%s) = 0" % fd for c in steps):
            return ["%s not synced after the rename: %r" % (folder, f.calls)]
        return []
    return check


def nothing_on_stdout(f):
    return [] if not f.result.stdout else ["standard output not empty: %r" % f.result.stdout[:60]]


def error_line(text):
    """Exactly one line on standard error: the program's name, then text."""
    return re.compile(re.escape(b"korok-rajz: " + text + b"\n"))


def write_error(name, reason):
    return error_line(b"Nem sikerult a(z) " + name + b" fajl irasa: " + reason)


def same_file_error(output, source):
    return error_line(b"A(z) " + output + b" kimenet ugyanaz a fajl, mint a(z) " + source
                      + b" bemenet; nem irom felul")


@dataclass
class Case:
    target: bytes                 # the -o argument
    setup: object = None          # function(folder) that lays the targets
    status: int = 0
    stderr: object = b""          # bytes, or a compiled pattern that must match it all
    checks: list = field(default_factory=list)
    new: set = field(default_factory=set)  # names that the run adds to the folder
    args: list = None             # instead of -o TARGET p.txt k.txt
    umask: int = 0o022
    root: bool = False            # needs root (device nodes, chown)
    unprivileged: bool = False    # run as an unprivileged user (when root)
    fifo: str = None              # a FIFO in the folder whose reader collects what comes
    unopened: tuple = ()          # files that the run must not open (the check not_opened)
    traced: bool = False          # run under strace, its calls in Facts.calls
    no_unnamed_files: bool = False  # traced, with O_TMPFILE refused as such a file system does
    then: object = None           # function(folder) run after an unprivileged run's chown
    limit: int = None             # the file size limit (ulimit -f) in bytes
    closed: tuple = ()            # standard descriptors closed in the program's process
    injected: object = None       # strace's options (or function(folder) giving them) for a
                                  # traced run that changes calls
    member_of: int = None         # run as the unprivileged user in this group too (when root)
    teardown: object = None       # function(folder) run after the checks, whatever they found
    user_namespace: bool = False  # run as root of a user namespace of its own (unshare -r),
                                  # as the unprivileged user when the test runs as root


def root_setup(*steps):
    def setup(folder):
        for step in steps:
            step(folder)
    return setup


def make_socket(folder):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(os.path.join(folder, "sock"))
    s.close()


LONG = b"n" * 251 + b".svg"  # 255 bytes, the most a name may have here


def usage_error(reason):
    return error_line(reason + b". Hasznalat: korok-rajz [-o FAJL] [--view XMIN,YMIN,XMAX,YMAX] "
                      b"PONTFAJL KORFAJL (reszletek: --help)")


def option_form(*args):
    """The picture to kep.svg, named by the option form in args."""
    return Case(b"kep.svg", args=[a.encode() for a in args], new={"kep.svg"},
                checks=[holds_picture("kep.svg"), nothing_on_stdout])

def fallback_used(name):
    """In the traced calls: the unnamed file refused, a hidden file made in its place, and
    that file renamed onto name."""
    def check(f):
        refused = any("O_TMPFILE" in c and "(INJECTED)" in c for c in f.calls)
        made = re.compile(r'openat\(\d+, "(\.korok-rajz-\w{6})", O_WRONLY\|O_CREAT\|O_EXCL')
        hidden = [m.group(1) for m in map(made.search, f.calls) if m]
        if not refused or not hidden:
            return ["no hidden file in place of a refused unnamed one: %r" % f.calls]
        onto = re.compile(r'rename\w*\(\d+, "%s", \d+, "%s"' % (hidden[0], re.escape(name)))
        return [] if any(onto.search(c) for c in f.calls) else [
            "%s not renamed onto %s: %r" % (hidden[0], name, f.calls)]
    return check


class Unsupported(Exception):
    """What the scratch folder's file system cannot do, for a case that needs it."""


def many_points(count):
    """A points file whose picture is large: count points spread at random."""
    def setup(folder):
        r = random.Random(7)
        put(folder, "p.txt", "".join("%.4f %.4f\n" % (r.uniform(-90, 90), r.uniform(-90, 90))
                                     for _ in range(count)).encode())
    return setup


def acl(*entries):
    """A POSIX ACL as the kernel stores it in an extended attribute: entries of (tag,
    permissions, id), sorted as the kernel wants them."""
    undefined = 0xFFFFFFFF
    return struct.pack("<I", 2) + b"".join(
        struct.pack("<HHI", tag, perm, undefined if uid is None else uid)
        for tag, perm, uid in entries)


ACL_USER_OBJ, ACL_USER, ACL_GROUP_OBJ, ACL_MASK, ACL_OTHER = 0x01, 0x02, 0x04, 0x10, 0x20
ACCESS_ACL = "system.posix_acl_access"
DEFAULT_ACL = "system.posix_acl_default"


def set_attribute(path, name, value):
    try:
        os.setxattr(path, name, value)
    except OSError as e:
        if e.errno in (errno.ENOTSUP, errno.EOPNOTSUPP):
            raise Unsupported("the file system has no %s" % name)
        raise


def with_attributes(folder):
    """kep.svg with a user attribute and an access ACL that lets nobody read it."""
    put(folder, "kep.svg", mode=0o640)
    path = os.path.join(folder, "kep.svg")
    set_attribute(path, "user.korok", b"megtartva")
    set_attribute(path, ACCESS_ACL, acl((ACL_USER_OBJ, 6, None), (ACL_USER, 4, NOBODY),
                                        (ACL_GROUP_OBJ, 4, None), (ACL_MASK, 4, None),
                                        (ACL_OTHER, 0, None)))


def attributes_kept(name, *attributes):
    def check(f):
        old = os.path.join(f.folder, name)
        failures = []
        for attribute in attributes:
            try:
                got = os.getxattr(old, attribute)
            except OSError:
                got = None
            if got != f.before_attributes[attribute]:
                failures.append("%s has %s %r, expected %r"
                                % (name, attribute, got, f.before_attributes[attribute]))
        return failures
    return check


def with_default_acl(folder):
    """A folder whose default ACL grants the group write and others read."""
    sub(folder, "acl")
    set_attribute(os.path.join(folder, "acl"), DEFAULT_ACL,
                  acl((ACL_USER_OBJ, 6, None), (ACL_GROUP_OBJ, 6, None), (ACL_OTHER, 4, None)))


def as_a_redirection_makes(name, umask):
    """name has the mode and access ACL that a file a shell's redirection makes beside it
    has (open with O_CREAT and 0666, under the same umask)."""
    def check(f):
        path = os.path.join(f.folder, name)
        reference = os.path.join(os.path.dirname(path), "redirected")
        old = os.umask(umask)
        try:
            os.close(os.open(reference, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666))
        finally:
            os.umask(old)
        failures = []
        for what, value in (("mode", lambda p: stat.S_IMODE(os.stat(p).st_mode)),
                            ("ACL", lambda p: os.getxattr(p, ACCESS_ACL)
                             if ACCESS_ACL in os.listxattr(p) else None)):
            if value(path) != value(reference):
                failures.append("%s has %s %r, a redirection's file %r"
                                % (name, what, value(path), value(reference)))
        return failures
    return check


def regroup(name, gid):
    def step(folder):
        os.chown(os.path.join(folder, name), -1, gid)
    return step


# A path of 4,088 bytes from the scratch folder: folders of 250 bytes, and the file.
DEEP_FOLDERS = ["d%03d" % i + "x" * 246 for i in range(16)]
DEEP = ("/".join(DEEP_FOLDERS) + "/" + "k" * (4088 - 16 * 251)).encode()


def deep_folders(folder):
    path = folder
    for name in DEEP_FOLDERS:
        os.mkdir(os.path.join(path, name))
        path = os.path.join(path, name)


def deep_file(owner=None, sticky_folder=False):
    """The file at DEEP, mode 644 (666 when another user owns it), whose path from the
    root is longer than the 4,095 bytes that a path given to the kernel may have; its
    folder sticky and writable by everyone where asked."""
    def setup(folder):
        deep_folders(folder)
        last = os.path.join(folder, *DEEP_FOLDERS)
        if sticky_folder:
            os.chmod(last, 0o1777)
        top = os.open(last, os.O_RDONLY | os.O_DIRECTORY)
        try:
            name = os.path.basename(DEEP.decode())
            fd = os.open(name, os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=top)
            os.write(fd, OLD)
            if owner is not None:
                os.fchown(fd, owner, owner)
                os.fchmod(fd, 0o666)
            os.close(fd)
        finally:
            os.close(top)
    return setup


CASES = {
    # The forms of the option, as getopt_long takes them.
    "short-option-joined-to-its-name": option_form("-okep.svg", "p.txt", "k.txt"),
    "long-option-then-its-name": option_form("--output", "kep.svg", "p.txt", "k.txt"),
    "long-option-with-equals": option_form("--output=kep.svg", "p.txt", "k.txt"),
    "option-after-the-files": option_form("p.txt", "k.txt", "--output=kep.svg"),
    "long-option-without-name": Case(
        b"", args=[b"p.txt", b"k.txt", b"--output"], status=2,
        stderr=usage_error(b"a --output utan a kimeneti fajl neve kell")),
    "no-value-for-help": Case(
        b"", args=[b"--help=x"], status=2, stderr=usage_error(b"nem var erteket: --help=x")),
    "unknown-option-in-a-group": Case(
        b"", args=[b"-okep.svg", b"-qo", b"x", b"p.txt", b"k.txt"], status=2,
        stderr=usage_error(b"ismeretlen kapcsolo: -q")),

    # What stands at the target.
    "dash-is-standard-output": Case(
        b"-", checks=[on_stdout]),
    "dash-in-a-path-is-a-file": Case(
        b"./-", new={"-"}, checks=[holds_picture("-"), nothing_on_stdout]),
    "new-name-gets-0666-less-umask": Case(
        b"kep.svg", umask=0o027, new={"kep.svg"},
        checks=[holds_picture("kep.svg"), mode("kep.svg", 0o640)]),
    "longest-name-the-folder-allows": Case(
        LONG, new={LONG.decode()}, checks=[holds_picture(LONG.decode())]),
    "symlink-leads-to-the-file-written": Case(
        b"l", root_setup(lambda d: put(d, "real.svg", mode=0o600), lambda d: link(d, "l", "real.svg")),
        checks=[still_link("l", "real.svg"), holds_picture("real.svg"), mode("real.svg", 0o600),
                renamed("real.svg")]),
    "chained-symlinks-lead-to-the-file-written": Case(
        b"l1", root_setup(sub, lambda d: put(d, "sub/real.svg"), lambda d: link(d, "l1", "l2"),
                          lambda d: link(d, "l2", "sub/real.svg")),
        checks=[still_link("l1", "l2"), still_link("l2", "sub/real.svg"),
                holds_picture("sub/real.svg")]),
    "dangling-symlink-makes-the-file-where-it-leads": Case(
        b"sub/l", root_setup(sub, lambda d: link(d, "sub/l", "../made.svg")), new={"made.svg"},
        checks=[still_link("sub/l", "../made.svg"), holds_picture("made.svg"),
                mode("made.svg", 0o644)]),
    "symlink-loop-refused": Case(
        b"l1", root_setup(lambda d: link(d, "l1", "l2"), lambda d: link(d, "l2", "l1")),
        status=1, stderr=write_error(b"l1", b"Too many levels of symbolic links")),
    "regular-file-replaced-keeping-its-mode": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o600), unopened=("kep.svg",),
        checks=[holds_picture("kep.svg"), mode("kep.svg", 0o600), renamed("kep.svg"),
                not_opened]),
    "renamed-target-folder-synced-after-the-rename": Case(
        b"sub/kep.svg", root_setup(sub, lambda d: put(d, "sub/kep.svg")), traced=True,
        checks=[holds_picture("sub/kep.svg"), renamed("sub/kep.svg"),
                folder_synced_after_rename("sub/kep.svg")]),
    "folder-writable-but-not-readable-still-takes-the-picture": Case(
        b"w/kep.svg", root_setup(lambda d: sub(d, "w"), lambda d: put(d, "w/kep.svg"),
                                 lambda d: os.chmod(os.path.join(d, "w"), 0o300)),
        root=True, unprivileged=True,
        checks=[holds_picture("w/kep.svg"), renamed("w/kep.svg")]),
    "regular-file-keeps-owner-and-group": Case(
        b"kep.svg", lambda d: (put(d, "kep.svg", mode=0o640),
                               os.chown(os.path.join(d, "kep.svg"), NOBODY, NOBODY)),
        root=True, checks=[holds_picture("kep.svg"), owner("kep.svg", NOBODY, NOBODY),
                           mode("kep.svg", 0o640), renamed("kep.svg")]),
    "read-only-file-refused-untouched": Case(
        b"ro.svg", lambda d: put(d, "ro.svg", mode=0o444), unprivileged=True,
        status=1, stderr=write_error(b"ro.svg", b"Permission denied"), unopened=("ro.svg",),
        checks=[untouched("ro.svg"), not_opened]),
    "read-only-file-written-by-root-as-a-redirection-would": Case(
        b"ro.svg", lambda d: put(d, "ro.svg", mode=0o444), root=True, unopened=("ro.svg",),
        checks=[holds_picture("ro.svg"), mode("ro.svg", 0o444), renamed("ro.svg"),
                not_opened]),
    "hard-linked-file-written-in-place": Case(
        b"a.svg", root_setup(lambda d: put(d, "a.svg", mode=0o640),
                             lambda d: os.link(os.path.join(d, "a.svg"), os.path.join(d, "b.svg"))),
        checks=[holds_picture("a.svg"), holds_picture("b.svg"), same_inode("a.svg", 2),
                same_inode("b.svg", 2), mode("a.svg", 0o640)]),
    "null-device-takes-the-picture": Case(
        b"nul", lambda d: os.mknod(os.path.join(d, "nul"), stat.S_IFCHR | 0o666, os.makedev(1, 3)),
        root=True, checks=[untouched("nul"), node("nul", stat.S_ISCHR, os.makedev(1, 3))]),
    "full-device-gives-the-write-error": Case(
        b"full", lambda d: os.mknod(os.path.join(d, "full"), stat.S_IFCHR | 0o666,
                                    os.makedev(1, 7)),
        root=True, status=1, stderr=write_error(b"full", b"No space left on device"),
        checks=[untouched("full"), node("full", stat.S_ISCHR, os.makedev(1, 7))]),
    "fifo-reader-gets-the-picture": Case(
        b"fifo", lambda d: os.mkfifo(os.path.join(d, "fifo")), fifo="fifo",
        checks=[fifo_reader_got_picture, untouched("fifo"), node("fifo", stat.S_ISFIFO)]),
    "socket-opened-as-a-redirection-would-never-replaced": Case(
        b"sock", make_socket, status=1, stderr=write_error(b"sock", b"No such device or address"),
        checks=[untouched("sock"), node("sock", stat.S_ISSOCK)]),
    "folder-refused": Case(
        b"d", lambda d: sub(d, "d"), status=1, stderr=write_error(b"d", b"Is a directory")),
    "symlink-to-a-folder-refused": Case(
        b"l", root_setup(lambda d: sub(d, "d"), lambda d: link(d, "l", "d")),
        status=1, stderr=write_error(b"l", b"Is a directory")),
    "name-with-control-bytes-shown-escaped": Case(
        b"d\x1b[2J\n", lambda d: sub(d, "d\x1b[2J\n"), status=1,
        stderr=write_error(b"d\\x1b[2J\\n", b"Is a directory")),
    "input-as-output-refused": Case(
        b"p.txt", args=[b"-o", b"p.txt", b"p.txt", b"k.txt"], status=1,
        stderr=same_file_error(b"p.txt", b"p.txt"), checks=[untouched("p.txt", "k.txt")]),
    "input-through-a-symlink-refused": Case(
        b"l", lambda d: link(d, "l", "k.txt"), status=1, stderr=same_file_error(b"l", b"k.txt"),
        checks=[untouched("k.txt")]),
    "input-through-a-hard-link-refused": Case(
        b"h", lambda d: os.link(os.path.join(d, "p.txt"), os.path.join(d, "h")), status=1,
        stderr=same_file_error(b"h", b"p.txt"), checks=[untouched("p.txt", "h")]),
    "file-size-limit-is-a-write-error-old-file-kept": Case(
        b"kep.svg", root_setup(many_points(20000), lambda d: put(d, "kep.svg")),
        limit=100 * 1024, status=1, stderr=write_error(b"kep.svg", b"File too large"),
        checks=[untouched("kep.svg")]),
    "file-size-limit-is-a-write-error-no-new-file": Case(
        b"kep.svg", many_points(20000), limit=100 * 1024, status=1,
        stderr=write_error(b"kep.svg", b"File too large")),
    "group-not-kept-written-in-place": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o660), root=True, unprivileged=True,
        then=regroup("kep.svg", 0),
        checks=[holds_picture("kep.svg"), owner("kep.svg", NOBODY, 0), mode("kep.svg", 0o660),
                same_inode("kep.svg", 1)]),
    "proc-self-fd-of-a-pipe-written-as-a-redirection": Case(
        b"/proc/self/fd/1", checks=[on_stdout]),
    "extended-attributes-and-access-acl-kept": Case(
        b"kep.svg", with_attributes,
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640),
                attributes_kept("kep.svg", "user.korok", ACCESS_ACL)]),
    "folder-default-acl-applies-as-to-a-redirection": Case(
        b"acl/kep.svg", with_default_acl, umask=0o077, new={"acl/kep.svg"},
        checks=[holds_picture("acl/kep.svg"), as_a_redirection_makes("acl/kep.svg", 0o077)]),
    "no-unnamed-files-falls-back-to-a-hidden-name": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o640), no_unnamed_files=True,
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640),
                fallback_used("kep.svg")]),
    "dangling-symlink-without-unnamed-files-names-a-hidden-file": Case(
        b"l", lambda d: link(d, "l", "made.svg"), no_unnamed_files=True, new={"made.svg"},
        checks=[still_link("l", "made.svg"), holds_picture("made.svg"), mode("made.svg", 0o644),
                fallback_used("made.svg")]),
    "path-of-4088-bytes": Case(
        DEEP, deep_folders, new={DEEP.decode()}, checks=[holds_picture(DEEP.decode())]),
    # No check rests on the path's length: a file of one name that a link leads to, deeper
    # than a path may be from the root, is replaced, and another user's file in a sticky
    # folder there refused.
    "linked-file-deeper-than-a-path-may-be-replaced-whole": Case(
        b"l", root_setup(deep_file(), lambda d: link(d, "l", DEEP.decode())),
        checks=[holds_picture(DEEP.decode()), renamed(DEEP.decode()),
                mode(DEEP.decode(), 0o644), still_link("l", DEEP.decode())]),
    "input-through-a-linked-folder-refused": Case(
        b"here/k.txt", lambda d: link(d, "here", "."), status=1,
        stderr=same_file_error(b"here/k.txt", b"k.txt"), checks=[untouched("k.txt")]),
}


# The link protections, applied whatever the machine's setting: in a sticky folder that
# everyone may write (pub), what another user planted is refused.

def sticky(folder):
    sub(folder, "pub")
    os.chmod(os.path.join(folder, "pub"), 0o1777)


def planted(name, make):
    """In the sticky folder pub: make(path) lays name, which then belongs to the other user."""
    def setup(folder):
        sticky(folder)
        path = os.path.join(folder, "pub", name)
        make(path)
        os.lchown(path, NOBODY, NOBODY)
    return setup


def precious(folder):
    sub(folder, "A")
    put(folder, "A/precious")


def own_link(folder):
    sticky(folder)
    precious(folder)
    link(folder, "pub/pic.svg", "../A/precious")


def protected(name, what):
    return write_error(name, b"Permission denied (" + what + b" mas felhasznaloe egy mindenki "
                       b"altal irhato, ragados mappaban; nem irok bele)")


def no_access_acl(name):
    def check(f):
        path = os.path.join(f.folder, name)
        return ["%s got an access ACL" % name] if ACCESS_ACL in os.listxattr(path) else []
    return check


def without_access_acl(folder):
    """acl/kep.svg, mode 600, without the access ACL that its folder's default gives."""
    with_default_acl(folder)
    put(folder, "acl/kep.svg", mode=0o600)
    path = os.path.join(folder, "acl/kep.svg")
    if ACCESS_ACL in os.listxattr(path):
        os.removexattr(path, ACCESS_ACL)
    os.chmod(path, 0o600)


def hard_linked(folder):
    put(folder, "a.svg", mode=0o640)
    os.link(os.path.join(folder, "a.svg"), os.path.join(folder, "b.svg"))


def early_stop_warning(folder):
    """Points whose reading stops with a warning on standard error."""
    put(folder, "p.txt", b"0 0\n3 4\n2,5 1\n")


def append_only(name):
    """The folder name, append-only (chattr +a): names can be made in it, none removed."""
    def setup(folder):
        path = os.path.join(folder, name)
        if not os.path.isdir(path):
            sub(folder, name)
        try:
            made = subprocess.run(["chattr", "+a", path], capture_output=True).returncode == 0
        except OSError:
            raise Unsupported("chattr (e2fsprogs) is missing")
        if not made:
            raise Unsupported("the file system has no append-only folders")
    return setup


def file_flag(name, flag):
    """chattr's flag (+i, -i, +dA) on name; a setup that cannot set it skips the case."""
    def step(folder):
        path = os.path.join(folder, name)
        try:
            made = subprocess.run(["chattr", flag, path], capture_output=True).returncode == 0
        except OSError:
            raise Unsupported("chattr (e2fsprogs) is missing")
        if not made and flag.startswith("+"):
            raise Unsupported("the file system has no %s flag" % flag)
    return step


FS_IOC_GETFLAGS = 0x80086601
FS_NODUMP_FL = 0x40
FS_NOATIME_FL = 0x80


def has_flag(name, flag):
    def check(f):
        fd = os.open(name, os.O_RDONLY | os.O_NONBLOCK, dir_fd=f.folder_fd)
        try:
            flags = struct.unpack("<i", fcntl.ioctl(fd, FS_IOC_GETFLAGS, bytes(8))[:4])[0]
        finally:
            os.close(fd)
        return [] if flags & flag else ["%s lost the flag %#x" % (name, flag)]
    return check


def not_append_only(name):
    def teardown(folder):
        if os.path.isdir(os.path.join(folder, name)):
            subprocess.run(["chattr", "-a", os.path.join(folder, name)], capture_output=True)
    return teardown


def listxattr_fails(error, when=None):
    """strace's options that make the program's listxattr (by path) fail with error, every
    time or only at the call numbered when."""
    return ["-e", "trace=listxattr", "-e", "inject=listxattr:error=%s%s"
            % (error, ":when=%d" % when if when else "")]


CAPABILITY = "security.capability"


def with_capability(folder):
    """kep.svg, mode 6755, with a file capability (CAP_NET_RAW permitted and effective)."""
    put(folder, "kep.svg", mode=0o755)
    path = os.path.join(folder, "kep.svg")
    set_attribute(path, CAPABILITY, struct.pack("<IIIII", 0x02000001, 1 << 13, 0, 0, 0))
    os.chmod(path, 0o6755)


def lacks_attribute(name, attribute):
    def check(f):
        path = os.path.join(f.folder, name)
        return ["%s still has %s" % (name, attribute)] if attribute in os.listxattr(path) else []
    return check


def in_group_folder(folder):
    """A set-group-ID folder of group 100 and in it the file of another user (1234) of that
    group, mode 660."""
    sub(folder, "g")
    os.chown(os.path.join(folder, "g"), 0, 100)
    os.chmod(os.path.join(folder, "g"), 0o2775)
    put(folder, "g/kep.svg", mode=0o660)
    os.chown(os.path.join(folder, "g/kep.svg"), 1234, 100)


CASES.update({
    "planted-symlink-in-a-sticky-folder-refused": Case(
        b"pub/pic.svg", root_setup(precious, planted("pic.svg", lambda p: os.symlink(
            "../A/precious", p))), root=True, status=1,
        stderr=protected(b"pub/pic.svg", b"a szimbolikus link"), checks=[untouched("A/precious")]),
    "planted-symlink-on-the-way-to-the-target-refused": Case(
        b"pub/A/precious", root_setup(precious, planted("A", lambda p: os.symlink("../A", p))),
        root=True, status=1, stderr=protected(b"pub/A/precious", b"a szimbolikus link"),
        checks=[untouched("A/precious")]),
    "planted-file-deeper-than-a-path-may-be-refused-through-a-link": Case(
        b"l", root_setup(deep_file(owner=NOBODY, sticky_folder=True),
                         lambda d: link(d, "l", DEEP.decode())), root=True, status=1,
        stderr=protected(b"l", b"a fajl"), checks=[untouched(DEEP.decode())]),
    # Every link followed is held to the protections, not only the first.
    "own-symlink-to-a-planted-symlink-refused": Case(
        b"mine.svg", root_setup(precious, planted("evil", lambda p: os.symlink(
            "../A/precious", p)), lambda d: link(d, "mine.svg", "pub/evil")), root=True,
        status=1, stderr=protected(b"mine.svg", b"a szimbolikus link"),
        checks=[untouched("A/precious"), still_link("mine.svg", "pub/evil")]),
    "own-symlink-in-a-sticky-folder-followed": Case(
        b"pub/pic.svg", own_link,
        checks=[still_link("pub/pic.svg", "../A/precious"), holds_picture("A/precious"),
                renamed("A/precious")]),
    "planted-fifo-in-a-sticky-folder-refused": Case(
        b"pub/fifo", planted("fifo", lambda p: (os.mkfifo(p), os.chmod(p, 0o666))), root=True,
        fifo="pub/fifo", status=1, stderr=protected(b"pub/fifo", b"a cso"),
        checks=[lambda f: [] if f.fifo_got == [b""] else ["the FIFO got %r" % f.fifo_got]]),
    "planted-file-in-a-sticky-folder-refused-also-to-root": Case(
        b"pub/pic.svg", planted("pic.svg", lambda p: (put(*os.path.split(p)), os.chmod(p, 0o666))),
        root=True, status=1, stderr=protected(b"pub/pic.svg", b"a fajl"),
        unopened=("pub/pic.svg",), checks=[untouched("pub/pic.svg"), not_opened]),
    "missing-input-leaves-an-in-place-target-as-it-was": Case(
        b"a.svg", hard_linked, args=[b"-o", b"a.svg", b"p.txt", b"nincs.txt"], status=1,
        stderr=re.compile(b"korok-rajz: [^\n]*nincs\\.txt[^\n]*\n"),
        checks=[untouched("a.svg", "b.svg")]),
    # The folder takes the first closed descriptor, and the target the next.
    "closed-input-and-error-never-become-the-target": Case(
        b"a.svg", root_setup(hard_linked, early_stop_warning), closed=(0, 2),
        checks=[holds_picture("a.svg"), same_inode("a.svg", 2), same_inode("b.svg", 2)]),
    "closed-output-and-error-never-become-the-target": Case(
        b"a.svg", root_setup(hard_linked, early_stop_warning), closed=(1, 2),
        checks=[holds_picture("a.svg"), same_inode("a.svg", 2), same_inode("b.svg", 2)]),
    "folder-default-acl-not-given-to-a-replaced-file": Case(
        b"acl/kep.svg", without_access_acl,
        checks=[holds_picture("acl/kep.svg"), renamed("acl/kep.svg"), mode("acl/kep.svg", 0o600),
                no_access_acl("acl/kep.svg")]),
    "attribute-list-that-grew-is-read-again": Case(
        b"kep.svg", with_attributes, injected=listxattr_fails("ERANGE", when=2),
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640),
                attributes_kept("kep.svg", "user.korok", ACCESS_ACL)]),
    "attributes-read-without-proc-through-the-file": Case(
        b"kep.svg", with_attributes, injected=listxattr_fails("ENOENT"),
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640),
                attributes_kept("kep.svg", "user.korok", ACCESS_ACL)]),
    "unreadable-attributes-written-in-place-with-the-reason": Case(
        b"kep.svg", with_attributes, injected=listxattr_fails("EIO"),
        stderr=error_line(b"a(z) kep.svg fajl: a jellemzoit nem tudom kiolvasni "
                          b"(Input/output error), ezert helyben irom, nem cserelem"),
        checks=[holds_picture("kep.svg"), same_inode("kep.svg", 1), mode("kep.svg", 0o640),
                attributes_kept("kep.svg", "user.korok", ACCESS_ACL)]),
    "owner-not-kept-written-in-place": Case(
        b"g/kep.svg", in_group_folder, root=True, member_of=100,
        checks=[holds_picture("g/kep.svg"), same_inode("g/kep.svg", 1),
                owner("g/kep.svg", 1234, 100), mode("g/kep.svg", 0o660)]),
    "file-size-limit-leaves-a-hard-linked-file-whole": Case(
        b"a.svg", root_setup(many_points(20000), hard_linked), limit=100 * 1024, status=1,
        stderr=write_error(b"a.svg", b"File too large"), checks=[untouched("a.svg", "b.svg")]),
    "append-only-folder-written-in-place": Case(
        b"ao/kep.svg", root_setup(lambda d: sub(d, "ao"), lambda d: put(d, "ao/kep.svg"),
                                  append_only("ao")),
        root=True, teardown=not_append_only("ao"),
        checks=[holds_picture("ao/kep.svg"), same_inode("ao/kep.svg", 1)]),
    "append-only-folder-takes-a-new-file": Case(
        b"ao/new.svg", append_only("ao"), root=True, teardown=not_append_only("ao"),
        new={"ao/new.svg"}, checks=[holds_picture("ao/new.svg")]),
    "append-only-folder-without-unnamed-files-refused-leaving-nothing": Case(
        b"ao/new.svg", append_only("ao"), root=True, teardown=not_append_only("ao"),
        injected=lambda d: ["-e", "trace=openat", "-e", "inject=openat:error=EOPNOTSUPP:when=1",
                            "-P", os.path.join(d, "ao")], status=1,
        stderr=write_error(b"ao/new.svg", b"Operation not permitted (a mappaba csak hozzafuzni "
                           b"lehet, es a fajlrendszere nem ad nev nelkuli fajlt)")),
    # A folder that takes no new file: the file in it, which the user may write, is
    # written in place, as a redirection writes it.
    "folder-without-write-right-writes-the-file-in-place": Case(
        b"ro/kep.svg", root_setup(lambda d: sub(d, "ro"), lambda d: put(d, "ro/kep.svg"),
                                  lambda d: os.chmod(os.path.join(d, "ro"), 0o555)),
        unprivileged=True, checks=[holds_picture("ro/kep.svg"), same_inode("ro/kep.svg", 1),
                                   mode("ro/kep.svg", 0o644)]),
    "another-users-folder-writes-the-users-file-in-place": Case(
        b"theirs/kep.svg", root_setup(lambda d: sub(d, "theirs"), lambda d: put(d, "theirs/kep.svg")),
        root=True, unprivileged=True, then=lambda d: os.chown(os.path.join(d, "theirs"), 0, 0),
        checks=[holds_picture("theirs/kep.svg"), same_inode("theirs/kep.svg", 1),
                owner("theirs/kep.svg", NOBODY, NOBODY)]),
    "immutable-folder-writes-the-file-in-place": Case(
        b"imm/kep.svg", root_setup(lambda d: sub(d, "imm"), lambda d: put(d, "imm/kep.svg"),
                                   file_flag("imm", "+i")),
        root=True, teardown=file_flag("imm", "-i"),
        checks=[holds_picture("imm/kep.svg"), same_inode("imm/kep.svg", 1)]),
    # The flags that can be seen without opening the file are kept.
    "no-dump-and-no-access-time-flags-kept-by-the-replacing-file": Case(
        b"kep.svg", root_setup(lambda d: put(d, "kep.svg", mode=0o640), file_flag("kep.svg", "+dA")),
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640),
                has_flag("kep.svg", FS_NODUMP_FL), has_flag("kep.svg", FS_NOATIME_FL),
                not_opened], unopened=("kep.svg",)),
    # What a write takes from a file, a replaced file loses too: its set-ID bits, unless
    # the writer may keep them (root), and its capabilities always.
    "own-set-id-file-loses-its-set-id-bits": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o755), unprivileged=True,
        then=lambda d: os.chmod(os.path.join(d, "kep.svg"), 0o6755),
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o755)]),
    # Root of a user namespace is not root to the kernel's write: CAP_FSETID counts only in
    # the machine's own namespace.
    "own-set-id-file-loses-its-set-id-bits-in-a-user-namespace": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o755), unprivileged=True,
        user_namespace=True, then=lambda d: os.chmod(os.path.join(d, "kep.svg"), 0o6755),
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o755)]),
    "root-keeps-set-id-bits-drops-capabilities": Case(
        b"kep.svg", with_capability, root=True,
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o6755),
                lacks_attribute("kep.svg", CAPABILITY)]),
    # A sandbox that refuses the newer calls with EPERM, as if they were not there: each
    # has its older way.
    "openat2-refused-with-eperm-walks-by-openat": Case(
        b"sub/kep.svg", root_setup(sub, lambda d: put(d, "sub/kep.svg")),
        injected=["-e", "trace=openat2", "-e", "inject=openat2:error=EPERM"],
        checks=[holds_picture("sub/kep.svg"), renamed("sub/kep.svg")]),
    "faccessat2-refused-with-eperm-asks-the-older-call": Case(
        b"kep.svg", lambda d: put(d, "kep.svg"),
        injected=["-e", "trace=faccessat2", "-e", "inject=faccessat2:error=EPERM"],
        checks=[holds_picture("kep.svg"), renamed("kep.svg")]),
    "faccessat2-refused-with-eperm-still-refuses-a-read-only-file": Case(
        b"ro.svg", lambda d: put(d, "ro.svg", mode=0o444), unprivileged=True,
        injected=["-e", "trace=faccessat2", "-e", "inject=faccessat2:error=EPERM"],
        status=1, stderr=write_error(b"ro.svg", b"Permission denied"),
        checks=[untouched("ro.svg")]),
    "unnamed-file-refused-with-eperm-falls-back-to-a-hidden-name": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o640),
        injected=lambda d: ["-P", d, "-e", "trace=openat,renameat,renameat2,linkat", "-e",
                            "inject=openat:error=EPERM:when=1"],
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640),
                fallback_used("kep.svg")]),
    "linkat-refused-with-eperm-falls-back-to-a-hidden-name": Case(
        b"kep.svg", lambda d: put(d, "kep.svg", mode=0o640),
        injected=["-e", "trace=openat,renameat,renameat2,linkat", "-e",
                  "inject=linkat:error=EPERM"],
        checks=[holds_picture("kep.svg"), renamed("kep.svg"), mode("kep.svg", 0o640)]),
    "linkat-refused-with-eperm-makes-a-new-file-by-a-hidden-name": Case(
        b"new.svg", new={"new.svg"},
        injected=["-e", "trace=openat,renameat,renameat2,linkat", "-e",
                  "inject=linkat:error=EPERM"],
        checks=[holds_picture("new.svg"), mode("new.svg", 0o644)]),
    "renameat2-refused-with-eperm-links-the-hidden-name-where-a-dangling-link-leads": Case(
        b"l", lambda d: link(d, "l", "made.svg"), new={"made.svg"},
        injected=lambda d: ["-P", d, "-e", "trace=openat,renameat,renameat2,linkat",
                            "-e", "inject=openat:error=EOPNOTSUPP:when=1",
                            "-e", "inject=renameat2:error=EPERM"],
        checks=[still_link("l", "made.svg"), holds_picture("made.svg"), mode("made.svg", 0o644)]),
    # There linkat, which takes the refused call's place, finds the name taken meanwhile
    # (strace says EEXIST): refused as the newer call refuses it, nothing left behind.
    "renameat2-refused-with-eperm-and-the-name-taken-meanwhile-refused": Case(
        b"l", lambda d: link(d, "l", "made.svg"),
        injected=lambda d: ["-P", d, "-e", "trace=openat,renameat,renameat2,linkat",
                            "-e", "inject=openat:error=EOPNOTSUPP:when=1",
                            "-e", "inject=renameat2:error=EPERM",
                            "-e", "inject=linkat:error=EEXIST"],
        status=1, stderr=write_error(b"l", b"File exists (ahova a link vezet, ott kozben mas "
                                     b"keletkezett; nem irok bele)"),
        checks=[still_link("l", "made.svg")]),
    "name-with-an-arabic-letter-mark-shown-escaped": Case(
        b"d\xd8\x9c", lambda d: sub(d, "d\u061c"), status=1,
        stderr=write_error(b"d\\xd8\\x9c", b"Is a directory")),
})


# A write that takes none of the picture's bytes (strace makes the first write return 0)
# sets no errno: whatever the target, the run fails with a write error of its own (EIO),
# never with a stale errno nor as a success, and leaves the target as it was (a file
# written in place has its room reserved first, so nothing of it is truncated).
NOTHING_WRITTEN = ["-e", "trace=write", "-e", "inject=write:retval=0:when=1"]
EIO_TEXT = b"Input/output error"


def runtime_writes(program):
    """Whether the program's runtime makes writes of its own before the picture's, so that
    the first write is not the picture's: a sanitizer's check of an object's vtable writes
    the vtable to a pipe of its own, to learn whether it can be read."""
    with tempfile.TemporaryDirectory(prefix="korok_strace_") as folder:
        inputs(folder)
        log = os.path.join(folder, "log")
        subprocess.run(trace_prefix(log)[:-2] + ["-e", "trace=write", program, "p.txt", "k.txt"],
                       cwd=folder, capture_output=True, timeout=600)
        calls = traced_calls(log)
        return not calls or not calls[0].startswith("write(1, ")


def nothing_written(target, setup=None, checks=(), stderr=None, fifo=None):
    return Case(target, setup, status=1, stderr=stderr or write_error(target, EIO_TEXT),
                injected=NOTHING_WRITTEN, fifo=fifo, checks=[nothing_on_stdout, *checks])


def fifo_got_nothing(f):
    return [] if f.fifo_got == [b""] else ["the FIFO's reader got %r" % f.fifo_got]


CASES.update({
    "write-taking-nothing-fails-on-standard-output": nothing_written(
        b"-", stderr=error_line(b"Nem sikerult a kimenet irasa: " + EIO_TEXT)),
    "write-taking-nothing-leaves-no-new-file": nothing_written(b"kep.svg"),
    "write-taking-nothing-leaves-a-replaced-file-as-it-was": nothing_written(
        b"kep.svg", lambda d: put(d, "kep.svg"), [untouched("kep.svg")]),
    "write-taking-nothing-leaves-a-file-written-in-place-as-it-was": nothing_written(
        b"a.svg", hard_linked, [untouched("a.svg", "b.svg")]),
    "write-taking-nothing-fails-on-a-fifo": nothing_written(
        b"fifo", lambda d: os.mkfifo(os.path.join(d, "fifo")), [fifo_got_nothing], fifo="fifo"),
    "write-taking-nothing-fails-through-proc-self-fd": nothing_written(b"/proc/self/fd/1"),
})


IN_OPEN = 0x20
EVENT = struct.Struct("iIII")  # struct inotify_event without its name


class OpenWatch:
    """Tells which of the named files were opened while it watched, by inotify."""

    def __init__(self, folder, names):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        self.names = {}
        for name in names:
            wd = libc.inotify_add_watch(self.fd, os.fsencode(os.path.join(folder, name)),
                                        IN_OPEN)
            if wd < 0:
                raise OSError(ctypes.get_errno(), "inotify_add_watch " + name)
            self.names[wd] = name

    def opened(self):
        found = set()
        try:
            while True:
                try:
                    data = os.read(self.fd, 65536)
                except BlockingIOError:
                    return found
                at = 0
                while at < len(data):
                    wd, mask, _, length = EVENT.unpack_from(data, at)
                    at += EVENT.size + length
                    if mask & IN_OPEN:
                        found.add(self.names[wd])
        finally:
            os.close(self.fd)


def trace_prefix(log):
    """The command prefix that logs the program's opens, renames and syncs, of every
    thread, to log. A sanitizer build's leak check cannot run under ptrace, so it is left
    out of the traced run alone."""
    options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return ["strace", "-f", "-qq", "-o", log, "-E", "ASAN_OPTIONS=" + options, "-e",
            "trace=open,openat,openat2,rename,renameat,renameat2,fsync"]


def without_unnamed_files(log, folder):
    """The command prefix that runs the program under strace as on a file system without
    unnamed files: of the calls that name the folder itself, the first openat (the folder
    and the old target's handle are opened by openat2) asks for the unnamed file, and
    fails with EOPNOTSUPP. The check fallback_used tells that it was that call."""
    return trace_prefix(log)[:-2] + ["-P", folder, "-e", "trace=openat,renameat,renameat2,linkat",
                                     "-e", "inject=openat:error=EOPNOTSUPP:when=1"]


def traced_calls(log):
    """The calls in the log, without strace's leading thread ids and the padding before
    a result."""
    with open(log) as f:
        return [re.sub(r"\)\s+= ", ") = ", re.sub(r"^\d+\s+", "", line.rstrip("\n")))
                for line in f]


def can_trace(program):
    with tempfile.TemporaryDirectory(prefix="korok_strace_") as folder:
        try:
            return subprocess.run(trace_prefix(os.path.join(folder, "log"))
                                  + [program, "--version"], capture_output=True,
                                  timeout=60).returncode == 0
        except OSError:
            return False


def demote(group=None):
    """The command prefix that runs a program as the unprivileged user, in the group too
    where one is given."""
    return ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY] + (
        ["--groups=%d" % group] if group is not None else ["--clear-groups"])


# Every signal whose default action ends a program and that a shell's user sends, set to its
# default in the program's process, but SIGXFSZ, which a size limit sends and which the
# program takes as a write error (the case file-size-limit-is-a-write-error).
ENDING_SIGNALS = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT,
                  signal.SIGPIPE, signal.SIGALRM, signal.SIGUSR1, signal.SIGUSR2,
                  signal.SIGXCPU, signal.SIGVTALRM, signal.SIGPROF]


def start(command, folder, umask=0o022, ignore=(), limit=None, closed=()):
    """Starts command in folder with the given umask and file size limit, the ending
    signals at their default but for those in ignore, and the standard descriptors in
    closed closed."""
    def child():
        for fd in closed:
            os.close(fd)
        os.umask(umask)
        for s in ENDING_SIGNALS + [signal.SIGXFSZ]:
            signal.signal(s, signal.SIG_IGN if s in ignore else signal.SIG_DFL)
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, preexec_fn=child)


def inputs(folder):
    put(folder, "p.txt", P_TXT)
    put(folder, "k.txt", K_TXT)


def points_from_a_fifo(folder):
    """The points' file made a FIFO, so that the program waits on reading it while a case
    changes what it will write to."""
    os.unlink(os.path.join(folder, "p.txt"))
    os.mkfifo(os.path.join(folder, "p.txt"))


def reference_picture(program, folder):
    result = subprocess.run([program, "p.txt", "k.txt"], cwd=folder, capture_output=True,
                            timeout=600)
    if result.returncode != 0:
        raise RuntimeError("the picture on standard output failed: %r" % result.stderr)
    return result.stdout


def run_case(program, name, case):
    needs = ("root" if case.root and not ROOT else
             "setpriv" if case.unprivileged and ROOT and not can_demote(program) else
             "a user namespace (unshare -r)" if case.user_namespace
             and not can_unshare_user(program, case.unprivileged) else
             "setpriv" if case.member_of is not None and not (ROOT and can_demote(program)) else
             "strace" if (case.traced or case.no_unnamed_files or case.injected)
             and not can_trace(program) else
             "a build whose runtime makes no writes of its own (a sanitizer's do)"
             if case.injected is NOTHING_WRITTEN and runtime_writes(program) else None)
    if needs:
        print("%s: skipped, needs %s" % (name, needs))
        return None
    with tempfile.TemporaryDirectory(prefix="korok_kimenet_") as folder, \
            tempfile.TemporaryDirectory(prefix="korok_strace_") as log_folder:
        try:
            inputs(folder)
            if case.setup:
                try:
                    case.setup(folder)
                except Unsupported as reason:
                    print("%s: skipped, %s" % (name, reason))
                    return None
            picture = reference_picture(program, folder)
            prefix = []
            if case.unprivileged and ROOT:
                os.chmod(folder, 0o755)
                for top, dirs, files in os.walk(folder):
                    for entry in [top] + [os.path.join(top, n) for n in dirs + files]:
                        os.lchown(entry, NOBODY, NOBODY)
                prefix = demote()
            if case.member_of is not None:
                os.chmod(folder, 0o755)
                prefix = demote(case.member_of)
            if case.user_namespace:
                prefix = prefix + UNSHARE_USER
            if case.then:
                case.then(folder)
            traced = case.traced or case.no_unnamed_files or case.injected
            if traced:
                log = os.path.join(log_folder, "calls")
                prefix = (without_unnamed_files(log, folder) if case.no_unnamed_files
                          else trace_prefix(log)[:-2] + injected(case, folder) if case.injected
                          else trace_prefix(log)) + prefix
            before = snapshot(folder)
            attributes = {}
            if os.path.exists(os.path.join(folder, "kep.svg")):
                path = os.path.join(folder, "kep.svg")
                attributes = {a: os.getxattr(path, a) for a in os.listxattr(path)}
            watch = OpenWatch(folder, case.unopened)

            reader = FifoReader(os.path.join(folder, case.fifo)) if case.fifo else None
            args = case.args or [b"-o", case.target, b"p.txt", b"k.txt"]
            process = start(prefix + [program] + args, folder, case.umask, limit=case.limit,
                            closed=case.closed)
            out, err = process.communicate(timeout=600)
            opened = watch.opened()
            fifo_got = reader.finish() if reader else []
            result = subprocess.CompletedProcess(args, process.returncode, out, err)

            failures = []
            if result.returncode != case.status:
                failures.append("exit status %d, expected %d" % (result.returncode, case.status))
            if hasattr(case.stderr, "fullmatch"):
                if not case.stderr.fullmatch(result.stderr):
                    failures.append("standard error: %r" % result.stderr)
            elif result.stderr != case.stderr:
                failures.append("standard error %r, expected %r" % (result.stderr, case.stderr))
            left = listing(folder)
            expected = set(before) | case.new
            if left != expected:
                failures.append("the folder holds %r, expected %r" % (sorted(left), sorted(expected)))
            else:
                calls = traced_calls(log) if traced else []
                facts = Facts(folder, before, picture, result, fifo_got, opened, calls)
                facts.before_attributes = attributes

                for check in case.checks:
                    failures += check(facts)
        finally:
            if case.teardown:
                case.teardown(folder)
        return failures


def injected(case, folder):
    """The strace options of the case, which may depend on its folder."""
    return case.injected(folder) if callable(case.injected) else case.injected


UNSHARE_USER = ["unshare", "-r"]


def can_unshare_user(program, unprivileged):
    """Whether the program runs as root of a user namespace of its own, as the unprivileged
    user where unprivileged says so and the test runs as root."""
    prefix = (demote() if unprivileged and ROOT else []) + UNSHARE_USER
    try:
        return subprocess.run(prefix + [program, "--version"], capture_output=True,
                              timeout=60).returncode == 0
    except OSError:
        return False


def can_demote(program):
    try:
        return subprocess.run(demote() + [program, "--version"], capture_output=True,
                              timeout=60).returncode == 0
    except OSError:
        return False


# The target swapped for a link to another file while the program is held in its reading:
# its points come from a FIFO that the test writes in two halves, swapping between them.

OTHER = b"another file, which the picture must never reach\n"
FIRST_HALF, SECOND_HALF = P_TXT[:8], P_TXT[8:]


def swap_for_link(folder, name):
    """What stands at name becomes a symbolic link to other.txt, in one rename."""
    os.symlink("other.txt", os.path.join(folder, "swap"))
    os.rename(os.path.join(folder, "swap"), os.path.join(folder, name))


def swapped_case(target, setup, expect):
    """setup(folder) lays the target; expect(folder, picture, fifo_got) returns failures."""
    def run(program):
        with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
            inputs(folder)
            picture = reference_picture(program, folder)
            points_from_a_fifo(folder)
            put(folder, "other.txt", OTHER)
            fifo_got = []
            setup(folder, fifo_got)
            process = start([program, "-o", target, "p.txt", "k.txt"], folder)
            # Opening the FIFO waits for the program to open it: it has decided on its
            # target by then, and waits for the points.
            with open(os.path.join(folder, "p.txt"), "wb") as points:
                points.write(FIRST_HALF)
                points.flush()
                swap_for_link(folder, target)
                points.write(SECOND_HALF)
            out, err = process.communicate(timeout=600)
            failures = [] if process.returncode == 0 and not err else [
                "status %d, standard error %r" % (process.returncode, err)]
            with open(os.path.join(folder, "other.txt"), "rb") as f:
                if f.read() != OTHER:
                    failures.append("other.txt was written")
            return failures + expect(folder, picture, fifo_got)
    return run


def regular_holds(name):
    def expect(folder, picture, fifo_got):
        path = os.path.join(folder, name)
        if os.path.islink(path) or open(path, "rb").read() != picture:
            return ["%s is not a regular file holding the picture" % name]
        return []
    return expect


def lay_file(folder, fifo_got):
    put(folder, "kep.svg")


def lay_linked(folder, fifo_got):
    put(folder, "h1")
    os.link(os.path.join(folder, "h1"), os.path.join(folder, "h2"))


def in_place_kept(folder, picture, fifo_got):
    failures = regular_holds("h2")(folder, picture, fifo_got)
    if os.readlink(os.path.join(folder, "h1")) != "other.txt":
        failures.append("h1 is no longer the link the test put there")
    return failures


def lay_fifo(folder, fifo_got):
    """A FIFO target with a reader that collects what comes, until the run is over
    (fifo_got_picture lets go)."""
    path = os.path.join(folder, "fifo")
    os.mkfifo(path)
    fifo_got.append(FifoReader(path))


def fifo_got_picture(folder, picture, fifo_got):
    got = fifo_got[0].finish()
    return [] if got == [picture] else ["the FIFO's reader got %r" % [len(b) for b in got]]


def lay_nothing(folder, fifo_got):
    pass


def planted_where_the_link_leads(make):
    """The user's own link mine.svg leads to pub/new.svg, where nothing stands, in a sticky
    folder; while the program reads its points (from a FIFO), another user makes there
    what make(path) makes, with mode 666. The program, which found nothing there, neither
    writes into it nor waits on it, and says so; what was made stays as it is."""
    def run(program):
        if not ROOT:
            print("skipped, needs root")
            return None
        with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
            inputs(folder)
            picture = reference_picture(program, folder)
            points_from_a_fifo(folder)
            sticky(folder)
            link(folder, "mine.svg", "pub/new.svg")
            planted_path = os.path.join(folder, "pub", "new.svg")
            process = start([program, "-o", "mine.svg", "p.txt", "k.txt"], folder)
            with open(os.path.join(folder, "p.txt"), "wb") as points:
                points.write(FIRST_HALF)
                points.flush()
                make(planted_path)
                os.chmod(planted_path, 0o666)
                os.lchown(planted_path, NOBODY, NOBODY)
                points.write(SECOND_HALF)
            try:
                out, err = process.communicate(timeout=60)
            except subprocess.TimeoutExpired:
                process.kill()
                process.communicate()
                return ["the run waited on what another user made where the link leads"]
            failures = []
            expected = write_error(b"mine.svg", b"File exists (ahova a link vezet, ott kozben "
                                   b"mas keletkezett; nem irok bele)")
            if process.returncode != 1 or not expected.fullmatch(err):
                failures.append("status %d, standard error %r" % (process.returncode, err))
            st = os.lstat(planted_path)
            if st.st_uid != NOBODY or (stat.S_ISREG(st.st_mode) and st.st_size != 0):
                failures.append("pub/new.svg was written or replaced")
            if listing(folder) != {"p.txt", "k.txt", "mine.svg", "pub", "pub/new.svg"}:
                failures.append("the folder holds %r" % sorted(listing(folder)))
            return failures
    return run


def fifo_put_at_an_in_place_target(program):
    """ro/kep.svg, the user's own in a folder that the user may not write (mode 555), is
    to be written in place; while the program (as that user) reads its points from a FIFO,
    a FIFO with no reader is put at the name. The program never waits on it: the file it
    decided on is no longer there, and it says so; the FIFO stays as it is."""
    if not ROOT or not can_demote(program):
        print("skipped, needs %s" % ("root" if not ROOT else "setpriv"))
        return None
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        picture = reference_picture(program, folder)
        points_from_a_fifo(folder)
        sub(folder, "ro")
        put(folder, "ro/kep.svg")
        os.chmod(folder, 0o755)
        for name in ["ro", "ro/kep.svg"]:
            os.lchown(os.path.join(folder, name), NOBODY, NOBODY)
        os.chmod(os.path.join(folder, "ro"), 0o555)
        target = os.path.join(folder, "ro", "kep.svg")
        process = start(demote() + [program, "-o", "ro/kep.svg", "p.txt", "k.txt"], folder)
        with open(os.path.join(folder, "p.txt"), "wb") as points:
            points.write(FIRST_HALF)
            points.flush()
            os.mkfifo(target + ".new", 0o666)
            os.chmod(target + ".new", 0o666)
            os.rename(target + ".new", target)
            points.write(SECOND_HALF)
        try:
            out, err = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return ["the run waited on the FIFO put at the name"]
        failures = []
        if process.returncode != 1 or not write_error(b"ro/kep.svg", b"Stale file handle"
                                                      ).fullmatch(err):
            failures.append("status %d, standard error %r" % (process.returncode, err))
        if not stat.S_ISFIFO(os.lstat(target).st_mode):
            failures.append("ro/kep.svg is no longer the FIFO put there")
        if out or listing(folder) != {"p.txt", "k.txt", "ro", "ro/kep.svg"}:
            failures.append("the folder holds %r" % sorted(listing(folder)))
        return failures


def emptied_by_the_shell(program):
    """korok-rajz p.txt k.txt > p.txt: the shell has emptied the points file, which is
    standard output, before the program starts. Nothing is left to lose, so the program
    draws the empty points, as the same run on an empty points file of that name in
    another folder does."""
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        sub(folder, "ref")
        put(folder, "ref/p.txt", b"")
        put(folder, "ref/k.txt", K_TXT)
        result = subprocess.run([program, "p.txt", "k.txt"], cwd=os.path.join(folder, "ref"),
                                capture_output=True, timeout=600)
        expected = result.stdout
        result = subprocess.run(["sh", "-c", '"$PROGRAM" p.txt k.txt > p.txt'], cwd=folder,
                                capture_output=True, timeout=600,
                                env=dict(os.environ, PROGRAM=program))
        failures = []
        if result.returncode != 0 or result.stderr:
            failures.append("status %d, standard error %r" % (result.returncode, result.stderr))
        with open(os.path.join(folder, "p.txt"), "rb") as f:
            if not expected or f.read() != expected:
                failures.append("p.txt does not hold the picture of the empty points")
        return failures


# The lock of a file written in place: the test holds it, the run waits for it.

LOCK_WAIT = (b"korok-rajz: a(z) a.svg fajl: egy masik folyamat zarolja (flock); varok, amig "
             b"feloldja, hogy helyben irhassam\n")


def waits_for_lock(program):
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        picture = reference_picture(program, folder)
        put(folder, "a.svg")
        os.link(os.path.join(folder, "a.svg"), os.path.join(folder, "b.svg"))
        inode = os.stat(os.path.join(folder, "a.svg")).st_ino
        with open(os.path.join(folder, "b.svg"), "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            process = start([program, "-o", "a.svg", "p.txt", "k.txt"], folder)
            waiting = False
            while process.poll() is None and not waiting:
                waiting = blocked_on_flock(process.pid, inode)
            # Said before it waits: the line is there while the lock is still held (a
            # program that says nothing is given a minute).
            said = process.stderr.readline() if waiting and select.select(
                [process.stderr], [], [], 60)[0] else b""
            content = open(os.path.join(folder, "a.svg"), "rb").read()
            fcntl.flock(held, fcntl.LOCK_UN)
        out, err = process.communicate(timeout=600)
        failures = []
        if not waiting:
            failures.append("the run did not wait for the lock")
        if said != LOCK_WAIT:
            failures.append("while it waited, standard error said %r" % said)
        if content != OLD:
            failures.append("a.svg was written while the lock was held")
        if process.returncode != 0 or err:
            failures.append("status %d, standard error %r" % (process.returncode, err))
        if open(os.path.join(folder, "b.svg"), "rb").read() != picture:
            failures.append("b.svg does not hold the picture")
        return failures


def waits_for_the_lease(program):
    """a.svg, of two names, under the test's read lease: the program's open for writing,
    which never waits on a FIFO put at the name, still waits for the lease, as a
    redirection's open does (the test is told that it breaks), and then writes the file in
    place."""
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        picture = reference_picture(program, folder)
        put(folder, "a.svg")
        os.link(os.path.join(folder, "a.svg"), os.path.join(folder, "b.svg"))
        broken = threading.Event()
        old_handler = signal.signal(signal.SIGIO, lambda *_: broken.set())
        held = os.open(os.path.join(folder, "a.svg"), os.O_RDONLY)
        try:
            fcntl.fcntl(held, fcntl.F_SETLEASE, fcntl.F_RDLCK)
            process = start([program, "-o", "a.svg", "p.txt", "k.txt"], folder)
            deadline = time.monotonic() + 60
            while not broken.is_set() and process.poll() is None and time.monotonic() < deadline:
                time.sleep(0.01)
            content = open(os.path.join(folder, "b.svg"), "rb").read()
            fcntl.fcntl(held, fcntl.F_SETLEASE, fcntl.F_UNLCK)
        finally:
            os.close(held)
            signal.signal(signal.SIGIO, old_handler)
        out, err = process.communicate(timeout=600)
        failures = [] if broken.is_set() else ["the lease was never broken"]
        if content != OLD:
            failures.append("a.svg was written while the lease was held")
        if process.returncode != 0 or err:
            failures.append("status %d, standard error %r" % (process.returncode, err))
        if open(os.path.join(folder, "b.svg"), "rb").read() != picture:
            failures.append("b.svg does not hold the picture")
        return failures


def blocked_on_flock(pid, inode):
    """Whether /proc/locks lists pid as waiting for a FLOCK on the inode: a waiter's line
    has '->' after its number."""
    with open("/proc/locks") as f:
        for line in f:
            fields = line.split()
            if len(fields) > 5 and fields[1] == "->" and fields[2] == "FLOCK" \
                    and fields[5] == str(pid) and fields[6].endswith(":%d" % inode):
                return True
    return False


# Links that stand for an open file (/proc/self/fd/N, /dev/stdout, /dev/fd/N) reach that
# file and write where its descriptor writes, as a shell's script shows.

# What the system's /dev holds for open files, as links in a case's own folder.
DEV_LINKS = {"stdin": "/proc/self/fd/0", "stdout": "/proc/self/fd/1",
             "stderr": "/proc/self/fd/2", "fd": "/proc/self/fd"}


def shell_case(script, expected, status=0, stderr=b"", without_openat2=False, nul=False,
               own_dev_null=False):
    """Runs the script by sh in a scratch folder with the inputs, the program as $PROGRAM;
    expected(picture) gives the files that the folder must then hold beside the inputs,
    each with its content. without_openat2 runs it under strace as where a sandbox refuses
    openat2 (ENOSYS). With nul, the folder holds `nul`, a null device made there (as root),
    which the script uses in place of the machine's own /dev/null and which must still be
    that device afterwards. The folder holds dev/ too, with the links that the system's
    /dev has for open files (dev/stdout, dev/fd/N), which the scripts name. With
    own_dev_null, the script runs in a mount namespace of its own with `nul` mounted over
    /dev/null, so that the null device that the program opens for a closed standard
    descriptor is the case's own too."""
    def run(program):
        if without_openat2 and not can_trace(program):
            print("skipped, needs strace")
            return None
        if nul and os.geteuid() != 0:
            print("skipped, needs root")
            return None
        with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder, \
                tempfile.TemporaryDirectory(prefix="korok_kiiras_log_") as log_folder:
            inputs(folder)
            picture = reference_picture(program, folder)
            # The links of the system's /dev that stand for open files, made here, so that
            # the program never writes where the machine's own /dev is.
            os.mkdir(os.path.join(folder, "dev"))
            for name, target in DEV_LINKS.items():
                os.symlink(target, os.path.join(folder, "dev", name))
            nul_path = os.path.join(folder, "nul")
            if nul:
                os.mknod(nul_path, stat.S_IFCHR | 0o666, os.makedev(1, 3))
            prefix = trace_prefix(os.path.join(log_folder, "calls"))[:-2] + [
                "-e", "trace=openat2", "-e", "inject=openat2:error=ENOSYS"] if without_openat2 else []
            command = ["sh", "-c", script]
            if own_dev_null:
                command = ["unshare", "-m", "sh", "-c",
                           "mount --bind nul /dev/null || exit 77; " + script]
            result = subprocess.run(prefix + command, cwd=folder,
                                    capture_output=True, timeout=600,
                                    env=dict(os.environ, PROGRAM=program))
            if own_dev_null and result.returncode == SKIP:
                print("skipped, cannot mount in a mount namespace: %r" % result.stderr)
                return None
            failures = []
            if result.returncode != status:
                failures.append("status %d, expected %d" % (result.returncode, status))
            if not (stderr.fullmatch(result.stderr) if hasattr(stderr, "fullmatch")
                    else result.stderr == stderr):
                failures.append("standard error %r" % result.stderr)
            files = expected(picture)
            if sorted(os.listdir(os.path.join(folder, "dev"))) != sorted(DEV_LINKS) or any(
                    os.readlink(os.path.join(folder, "dev", n)) != t for n, t in DEV_LINKS.items()):
                failures.append("the links in dev/ were changed")
            if nul:
                if not stat.S_ISCHR(os.lstat(nul_path).st_mode) or \
                        os.lstat(nul_path).st_rdev != os.makedev(1, 3):
                    failures.append("nul is no longer the null device")
                files = dict(files)
                files["nul"] = b""
            dev = {"dev"} | {"dev/" + name for name in DEV_LINKS}
            if listing(folder) != {"p.txt", "k.txt"} | dev | set(files):
                failures.append("the folder holds %r" % sorted(listing(folder)))
                return failures
            for name, content in files.items():
                got = open(os.path.join(folder, name), "rb").read()
                if got != content:
                    failures.append("%s holds %d bytes, expected %d" % (name, len(got),
                                                                          len(content)))
            return failures
    return run


def another_process_fd(program):
    """/proc/PID/fd/N of the test's own descriptor: the program cannot write where that
    descriptor writes, so it opens the file as a redirection opens it, and writes it in
    place, truncated."""
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        picture = reference_picture(program, folder)
        path = os.path.join(folder, "held")
        fd = os.open(path, os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            os.write(fd, OLD * 1000)
            inode = os.fstat(fd).st_ino
            result = subprocess.run([program, "-o", "/proc/%d/fd/%d" % (os.getpid(), fd),
                                     "p.txt", "k.txt"], cwd=folder, capture_output=True,
                                    timeout=600)
        finally:
            os.close(fd)
        failures = []
        if result.returncode != 0 or result.stderr:
            failures.append("status %d, standard error %r" % (result.returncode, result.stderr))
        if open(path, "rb").read() != picture or os.stat(path).st_ino != inode:
            failures.append("held is not the same file holding the picture")
        if listing(folder) != {"p.txt", "k.txt", "held"}:
            failures.append("the folder holds %r" % sorted(listing(folder)))
        return failures


def rights_changed_meanwhile(program):
    """kep.svg made private and given to another user while the program reads its points
    (from a FIFO): the picture that replaces it has the new mode and owner."""
    if not ROOT:
        print("skipped, needs root")
        return None
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        picture = reference_picture(program, folder)
        points_from_a_fifo(folder)
        put(folder, "kep.svg", mode=0o644)
        path = os.path.join(folder, "kep.svg")
        process = start([program, "-o", "kep.svg", "p.txt", "k.txt"], folder)
        with open(os.path.join(folder, "p.txt"), "wb") as points:
            points.write(FIRST_HALF)
            points.flush()
            os.chmod(path, 0o600)
            os.chown(path, NOBODY, NOBODY)
            points.write(SECOND_HALF)
        out, err = process.communicate(timeout=600)
        failures = [] if process.returncode == 0 and not err else [
            "status %d, standard error %r" % (process.returncode, err)]
        st = os.stat(path)
        if (stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid) != (0o600, NOBODY, NOBODY):
            failures.append("kep.svg has mode %o and owner %d:%d, expected 600 and %d:%d"
                            % (stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid, NOBODY, NOBODY))
        if open(path, "rb").read() != picture:
            failures.append("kep.svg does not hold the picture")
        return failures


# How long a watch for a state of the run rests between its looks, sparing the processor
# for the tests beside it.
POLL_REST = 0.0002


def traced_program(process, program):
    """The pid of the program that strace, started as process, runs (strace starts other
    children of its own first, to learn what the kernel offers)."""
    while process.poll() is None:
        for task in os.listdir("/proc/%d/task" % process.pid):
            with open("/proc/%d/task/%s/children" % (process.pid, task)) as f:
                for child in f.read().split():
                    try:
                        if os.readlink("/proc/%s/exe" % child) == os.path.realpath(program):
                            return int(child)
                    except OSError:
                        pass
        time.sleep(POLL_REST)
    return None


def holds_open(pid, path):
    """Whether the process has a descriptor on path."""
    fds = "/proc/%d/fd" % pid
    for fd in os.listdir(fds):
        try:
            if os.readlink(os.path.join(fds, fd)) == path:
                return True
        except OSError:
            pass
    return False


def device_swapped(program):
    """The null device swapped for a regular file of 13,700 bytes between the program's
    look at it (its handle, held there by strace) and its open for writing: what was opened
    is looked at again, and the file is replaced whole by the picture."""
    if not ROOT or not can_trace(program):
        print("skipped, needs %s" % ("root" if not ROOT else "strace"))
        return None
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder, \
            tempfile.TemporaryDirectory(prefix="korok_strace_") as log_folder:
        inputs(folder)
        picture = reference_picture(program, folder)
        path = os.path.join(folder, "nul")
        os.mknod(path, stat.S_IFCHR | 0o666, os.makedev(1, 3))
        # The second openat2 opens the handle; the first, the folder.
        command = trace_prefix(os.path.join(log_folder, "calls"))[:-2] + [
            "-e", "trace=openat2", "-e", "inject=openat2:delay_exit=1000000:when=2",
            program, "-o", "nul", "p.txt", "k.txt"]
        process = start(command, folder)
        pid = traced_program(process, program)
        seen = False
        while pid is not None and process.poll() is None and not seen:
            seen = holds_open(pid, path)
        put(folder, "nul.new", b"x" * 13700)
        os.rename(os.path.join(folder, "nul.new"), path)
        out, err = process.communicate(timeout=600)
        failures = [] if process.returncode == 0 and not err else [
            "status %d, standard error %r" % (process.returncode, err)]
        if not seen:
            failures.append("the program's handle on the device was never seen")
        st = os.lstat(path)
        if not stat.S_ISREG(st.st_mode) or open(path, "rb").read() != picture:
            failures.append("nul is not a regular file holding exactly the picture")
        return failures


def fifo_swapped_before_the_open(program):
    """pub/a.svg, a file of three names of the user's own in a sticky folder, is to be
    written in place (it still has two names when the name is taken); between the program's look at it (its handle, held there by strace)
    and its open for writing, another user's FIFO, with no reader, takes its name. The open
    does not wait on it: what was opened is looked at again, and the FIFO is refused as the
    protections refuse it, untouched."""
    if not ROOT or not can_trace(program):
        print("skipped, needs %s" % ("root" if not ROOT else "strace"))
        return None
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder, \
            tempfile.TemporaryDirectory(prefix="korok_strace_") as log_folder:
        inputs(folder)
        sticky(folder)
        put(folder, "pub/a.svg")
        for name in ("pub/b.svg", "pub/c.svg"):
            os.link(os.path.join(folder, "pub/a.svg"), os.path.join(folder, name))
        path = os.path.join(folder, "pub", "a.svg")
        # The third openat2 opens the handle; the first two, the folders.
        command = trace_prefix(os.path.join(log_folder, "calls"))[:-2] + [
            "-e", "trace=openat2", "-e", "inject=openat2:delay_exit=1000000:when=3",
            program, "-o", "pub/a.svg", "p.txt", "k.txt"]
        process = start(command, folder)
        pid = traced_program(process, program)
        seen = False
        while pid is not None and process.poll() is None and not seen:
            seen = holds_open(pid, path)
        os.mkfifo(path + ".new")
        os.chmod(path + ".new", 0o666)
        os.lchown(path + ".new", NOBODY, NOBODY)
        os.rename(path + ".new", path)
        try:
            out, err = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            # strace's end leaves the program it held where it waits.
            if pid is not None:
                os.kill(pid, signal.SIGKILL)
            process.kill()
            process.communicate()
            return ["the run waited on the FIFO that took the name"]
        failures = [] if seen else ["the program's handle on the file was never seen"]
        if process.returncode != 1 or not protected(b"pub/a.svg", b"a cso").fullmatch(err):
            failures.append("status %d, standard error %r" % (process.returncode, err))
        if not stat.S_ISFIFO(os.lstat(path).st_mode):
            failures.append("pub/a.svg is no longer the FIFO put there")
        if open(os.path.join(folder, "pub/b.svg"), "rb").read() != OLD:
            failures.append("pub/b.svg was written")
        return failures


OPENAT2 = 437  # its number on every architecture that has it


def in_openat2(pid):
    """Whether the process stands at an openat2 (as strace holds it before the call)."""
    try:
        with open("/proc/%d/syscall" % pid) as f:
            return f.read().split()[0] == str(OPENAT2)
    except (OSError, IndexError):
        return False


def planted_while_held(target, setup, plant, ready=lambda pid, folder: True):
    """Another user's link planted while the program stands at an openat2 (strace holds it
    before each), once ready(pid, folder) says the moment has come: whatever the program
    looked at before, it must decide on what it opens, and refuse the planted link as the
    protections do. setup(folder) lays A/precious, the user's file that must stay as it was,
    and the sticky folder pub; plant(folder) makes the other user's link."""
    def run(program):
        if not ROOT or not can_trace(program):
            print("skipped, needs %s" % ("root" if not ROOT else "strace"))
            return None
        with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder, \
                tempfile.TemporaryDirectory(prefix="korok_strace_") as log_folder:
            inputs(folder)
            picture = reference_picture(program, folder)
            setup(folder)
            before = open(os.path.join(folder, "A", "precious"), "rb").read()
            command = trace_prefix(os.path.join(log_folder, "calls"))[:-2] + [
                "-e", "trace=openat2", "-e", "inject=openat2:delay_enter=200000",
                program, "-o", target, "p.txt", "k.txt"]
            process = start(command, folder)
            pid = traced_program(process, program)
            planted_then = False
            while pid is not None and process.poll() is None and not planted_then:
                if in_openat2(pid) and ready(pid, folder):
                    plant(folder)
                    planted_then = True
                time.sleep(POLL_REST)
            out, err = process.communicate(timeout=600)
            failures = [] if planted_then else ["the program was never seen at an openat2"]
            refused = re.compile(re.escape(b"korok-rajz: Nem sikerult a(z) " + target.encode()
                                           + b" fajl irasa: Permission denied (a ")
                                 + b"(szimbolikus link|fajl) mas felhasznaloe egy mindenki "
                                   b"altal irhato, ragados mappaban; nem irok bele\\)\n")
            if process.returncode != 1 or not refused.fullmatch(err):
                failures.append("status %d, standard error %r" % (process.returncode, err))
            if open(os.path.join(folder, "A", "precious"), "rb").read() != before:
                failures.append("A/precious was written: %s" % (
                    "the picture" if open(os.path.join(folder, "A", "precious"), "rb").read()
                    == picture else "something"))
            return failures
    return run


def others_link(path, text):
    """A link of the other user's at path, made in one rename."""
    os.symlink(text, path + ".new")
    os.lchown(path + ".new", NOBODY, NOBODY)
    os.rename(path + ".new", path)


def failed_write_leaves_no_new_file(program):
    """A link to a file not there yet, in a folder on a full file system (a small tmpfs
    mounted in a mount namespace of the run's own, filled first): the file that the run
    made there for the picture is removed again when the write fails."""
    if not ROOT:
        print("skipped, needs root")
        return None
    with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
        inputs(folder)
        sub(folder, "full")
        link(folder, "kep.svg", "full/kep.svg")
        script = ('mount -t tmpfs -o size=64k none full || exit 77; '
                  'head -c 1048576 /dev/zero > full/filler 2>/dev/null; '
                  '"$PROGRAM" -o kep.svg p.txt k.txt; s=$?; ls -A full > left; exit $s')
        result = subprocess.run(["unshare", "-m", "sh", "-c", script], cwd=folder,
                                capture_output=True, timeout=600,
                                env=dict(os.environ, PROGRAM=program))
        if result.returncode == SKIP or not os.path.exists(os.path.join(folder, "left")):
            print("skipped, cannot mount a tmpfs in a mount namespace")
            return None
        failures = []
        expected = write_error(b"kep.svg", b"No space left on device")
        if result.returncode != 1 or not expected.fullmatch(result.stderr):
            failures.append("status %d, standard error %r" % (result.returncode, result.stderr))
        left = open(os.path.join(folder, "left"), "rb").read()
        if left != b"filler\n":
            failures.append("the full folder holds %r" % left)
        if listing(folder) != {"p.txt", "k.txt", "kep.svg", "full", "left"}:
            failures.append("the folder holds %r" % sorted(listing(folder)))
        return failures


def namespace_case(script, expected, folders=(), status=0, stderr=b""):
    """Runs the script by sh as root in a mount namespace of its own (unshare -m), in a
    scratch folder with the inputs, the program as $PROGRAM; the script mounts what it
    needs, and exits 77 when it cannot. expected(picture) gives the files that the folder
    must hold afterwards beside the inputs and the folders named, once the namespace and
    its mounts are gone, each with its content."""
    def run(program):
        if not ROOT:
            print("skipped, needs root")
            return None
        with tempfile.TemporaryDirectory(prefix="korok_kiiras_") as folder:
            inputs(folder)
            picture = reference_picture(program, folder)
            result = subprocess.run(["unshare", "-m", "sh", "-c", script], cwd=folder,
                                    capture_output=True, timeout=600,
                                    env=dict(os.environ, PROGRAM=program))
            if result.returncode == SKIP:
                print("skipped, cannot mount in a mount namespace: %r" % result.stderr)
                return None
            failures = []
            if result.returncode != status or not (
                    stderr.fullmatch(result.stderr) if hasattr(stderr, "fullmatch")
                    else result.stderr == stderr):
                failures.append("status %d, standard error %r" % (result.returncode,
                                                                  result.stderr))
            files = expected(picture)
            if listing(folder) != {"p.txt", "k.txt"} | set(folders) | set(files):
                return failures + ["the folder holds %r" % sorted(listing(folder))]
            for name, content in files.items():
                got = open(os.path.join(folder, name), "rb").read()
                if got != content:
                    failures.append("%s holds %d bytes, expected %d" % (name, len(got),
                                                                          len(content)))
            return failures
    return run


OLD_TWICE = "printf 'old content\\n' > %s; printf 'old content\\n' > src.svg; "


def help_says_when_a_file_is_written_in_place(program):
    """--help no longer says that a file of one name is always replaced whole."""
    result = subprocess.run([program, "--help"], capture_output=True, timeout=60)
    text = b" ".join(result.stdout.split())
    if b"egyetlen nevu fajlt igy cserel le, a jogait megtartva, vagy ha ez nem lehet, " \
       b"helyben ir" not in text:
        return ["the help does not say when a file of one name is written in place"]
    return []


SPECIAL = {
    "swapped-while-reading-renamed-target-replaces-only-the-entry": swapped_case(
        "kep.svg", lay_file, regular_holds("kep.svg")),
    "swapped-while-reading-in-place-target-writes-the-file-opened": swapped_case(
        "h1", lay_linked, in_place_kept),
    "swapped-while-reading-fifo-target-writes-the-fifo-opened": swapped_case(
        "fifo", lay_fifo, fifo_got_picture),
    "swapped-while-reading-new-target-replaces-only-the-entry": swapped_case(
        "new.svg", lay_nothing, regular_holds("new.svg")),
    "in-place-write-waits-for-the-lock": waits_for_lock,
    "in-place-write-waits-for-a-lease-to-be-let-go": waits_for_the_lease,
    # What another user makes meanwhile where the user's own link led to nothing.
    "file-planted-where-a-dangling-link-leads-never-written": planted_where_the_link_leads(
        lambda p: put(*os.path.split(p), content=b"", mode=0o666)),
    "fifo-planted-where-a-dangling-link-leads-never-waited-on": planted_where_the_link_leads(
        os.mkfifo),
    "proc-self-fd-of-a-deleted-file-reaches-that-file": shell_case(
        ': > out; exec 3>out; rm out; echo planted > "out (deleted)"; '
        '"$PROGRAM" -o /proc/self/fd/3 p.txt k.txt; s=$?; cat /proc/self/fd/3 > got; exit $s',
        lambda p: {"got": p, "out (deleted)": b"planted\n"}),
    "dev-stdout-written-between-what-the-shell-writes": shell_case(
        '{ echo HEADER; "$PROGRAM" -o dev/stdout p.txt k.txt; echo FOOTER; } > log',
        lambda p: {"log": b"HEADER\n" + p + b"FOOTER\n"}),
    "dev-stdout-written-between-what-the-shell-writes-without-openat2": shell_case(
        '{ echo HEADER; "$PROGRAM" -o dev/stdout p.txt k.txt; echo FOOTER; } > log',
        lambda p: {"log": b"HEADER\n" + p + b"FOOTER\n"}, without_openat2=True),
    "dev-stdout-appending-keeps-the-old-log": shell_case(
        'echo old > log; "$PROGRAM" -o dev/stdout p.txt k.txt >> log',
        lambda p: {"log": b"old\n" + p}),
    "dev-fd-n-written-where-that-descriptor-writes": shell_case(
        '{ echo A >&3; "$PROGRAM" -o dev/fd/3 p.txt k.txt; echo B >&3; } 3>log',
        lambda p: {"log": b"A\n" + p + b"B\n"}),
    "proc-self-fd-input-as-output-refused-nothing-truncated": shell_case(
        'cp p.txt pd.txt; exec 3<pd.txt 4<pd.txt; rm pd.txt; '
        '"$PROGRAM" -o /proc/self/fd/3 /proc/self/fd/3 k.txt; s=$?; cat <&4 > got; exit $s',
        lambda p: {"got": P_TXT}, status=1,
        stderr=same_file_error(b"/proc/self/fd/3", b"/proc/self/fd/3")),
    "proc-pid-fd-of-another-process-opened-as-a-redirection": another_process_fd,
    # A name that stands for a standard descriptor closed when the program started fails
    # as writing a closed descriptor fails, although the program holds /dev/null there; a
    # null device named by the user, or held open by the user, is written as ever.
    "dev-stdout-of-a-closed-output-fails-as-a-closed-descriptor": shell_case(
        '"$PROGRAM" -o dev/stdout p.txt k.txt >&-', lambda p: {}, status=1,
        stderr=write_error(b"dev/stdout", b"Bad file descriptor")),
    "dev-stdout-of-a-closed-output-fails-as-a-closed-descriptor-without-openat2": shell_case(
        '"$PROGRAM" -o dev/stdout p.txt k.txt >&-', lambda p: {}, status=1,
        stderr=write_error(b"dev/stdout", b"Bad file descriptor"), without_openat2=True),
    "proc-self-fd-of-a-closed-output-fails-as-a-closed-descriptor": shell_case(
        '"$PROGRAM" -o /proc/self/fd/1 p.txt k.txt >&-', lambda p: {}, status=1,
        stderr=write_error(b"/proc/self/fd/1", b"Bad file descriptor")),
    "dev-fd-n-of-a-closed-error-fails-as-a-closed-descriptor": shell_case(
        '"$PROGRAM" -o dev/fd/2 p.txt k.txt 2>&-', lambda p: {}, status=1),
    "dev-stdin-of-a-closed-input-fails-as-a-closed-descriptor": shell_case(
        '"$PROGRAM" -o dev/stdin p.txt k.txt <&-', lambda p: {}, status=1,
        stderr=write_error(b"dev/stdin", b"Bad file descriptor")),
    "closed-output-not-taken-for-another-descriptor-on-dev-null": shell_case(
        '"$PROGRAM" -o dev/stdout p.txt k.txt >&- 2>err; s=$?; exec 2>&1; echo $s >> err',
        lambda p: {"err": b"korok-rajz: Nem sikerult a(z) dev/stdout fajl irasa: "
                   b"Bad file descriptor\n1\n"}),
    # Which descriptor a link of /proc stands for is told by the link that was followed,
    # never by the name given: another process's descriptor on the null device is that
    # device, and a link of the user's own to /proc/self/fd/1 is descriptor 1.
    "proc-pid-fd-of-another-process-on-the-null-device-written-with-the-output-closed":
        shell_case('sleep 600 >nul & until [ "$(readlink /proc/$!/fd/1)" = "$PWD/nul" ]; '
                   'do :; done; "$PROGRAM" -o /proc/$!/fd/1 p.txt k.txt >&-; s=$?; '
                   'kill $!; exit $s', lambda p: {}, nul=True, own_dev_null=True),
    "own-link-to-proc-self-fd-1-written-where-descriptor-1-writes": shell_case(
        'ln -s /proc/self/fd/1 out; { echo A; "$PROGRAM" -o out p.txt k.txt || echo FAILED; '
        'echo B; } >log 3>>log; rm out', lambda p: {"log": b"A\n" + p + b"B\n"}),
    "own-link-to-proc-self-fd-1-of-a-closed-output-fails-without-openat2": shell_case(
        'ln -s /proc/self/fd/1 out; "$PROGRAM" -o out p.txt k.txt >&-; s=$?; rm out; exit $s',
        lambda p: {}, status=1, stderr=write_error(b"out", b"Bad file descriptor"),
        without_openat2=True, nul=True, own_dev_null=True),
    "null-device-written-with-the-output-closed": shell_case(
        '"$PROGRAM" -o nul p.txt k.txt >&-', lambda p: {}, nul=True),
    "dev-stdout-on-the-users-null-device-written": shell_case(
        '"$PROGRAM" -o dev/stdout p.txt k.txt >nul <&-', lambda p: {}, nul=True),
    # Standard output appended to an input is refused as that input would be as -o.
    "standard-output-appended-to-the-points-refused": shell_case(
        '"$PROGRAM" p.txt k.txt >> p.txt', lambda p: {"p.txt": P_TXT}, status=1,
        stderr=error_line(b"A kimenet ugyanaz a fajl, mint a(z) p.txt bemenet; nem irom felul")),
    "standard-output-appended-to-the-circles-with-dash-refused": shell_case(
        '"$PROGRAM" -o - p.txt k.txt >> k.txt', lambda p: {"k.txt": K_TXT}, status=1,
        stderr=error_line(b"A kimenet ugyanaz a fajl, mint a(z) k.txt bemenet; nem irom felul")),
    # Only an input that has bytes to read is lost: one that the shell emptied is read.
    "standard-output-emptied-by-the-shell-takes-the-picture-of-the-empty-points":
        emptied_by_the_shell,
    "failed-write-through-a-link-leaves-no-new-file": failed_write_leaves_no_new_file,
    # A file written in place on a disk without room for the picture keeps its old bytes:
    # the room is asked for before any is written.
    "full-disk-leaves-a-file-written-in-place-whole": namespace_case(
        "mkdir full; mount -t tmpfs -o size=64k none full || exit 77; "
        "printf 'old content\\n' > full/a.svg; ln full/a.svg full/b.svg; "
        "head -c 1048576 /dev/zero > full/filler 2>/dev/null; "
        '"$PROGRAM" -o full/a.svg p.txt k.txt; s=$?; cat full/a.svg > got; '
        "ls -A full > left; exit $s",
        lambda p: {"got": OLD, "left": b"a.svg\nb.svg\nfiller\n"}, folders={"full"},
        status=1, stderr=write_error(b"full/a.svg", b"No space left on device")),
    # The file decided on and written in place, whose name another process gives to a
    # FIFO meanwhile: that FIFO is never waited on.
    "fifo-put-at-a-file-written-in-place-never-waited-on": fifo_put_at_an_in_place_target,
    # Races between a look and the open: another user's file in a sticky folder swapped
    # for that user's link once the folder is held, and a missing folder planted as a link.
    "planted-link-swapped-for-a-file-after-the-look-refused": planted_while_held(
        "pub/pic.svg", root_setup(precious, planted("pic.svg", lambda p: (
            put(*os.path.split(p)), os.chmod(p, 0o666)))),
        lambda d: others_link(os.path.join(d, "pub", "pic.svg"), "../A/precious"),
        ready=lambda pid, d: holds_open(pid, os.path.join(d, "pub"))),
    "missing-folder-planted-as-a-link-after-the-look-refused": planted_while_held(
        "pub/x/precious", root_setup(precious, sticky),
        lambda d: others_link(os.path.join(d, "pub", "x"), "../A")),
    # A name that is a mount point is written in place: a rename cannot replace it.
    "file-bind-mounted-over-the-name-written-in-place": namespace_case(
        OLD_TWICE % "kep.svg" + 'mount --bind src.svg kep.svg || exit 77; '
        '"$PROGRAM" -o kep.svg p.txt k.txt', lambda p: {"kep.svg": OLD, "src.svg": p}),
    "writable-file-bind-mounted-in-a-read-only-folder-written-in-place": namespace_case(
        "mkdir ro; " + OLD_TWICE % "ro/kep.svg" + 'mount --bind ro ro && '
        'mount -o remount,bind,ro ro && mount --bind src.svg ro/kep.svg || exit 77; '
        '"$PROGRAM" -o ro/kep.svg p.txt k.txt', lambda p: {"ro/kep.svg": OLD, "src.svg": p},
        folders={"ro"}),
    # A file system without a free inode takes no new file, and its file is written in place.
    "no-free-inode-writes-the-file-in-place": namespace_case(
        "mkdir full; mount -t tmpfs -o size=1m,nr_inodes=3 none full || exit 77; "
        "printf 'old content\\n' > full/kep.svg; i=0; while (: > full/f$i) 2>/dev/null; "
        'do i=$((i+1)); done; "$PROGRAM" -o full/kep.svg p.txt k.txt; s=$?; '
        "cat full/kep.svg > got; ls -A full | grep -v '^f[0-9]*$' > left; exit $s",
        lambda p: {"got": p, "left": b"kep.svg\n"}, folders={"full"}),
    "help-says-when-a-file-is-written-in-place": help_says_when_a_file_is_written_in_place,

    "rights-changed-during-the-run-are-kept": rights_changed_meanwhile,
    "device-swapped-for-a-file-before-the-open-is-decided-on-anew": device_swapped,
    "fifo-swapped-for-a-file-before-the-open-never-waited-on": fifo_swapped_before_the_open,
}


def script_main(names, run_one):
    """The command line of an output-target script: --list, or --program with a --case
    NAME for each case to run (all of them without). run_one(program, name) gives a case's
    failures, or None when the case is skipped; the status is SKIP when every case asked
    for was skipped."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--program")
    parser.add_argument("--case", action="append")
    args = parser.parse_args()
    if args.list:
        print("\n".join(names))
        return 0
    if not args.program:
        parser.error("--program is required")
    program = os.path.abspath(args.program)
    failed = skipped = 0
    asked = args.case or names
    for name in asked:
        failures = run_one(program, name)
        if failures is None:
            skipped += 1
            continue
        print("%s: %s" % (name, "FAILED" if failures else "ok"))
        for message in failures:
            print("  " + message)
        failed += bool(failures)
    if failed:
        return 1
    return SKIP if skipped == len(asked) else 0


def main():
    def run_one(program, name):
        if name in SPECIAL:
            return SPECIAL[name](program)
        return run_case(program, name, CASES[name])
    return script_main(list(CASES) + list(SPECIAL), run_one)


if __name__ == "__main__":
    sys.exit(main())
