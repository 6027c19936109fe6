#!/usr/bin/env python3
"""Holds the #include lines of our sources to the layers of the program.

Each top folder may include only itself and the folders listed for it below; a folder that does
not exist yet is skipped. Prints every include that breaks the rule as file:line and exits 1.
Usage: check-layers.py [source root]   (default: the folder above this script)
"""
import os
import re
import sys

# Who may include whom. resources (pictures, help) sits beside platform and serves every layer above.
BASE = {"platform"}
ALLOWED = {
    "platform": BASE,
    "resources": BASE,
    "shell": BASE | {"resources"},
    "catalogue": BASE | {"resources", "shell"},
    "orders": BASE | {"resources", "shell", "catalogue"},
    "calculators": BASE | {"resources", "shell", "catalogue", "orders"},
    "rollers": BASE | {"resources", "shell", "catalogue", "orders", "calculators"},
    "garagedoors": BASE | {"resources", "shell", "catalogue", "orders", "calculators"},
    "exchange": BASE | {"resources", "shell", "catalogue"},
    "updater": BASE | {"resources"},
}
EVERYTHING = set(ALLOWED)
ALLOWED["app"] = EVERYTHING
ALLOWED["tests"] = EVERYTHING | {"app"}
SOURCE_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def included_folder(root, including_dir, name, quote):
    """The top folder an include names, or None for one outside our tree."""
    if name.startswith(("./", "../")):
        resolved = os.path.normpath(os.path.join(including_dir, name))
    else:
        resolved = os.path.normpath(name)
        if quote == '"':
            beside = os.path.normpath(os.path.join(including_dir, name))
            if os.path.exists(os.path.join(root, beside)):
                resolved = beside
    if resolved.startswith("..") or os.sep not in resolved:
        return None
    return resolved.split(os.sep)[0]


def check(root):
    faults = []
    for folder in sorted(ALLOWED):
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            continue
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for filename in sorted(filenames):
                if not filename.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, filename)
                relative = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quote, name = match.groups()
                        target = included_folder(root, os.path.dirname(relative), name, quote)
                        if target is None or target == folder or target not in ALLOWED:
                            continue
                        if target not in ALLOWED[folder]:
                            faults.append(f"{relative}:{number}: {line.strip()}: {folder}/ may not include {target}/")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
