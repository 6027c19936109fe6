#!/usr/bin/env python3
"""Holds our sources and CMake targets to the layers of the program.

- Every top folder is a layer below, a folder without sources (docs, demo, scripts), a build
  folder (one with a CMakeCache.txt, or named build or build-*) or a hidden tool folder; any other
  folder is a fault, and so is a C++ source or CMakeLists.txt outside the layers.
- A layer's #include lines name only itself and the layers listed for it. platform/ is split into
  its sub-layers (platform/win, platform/db, ...); the headers directly in platform/ sit below all
  of them.
- The shell, the catalogue, the orders, the calculators, the product lines (rollers, blinds,
  garagedoors), the exchange and platform/win keep their windows (platform/win: its dialogs) in a
  window/ sub-folder, a layer of its own above the folder's rules. A window/ layer may include what
  its folder may include, and the window/ layers of those folders; so may every layer that is not
  rules. A rules file (one of those folders outside window/, or of platform/db, sheet, net, zip and
  resources, which hold no windows) includes no widget header (QtWidgets, its class headers,
  platform/win/window/Dialogs.h) and no window/ header.
- A CMake target links only targets of its own layer and of the layers it may include (a target
  belongs to the folder whose CMakeLists.txt adds it, with add_library, add_executable or
  orvenix_add_tests), and the links of our targets form no cycle. A rules target links neither Qt
  Widgets nor a window target, and reaches Qt Widgets through none of the targets it links: the
  compiler then refuses a widget header in its files.

Prints every fault as file:line: what, and exits 1 when there is one.
Usage: check-layers.py [source root]   (default: the folder above this script)
"""
import os
import re
import sys

PLATFORM_ROOT = "platform"
WINDOW = "window"
# The platform's dialogs, the one part of it over Qt's widgets.
PLATFORM_DIALOGS = "platform/win/" + WINDOW
# The platform's sub-layers: each stands on the registry, paths and text conversion of win.
PLATFORM_LAYERS = {
    "platform/win": set(),
    PLATFORM_DIALOGS: {"platform/win"},
    "platform/db": {"platform/win"},
    "platform/sheet": {"platform/win"},
    "platform/net": {"platform/win"},
    "platform/zip": {"platform/win"},
}
PLATFORM = {PLATFORM_ROOT} | set(PLATFORM_LAYERS)
# Who may include whom above the platform. resources (pictures, help) sits beside platform and
# serves the layers of the main program; the product lines (rollers, blinds, garagedoors) never
# include each other.
ALLOWED = {PLATFORM_ROOT: set()}
ALLOWED.update({layer: {PLATFORM_ROOT} | below for layer, below in PLATFORM_LAYERS.items()})
ALLOWED.update(
    {
        "resources": PLATFORM,
        "shell": PLATFORM | {"resources"},
        "catalogue": PLATFORM | {"resources", "shell"},
        "orders": PLATFORM | {"resources", "shell", "catalogue"},
        "calculators": PLATFORM | {"resources", "shell", "catalogue", "orders"},
        "rollers": PLATFORM | {"resources", "shell", "catalogue", "orders", "calculators"},
        "blinds": PLATFORM | {"resources", "shell", "catalogue", "orders", "calculators"},
        "garagedoors": PLATFORM | {"resources", "shell", "catalogue", "orders", "calculators"},
        "exchange": PLATFORM | {"resources", "shell", "catalogue"},
        "updater": PLATFORM,
    }
)
# The folders whose windows live in a window/ sub-folder above their rules.
WINDOWED = ("platform/win", "shell", "catalogue", "orders", "calculators", "rollers", "blinds", "garagedoors",
            "exchange")
WINDOW_LAYERS = {folder + "/" + WINDOW for folder in WINDOWED}
# The layers that are rules alone: the windowed folders outside window/, and those without windows.
RULES_LAYERS = set(WINDOWED) | {"platform/db", "platform/sheet", "platform/net", "platform/zip", "resources"}


def windows_of(layers):
    return {layer + "/" + WINDOW for layer in layers if layer in WINDOWED}


# A window/ layer stands on its folder's rules and on whatever the folder may include, windows of
# those folders too; a layer that is not rules may use the windows of the layers below it.
ALLOWED.update({folder + "/" + WINDOW: ALLOWED[folder] | {folder} for folder in WINDOWED})
for layer in list(ALLOWED):
    if layer not in RULES_LAYERS:
        ALLOWED[layer] = ALLOWED[layer] | windows_of(ALLOWED[layer])
