#!/usr/bin/python3
"""An FTP server on 127.0.0.1 over Debian's pyftpdlib, for the exchange tests and the demo.

Usage: ftp-server.py ROOT [--port N] [--user NAME] [--no-size] [--short-download NAME]...
                        [--endless-download NAME]... [--trickle BYTES] [--long-listing LINES]
                        [--die-with-parent]
  ROOT       the folder the login sees as "/"
  --port N   0 (the default) takes a free port; the port in use is printed first ("port N")
Without the fault options below the server is pyftpdlib's own handler, unchanged, so that a client
meets what a stock server does. Each fault is a subclass that adds only that fault:
  --no-size  the server does not know the SIZE command
  --short-download NAME  a download of a file of that name sends only its first half, while the
             listing shows its whole size (a transfer cut short)
  --endless-download NAME  a download of a file of that name never ends, and SIZE says 10**12
             bytes, while the listing shows the file's own size
  --trickle BYTES  every data connection sends at most BYTES bytes a second
  --long-listing LINES  every folder listing ends with LINES more lines of files that do not exist
  --die-with-parent  the server ends when the process that started it ends, even by a crash (a
             test's server must not outlive the test and hold its output open)
The login's password is read from the environment variable ORVENIX_FTP_PASSWORD, so that it never
shows in a process list. The server runs until it is sent SIGTERM or SIGINT.
"""
import argparse
import ctypes
import logging
import os
import signal
import sys
import tempfile

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def without_size(handler):
    class NoSizeHandler(handler):
        proto_cmds = {name: value for name, value in handler.proto_cmds.items() if name != "SIZE"}

    return NoSizeHandler


def cutting_short(filesystem, names):
    class CutShortFS(filesystem):
        def open(self, filename, mode):
            if "r" in mode and os.path.basename(filename) in names:
                with open(filename, "rb") as whole:
                    data = whole.read()
                part = tempfile.NamedTemporaryFile(mode="w+b")
                part.write(data[: len(data) // 2])
                part.seek(0)
                return part
            return super().open(filename, mode)

    return CutShortFS


class EndlessFile:
    name = "endless"
    closed = False

    def read(self, size=-1):
        return b"x" * (65536 if size is None or size < 0 else size)

    def close(self):
        self.closed = True


def sending_endlessly(filesystem, names):
    class EndlessFS(filesystem):
        def open(self, filename, mode):
            if "r" in mode and os.path.basename(filename) in names:
                return EndlessFile()
            return super().open(filename, mode)

        def getsize(self, path):  # SIZE claims a terabyte; the listing keeps the file's own size
            if os.path.basename(path) in names:
                return 10**12
            return super().getsize(path)

    return EndlessFS


def listing_long(filesystem, lines):
    class LongListingFS(filesystem):
        def format_list(self, basedir, listing, ignore_err=True):
            yield from super().format_list(basedir, listing, ignore_err)
            for number in range(lines):
                yield ("-rw-r--r--   1 owner    group          10 Dec 16 06:49 extra_%08d.arc\r\n" % number).encode()

    return LongListingFS


def trickling(bytes_a_second):
    class TricklingDTPHandler(ThrottledDTPHandler):
        write_limit = bytes_a_second

    return TricklingDTPHandler


def stop(*_):
    raise KeyboardInterrupt


def die_with_parent():
    parent = os.getppid()
    pr_set_pdeathsig = 1
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(pr_set_pdeathsig, signal.SIGTERM, 0, 0, 0) != 0:
        print("ftp-server: prctl failed (errno %d)" % ctypes.get_errno(), file=sys.stderr)
        sys.exit(2)
    if os.getppid() != parent:  # the parent ended before the signal was asked for
        sys.exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--user", default="orvenix")
    parser.add_argument("--no-size", action="store_true")
    parser.add_argument("--short-download", action="append", default=[])
    parser.add_argument("--endless-download", action="append", default=[])
    parser.add_argument("--trickle", type=int, default=0)
    parser.add_argument("--long-listing", type=int, default=0)
    parser.add_argument("--die-with-parent", action="store_true")
    args = parser.parse_args()
    if args.die_with_parent:
        die_with_parent()
    password = os.environ.get("ORVENIX_FTP_PASSWORD")
    if not password:
        print("ftp-server: ORVENIX_FTP_PASSWORD is not set", file=sys.stderr)
        return 2

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, password, os.path.abspath(args.root), perm="elradfmw")
    handler = FTPHandler
    if args.no_size:
        handler = without_size(handler)
    filesystem = AbstractedFS
    if args.short_download:
        filesystem = cutting_short(filesystem, frozenset(args.short_download))
    if args.endless_download:
        filesystem = sending_endlessly(filesystem, frozenset(args.endless_download))
    if args.long_listing:
        filesystem = listing_long(filesystem, args.long_listing)
    dtp_handler = handler.dtp_handler
    if args.trickle:
        dtp_handler = trickling(args.trickle)

    class Handler(handler):
        pass

    Handler.authorizer = authorizer
    Handler.banner = "Orvenix test server"
    Handler.auth_failed_timeout = 0.1  # a refused login answers at once
    Handler.abstracted_fs = filesystem
    Handler.dtp_handler = dtp_handler
    if args.endless_download:
        Handler.use_sendfile = False  # an endless file has no descriptor to send from
    handler = Handler
    server = FTPServer(("127.0.0.1", args.port), handler)
    print("port %d" % server.address[1], flush=True)
    signal.signal(signal.SIGTERM, stop)
    try:
        server.serve_forever(handle_exit=False)
    except KeyboardInterrupt:
        pass
    server.close_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
