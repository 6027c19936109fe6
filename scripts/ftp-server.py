#!/usr/bin/python3
"""An FTP server on 127.0.0.1 over Debian's pyftpdlib, for the exchange tests and the demo.

Usage: ftp-server.py ROOT [--port N] [--user NAME] [--no-size] [--short-download NAME]...
                        [--die-with-parent]
  ROOT       the folder the login sees as "/"
  --port N   0 (the default) takes a free port; the port in use is printed first ("port N")
  --no-size  the server does not know the SIZE command
  --short-download NAME  a download of a file of that name sends only its first half, while the
             listing shows its whole size (a transfer cut short)
  --die-with-parent  the server ends when the process that started it ends, even by a crash (a
             test's server must not outlive the test and hold its output open)
The login's password is read from the environment variable ORVENIX_FTP_PASSWORD, so that it never
shows in a process list. The server runs until it is sent SIGTERM or SIGINT.
"""
import argparse
import ctypes
import logging
import os
import re
import signal
import sys
import tempfile

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

LEADING_OPTIONS = re.compile(r"^(-\S+\s+)+")


class Handler(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        # "LIST -la name" lists the name, as common Unix servers do; pyftpdlib alone knows only a
        # bare "-la".
        if cmd == "LIST" and arg:
            arg = LEADING_OPTIONS.sub("", arg)
        return super().pre_process_command(line, cmd, arg)


class CutShortFS(AbstractedFS):
    short_names = frozenset()

    def open(self, filename, mode):
        if "r" in mode and os.path.basename(filename) in self.short_names:
            with open(filename, "rb") as whole:
                data = whole.read()
            part = tempfile.NamedTemporaryFile(mode="w+b")
            part.write(data[: len(data) // 2])
            part.seek(0)
            return part
        return super().open(filename, mode)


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
    handler = Handler
    handler.authorizer = authorizer
    handler.banner = "Orvenix test server"
    handler.auth_failed_timeout = 0.1  # a refused login answers at once
    if args.no_size:
        handler.proto_cmds = {name: value for name, value in FTPHandler.proto_cmds.items() if name != "SIZE"}
    if args.short_download:
        CutShortFS.short_names = frozenset(args.short_download)
        handler.abstracted_fs = CutShortFS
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
