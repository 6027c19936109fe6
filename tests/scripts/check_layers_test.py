#!/usr/bin/env python3
"""The layering check on scratch copies of the source tree: the tree as it is passes, and each
planted wrong include, link or folder fails it with the fault named."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE_ROOT, "scripts", "check-layers.py")


def copy_tree(target):
    def skipped(folder, names):
        return [name for name in names
                if name.startswith(".") or name == "build" or name.startswith("build-")
                or name.endswith(".fdb") or os.path.exists(os.path.join(folder, name, "CMakeCache.txt"))]

    shutil.copytree(SOURCE_ROOT, target, ignore=skipped)


def write(root, relative, text, append=False):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "a" if append else "w", encoding="utf-8") as out:
        out.write(text)


def run_check(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=120)
    return done.returncode, done.stderr


# (what is planted, files written as (path, text, appended), what the report must name)
PLANTED = [
    ("unknown top folder", [("widgets/Gauge.cpp", "int gauge() { return 1; }\n", False)],
     ["widgets/: a top folder the layers do not know"]),
    ("platform sub-layers", [("platform/db/Planted.cpp", '#include "platform/sheet/Worksheet.h"\n', False)],
     ["platform/db/Planted.cpp:1:", "platform/db/ may not include platform/sheet/"]),
    ("calculators over rollers", [("calculators/Planted.cpp", '#include "rollers/RollRules.h"\n', False)],
     ["calculators/Planted.cpp:1:", "calculators/ may not include rollers/"]),
    ("updater over the platform only", [("updater/Planted.cpp", '#include "shell/helpers.h"\n', False)],
     ["updater/Planted.cpp:1:", "updater/ may not include shell/"]),
    ("exchange over shell and catalogue", [("exchange/Planted.h", '#include "orders/OrderItem.h"\n', False)],
     ["exchange/Planted.h:1:", "exchange/ may not include orders/"]),
    ("product lines apart", [("blinds/Planted.cpp", '#include "rollers/RollRules.h"\n', False)],
     ["blinds/Planted.cpp:1:", "blinds/ may not include rollers/"]),
    ("a window over another product's window",
     [("garagedoors/window/Planted.cpp", '#include "rollers/window/RollOrder.h"\n', False)],
     ["garagedoors/window/Planted.cpp:1:", "garagedoors/window/ may not include rollers/window/"]),
    ("rules over a widget", [("rollers/Planted.cpp", "#include <QLabel>\n", False)],
     ["rollers/Planted.cpp:1:", "a rules file may not include a widget header"]),
    ("rules over the widgets module", [("blinds/Planted.h", "#include <QtWidgets/QWidget>\n", False)],
     ["blinds/Planted.h:1:", "a rules file may not include a widget header"]),
    ("rules over the platform's boxes",
     [("exchange/Planted.cpp", '#include "platform/win/window/Dialogs.h"\n', False)],
     ["exchange/Planted.cpp:1:", "a rules file may not include a widget header"]),
    ("rules over their own window",
     [("garagedoors/Planted.h", '#include "garagedoors/window/GdOrder.h"\n', False)],
     ["garagedoors/Planted.h:1:", "a rules file may not include a window"]),
    ("rules over the exchange's window", [("exchange/Planted.cpp", '#include "window/SyncWindow.h"\n', False)],
     ["exchange/Planted.cpp:1:", "a rules file may not include a window"]),
    ("rules over the shell's window", [("shell/Planted.h", '#include "shell/window/Login.h"\n', False)],
     ["shell/Planted.h:1:", "a rules file may not include a window"]),
    ("rules over the window of a layer below",
     [("orders/Planted.cpp", '#include "shell/window/Windows.h"\n', False)],
     ["orders/Planted.cpp:1:", "a rules file may not include a window"]),
    ("a window over the window of a layer above",
     [("shell/window/Planted.cpp", '#include "exchange/window/SyncWindow.h"\n', False)],
     ["shell/window/Planted.cpp:1:", "shell/window/ may not include exchange/window/"]),
    ("link across the platform", [("platform/sheet/CMakeLists.txt",
                                   "target_link_libraries(orvenix_sheet PRIVATE orvenix_db)\n", True)],
     ["platform/sheet/CMakeLists.txt:", "orvenix_sheet (platform/sheet/) may not link orvenix_db (platform/db/)"]),
    ("platform rules over the widgets",
     [("platform/win/CMakeLists.txt", "target_link_libraries(orvenix_win PUBLIC Qt6::Widgets)\n", True)],
     ["platform/win/CMakeLists.txt:", "orvenix_win (platform/win/) is rules and may not link Qt6::Widgets"]),
    ("the database over the platform's dialogs target",
     [("platform/db/CMakeLists.txt", "target_link_libraries(orvenix_db PRIVATE orvenix_win_window)\n", True)],
     ["platform/db/CMakeLists.txt:", "orvenix_db (platform/db/) is rules and may not link orvenix_win_window"]),
    ("shell rules over the widgets",
     [("shell/CMakeLists.txt", "target_link_libraries(orvenix_shell PUBLIC Qt6::Widgets)\n", True)],
     ["shell/CMakeLists.txt:", "orvenix_shell (shell/) is rules and may not link Qt6::Widgets"]),
    ("rules over the platform's dialogs target",
     [("exchange/CMakeLists.txt", "target_link_libraries(orvenix_exchange PRIVATE orvenix_win_window)\n", True)],
     ["exchange/CMakeLists.txt:", "orvenix_exchange (exchange/) is rules and may not link orvenix_win_window"]),
    ("the calculators' windows under a product's window",
     [("calculators/window/Planted.cpp", '#include "rollers/window/RollOrder.h"\n', False)],
     ["calculators/window/Planted.cpp:1:", "calculators/window/ may not include rollers/window/"]),
    ("product rules over the calculators' windows",
     [("rollers/Planted.cpp", '#include "calculators/window/CalculatorSteps.h"\n', False)],
     ["rollers/Planted.cpp:1:", "a rules file may not include a window"]),
    ("rules over the catalogue's windows",
     [("exchange/Planted.cpp", '#include "catalogue/window/Clients.h"\n', False)],
     ["exchange/Planted.cpp:1:", "a rules file may not include a window"]),
    ("rules over the catalogue's windows target",
     [("exchange/CMakeLists.txt", "target_link_libraries(orvenix_exchange PRIVATE orvenix_catalogue_window)\n",
       True)],
     ["exchange/CMakeLists.txt:", "orvenix_exchange (exchange/) is rules and may not link orvenix_catalogue_window"]),
    ("rules over the widgets through a shared target",
     [("CMakeLists.txt", "add_library(orvenix_planted INTERFACE)\n"
                         "target_link_libraries(orvenix_planted INTERFACE Qt6::Widgets)\n", True),
      ("platform/zip/CMakeLists.txt", "target_link_libraries(orvenix_zip PRIVATE orvenix_planted)\n", True)],
     ["platform/zip/CMakeLists.txt:",
      "orvenix_zip (platform/zip/) is rules and reaches Qt6::Widgets through orvenix_planted"]),
    ("link cycle", [("tests/support/CMakeLists.txt",
                     "target_link_libraries(orvenix_test_support PRIVATE\n    orvenix_test_shell_support)\n", True)],
     ["link cycle: orvenix_test_shell_support -> orvenix_test_support -> orvenix_test_shell_support"]),
]


# A message box planted in a rules file of each folder that keeps its windows apart, and of each
# that has none.
PLANTED += [(f"{folder} rules over a message box", [(f"{folder}/Planted.cpp", "#include <QMessageBox>\n", False)],
             [f"{folder}/Planted.cpp:1:", "a rules file may not include a widget header"])
            for folder in ("platform/win", "platform/db", "platform/sheet", "platform/net", "platform/zip", "resources",
                           "shell", "catalogue", "orders", "calculators", "rollers", "blinds", "garagedoors",
                           "exchange")]


class CheckLayersTest(unittest.TestCase):
    def scratch(self):
        folder = tempfile.TemporaryDirectory(prefix="check-layers-")
        self.addCleanup(folder.cleanup)
        root = os.path.join(folder.name, "src")
        copy_tree(root)
        return root

    def test_tree_passes_beside_build_and_tool_folders(self):
        root = self.scratch()
        # Build and tool folders are not sources, whatever they hold.
        for stray in ("build-any/CMakeCache.txt", "out/CMakeCache.txt", ".cache/Planted.cpp", "out/Planted.cpp"):
            write(root, stray, '#include "app/Main.h"\n')
        code, report = run_check(root)
        self.assertEqual((code, report), (0, ""))

    def test_each_planted_fault_fails_by_name(self):
        for what, files, named in PLANTED:
            with self.subTest(what):
                root = self.scratch()
                for relative, text, append in files:
                    write(root, relative, text, append)
                code, report = run_check(root)
                self.assertEqual(code, 1, report)
                for name in named:
                    self.assertIn(name, report)
                # Only the planted fault is reported.
                self.assertEqual(len(report.strip().splitlines()), 2, report)


if __name__ == "__main__":
    unittest.main()