EVERYTHING = set(ALLOWED)
ALLOWED["app"] = EVERYTHING
ALLOWED["tests"] = EVERYTHING | {"app"}
LAYER_FOLDERS = {layer.split("/")[0] for layer in ALLOWED}
# Folders of the project that hold no C++ sources and no targets.
OTHER_FOLDERS = {"docs", "demo", "scripts"}
# The headers of Qt's widgets module; a rules file includes none of them.
QT_WIDGET_HEADERS = set("""
    QAbstractButton QAbstractGraphicsShapeItem QAbstractItemDelegate QAbstractItemView
    QAbstractScrollArea QAbstractSlider QAbstractSpinBox QAccessibleWidget QApplication QBoxLayout
    QButtonGroup QCalendarWidget QCheckBox QColorDialog QColormap QColumnView QComboBox
    QCommandLinkButton QCommonStyle QCompleter QDataWidgetMapper QDateEdit QDateTimeEdit QDial
    QDialog QDialogButtonBox QDockWidget QDoubleSpinBox QErrorMessage QFileDialog QFileIconProvider
    QFocusFrame QFontComboBox QFontDialog QFormLayout QFrame QGesture QGestureEvent
    QGestureRecognizer QGraphicsAnchor QGraphicsAnchorLayout QGraphicsBlurEffect
    QGraphicsColorizeEffect QGraphicsDropShadowEffect QGraphicsEffect QGraphicsEllipseItem
    QGraphicsGridLayout QGraphicsItem QGraphicsItemAnimation QGraphicsItemGroup QGraphicsLayout
    QGraphicsLayoutItem QGraphicsLineItem QGraphicsLinearLayout QGraphicsObject
    QGraphicsOpacityEffect QGraphicsPathItem QGraphicsPixmapItem QGraphicsPolygonItem
    QGraphicsProxyWidget QGraphicsRectItem QGraphicsRotation QGraphicsScale QGraphicsScene
    QGraphicsSceneContextMenuEvent QGraphicsSceneDragDropEvent QGraphicsSceneEvent
    QGraphicsSceneHelpEvent QGraphicsSceneHoverEvent QGraphicsSceneMouseEvent
    QGraphicsSceneMoveEvent QGraphicsSceneResizeEvent QGraphicsSceneWheelEvent
    QGraphicsSimpleTextItem QGraphicsTextItem QGraphicsTransform QGraphicsView QGraphicsWidget
    QGridLayout QGroupBox QHBoxLayout QHeaderView QInputDialog QItemDelegate QItemEditorCreator
    QItemEditorCreatorBase QItemEditorFactory QKeySequenceEdit QLCDNumber QLabel QLayout
    QLayoutItem QLineEdit QListView QListWidget QListWidgetItem QMainWindow QMdiArea QMdiSubWindow
    QMenu QMenuBar QMessageBox QPanGesture QPinchGesture QPlainTextDocumentLayout QPlainTextEdit
    QProgressBar QProgressDialog QProxyStyle QPushButton QRadioButton QRubberBand QScrollArea
    QScrollBar QScroller QScrollerProperties QSizeGrip QSizePolicy QSlider QSpacerItem QSpinBox
    QSplashScreen QSplitter QSplitterHandle QStackedLayout QStackedWidget
    QStandardItemEditorCreator QStatusBar QStyle QStyleFactory QStyleHintReturn
    QStyleHintReturnMask QStyleHintReturnVariant QStyleOption QStyleOptionButton
    QStyleOptionComboBox QStyleOptionComplex QStyleOptionDockWidget QStyleOptionFocusRect
    QStyleOptionFrame QStyleOptionGraphicsItem QStyleOptionGroupBox QStyleOptionHeader
    QStyleOptionHeaderV2 QStyleOptionMenuItem QStyleOptionProgressBar QStyleOptionRubberBand
    QStyleOptionSizeGrip QStyleOptionSlider QStyleOptionSpinBox QStyleOptionTab
    QStyleOptionTabBarBase QStyleOptionTabWidgetFrame QStyleOptionTitleBar QStyleOptionToolBar
    QStyleOptionToolBox QStyleOptionToolButton QStyleOptionViewItem QStylePainter QStylePlugin
    QStyledItemDelegate QSwipeGesture QSystemTrayIcon QTabBar QTabWidget QTableView QTableWidget
    QTableWidgetItem QTableWidgetSelectionRange QTapAndHoldGesture QTapGesture QTextBrowser
    QTextEdit QTileRules QTimeEdit QToolBar QToolBox QToolButton QToolTip QTreeView QTreeWidget
    QTreeWidgetItem QTreeWidgetItemIterator QUndoView QVBoxLayout QWhatsThis QWidget QWidgetAction
    QWidgetData QWidgetItem QWidgetItemV2 QWizard QWizardPage
""".split())
WIDGET_HEADERS = {PLATFORM_DIALOGS + "/Dialogs.h"}
WIDGETS_TARGET = "Qt6::Widgets"
# Targets of the root CMakeLists.txt (the shared warnings) serve every layer.
ROOT = ""

SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".c", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CMAKE_COMMAND = re.compile(r"\b(add_library|add_executable|orvenix_add_tests|target_link_libraries)\s*\(",
                           re.IGNORECASE)
# orvenix_add_tests(NAME SOURCES ... DEPENDS ... RESOURCE_LOCK name): a test program and its links.
TEST_KEYWORDS = {"SOURCES", "DEPENDS", "RESOURCE_LOCK"}
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
                 "debug", "optimized", "general"}
NAME = re.compile(r"[A-Za-z0-9_.+-]+(?:::[A-Za-z0-9_.+-]+)*")


def is_build_folder(path, name):
    return name == "build" or name.startswith("build-") or os.path.exists(os.path.join(path, "CMakeCache.txt"))


def layer_of(relative):
    """The layer of a path relative to the root: a top folder, a platform sub-layer, a window/
    sub-folder, or None."""
    parts = relative.split(os.sep)
    if len(parts) < 2:
        return None
    if parts[0] == PLATFORM_ROOT:
        if len(parts) == 2:
            return PLATFORM_ROOT
        layer = PLATFORM_ROOT + "/" + parts[1]
        if layer in WINDOWED and len(parts) > 3 and parts[2] == WINDOW:
            return layer + "/" + WINDOW
        return layer
    if parts[0] in WINDOWED and len(parts) > 2 and parts[1] == WINDOW:
        return parts[0] + "/" + WINDOW
    return parts[0] if parts[0] in ALLOWED else None


def shown(layer):
    return layer + "/" if layer else "the root"


def walk_sources(root, top, faults):
    """The C++ sources and CMakeLists.txt files below a top folder, relative to the root."""
    found = []
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and not is_build_folder(os.path.join(dirpath, d), d))
        relative_dir = os.path.relpath(dirpath, root)
        parts = relative_dir.split(os.sep)
        if top == PLATFORM_ROOT and len(parts) == 2 and parts[0] + "/" + parts[1] not in PLATFORM_LAYERS:
            faults.append(f"{relative_dir}/: a platform folder the layers do not know")
            dirnames[:] = []
            continue
        for filename in sorted(filenames):
            if filename.endswith(SOURCE_SUFFIXES) or filename == "CMakeLists.txt":
                found.append(os.path.join(relative_dir, filename))
    return found


def collect(root, faults):
    """Every C++ source and CMakeLists.txt of the layers; faults for folders outside them."""
    sources = []
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if not os.path.isdir(path):
            if name == "CMakeLists.txt":
                sources.append(name)
            elif name.endswith(SOURCE_SUFFIXES):
                faults.append(f"{name}: a source outside every layer")
            continue
        if name.startswith(".") or is_build_folder(path, name):
            continue
        if name in OTHER_FOLDERS:
            for stray in walk_sources(root, name, []):
                faults.append(f"{stray}: {name}/ holds no sources or targets")
            continue
        if name not in LAYER_FOLDERS:
            faults.append(f"{name}/: a top folder the layers do not know")
            continue
        sources.extend(walk_sources(root, name, faults))
    return sources


def included_path(root, including_dir, name, quote):
    """The path an include names relative to the root, or None for one outside our tree."""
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
    return resolved


def is_widget_header(name, target_path):
    if name == "QtWidgets" or name.startswith("QtWidgets/"):
        return True
    if name in QT_WIDGET_HEADERS:
        return True
    return target_path is not None and target_path.replace(os.sep, "/") in WIDGET_HEADERS


def check_includes(root, sources, faults):
    for relative in sources:
        if relative.endswith("CMakeLists.txt"):
            continue
        layer = layer_of(relative)
        rules = layer in RULES_LAYERS
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quote, name = match.groups()
                target_path = included_path(root, os.path.dirname(relative), name, quote)
                if rules and is_widget_header(name, target_path):
                    faults.append(f"{relative}:{number}: {line.strip()}: a rules file may not include a widget header")
                    continue
                if target_path is None:
                    continue
                target = layer_of(target_path)
                if target in WINDOW_LAYERS and rules:
                    faults.append(f"{relative}:{number}: {line.strip()}: a rules file may not include a window")
                    continue
                if target is None:
                    if target_path.split(os.sep)[0] in OTHER_FOLDERS:
                        faults.append(f"{relative}:{number}: {line.strip()}: includes from outside the layers")
                    continue
                if target != layer and target not in ALLOWED[layer]:
                    faults.append(f"{relative}:{number}: {line.strip()}: {shown(layer)} may not include {shown(target)}")


def cmake_commands(text):
    """(command, arguments, line) of each target command in a CMakeLists.txt, comments dropped."""
    text = re.sub(r'#[^\n"]*', "", text)
    for match in CMAKE_COMMAND.finditer(text):
        depth, end = 1, match.end()
        while end < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        line = text.count("\n", 0, match.start()) + 1
        yield match.group(1).lower(), text[match.end():end - 1].split(), line


def test_dependencies(arguments):
    keyword, found = None, []
    for argument in arguments:
        if argument in TEST_KEYWORDS:
            keyword = argument
        elif keyword == "DEPENDS":
            found.append(argument)
    return found


def check_links(root, sources, faults):
    defined = {}  # target -> (layer, where)
    links = []  # (target, item, where)
    for relative in sources:
        if not relative.endswith("CMakeLists.txt"):
            continue
        layer = layer_of(relative) if os.sep in relative else ROOT
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as cmake:
            for command, arguments, line in cmake_commands(cmake.read()):
                if not arguments:
                    continue
                where = f"{relative}:{line}"
                if command in ("add_library", "add_executable"):
                    defined.setdefault(arguments[0], (layer, where))
                elif command == "orvenix_add_tests":
                    defined.setdefault(arguments[0], (layer, where))
                    links.extend((arguments[0], item, where) for item in test_dependencies(arguments[1:]))
                else:
                    links.extend((arguments[0], item, where) for item in arguments[1:] if item not in LINK_KEYWORDS)
    graph = {target: [] for target in defined}
    for target, item, where in links:
        if target not in defined:
            continue
        for name in NAME.findall(item):
            rules = defined[target][0] in RULES_LAYERS
            if rules and (name == WIDGETS_TARGET or name in defined and defined[name][0] in WINDOW_LAYERS):
                faults.append(f"{where}: {target} ({shown(defined[target][0])}) is rules and may not link {name}")
                continue
            if name not in defined or name == target:
                continue
            graph[target].append((name, where))
            layer, other = defined[target][0], defined[name][0]
            if other not in (layer, ROOT) and (layer == ROOT or other not in ALLOWED[layer]):
                faults.append(f"{where}: {target} ({shown(layer)}) may not link {name} ({shown(other)})")
    for cycle in link_cycles(graph):
        names = " -> ".join(name for name, _ in cycle)
        faults.append(f"{cycle[-1][1]}: link cycle: {names}")
    check_widgets_reached(defined, links, graph, faults)


def check_widgets_reached(defined, links, graph, faults):
    """A rules target reaches no Qt Widgets through a target it links that is not rules (one of the
    root, which serves every layer); a rules target it links answers for its own links."""
    over_widgets = {target for target, item, _ in links if target in defined and WIDGETS_TARGET in NAME.findall(item)}
    for target in sorted(defined):
        if defined[target][0] not in RULES_LAYERS:
            continue
        for name, where in graph[target]:
            if defined[name][0] in RULES_LAYERS:
                continue
            path = path_to(graph, name, over_widgets)
            if path:
                faults.append(f"{where}: {target} ({shown(defined[target][0])}) is rules and reaches {WIDGETS_TARGET} "
                              f"through {' -> '.join(path)}")
                break


def path_to(graph, start, ends):
    """The shortest chain of links from start to one of ends, both included; None when there is none."""
    came_from, queue = {start: None}, [start]
    for node in queue:
        if node in ends:
            path = []
            while node is not None:
                path.append(node)
                node = came_from[node]
            return path[::-1]
        for successor, _ in graph[node]:
            if successor not in came_from:
                came_from[successor] = node
                queue.append(successor)
    return None


def link_cycles(graph):
    """One cycle for each group of targets that reach each other, as [(target, where it links on)]."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor, _ in graph[node]:
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(group)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    cycles = []
    for group in groups:
        start = min(group)
        path, seen, node = [], set(), start
        while node not in seen:
            seen.add(node)
            successor, where = next((s, w) for s, w in graph[node] if s in group)
            path.append((node, where))
            node = successor
        begin = next(i for i, (name, _) in enumerate(path) if name == node)
        cycle = path[begin:]
        cycles.append(cycle + [(node, cycle[-1][1])])
    return cycles


def check(root):
    faults = []
    sources = collect(root, faults)
    check_includes(root, sources, faults)
    check_links(root, sources, faults)
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} fault(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
