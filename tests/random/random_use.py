#!/usr/bin/env python3
"""Random use of every tab and its windows through script mode.

Writes long scripts of random use and runs each against the program, stopping
at the first fault of the program:
  - a crash, a sanitizer report or a hang;
  - a "message:" whose text is none of the program's own (the string literals
    of src/, read at every run so that the list cannot go stale);
  - an ERROR whose reason says the line itself was malformed (a fault of this
    generator, which must only write lines the runner understands).
An ERROR that refuses a line (a disabled button, a window in the way, a
control of another kind) is the program keeping its rules: that script ends
there and the next one starts. Only lines carried out count as actions.

A script works a tab as a user would: typing into its fields (plausible
values, the engineer's forms and hostile texts: huge and tiny exponents, "--",
empty, very long, Cyrillic), switching its modes and tabs mid-way, running its
commands, and opening its windows and acting in them: in a graph the plot
clicks, the cursor keys and the context menu (pictures, data, grid, saves into
a temporary folder), in a list the headings sorted, rows chosen and copied, in
the colour chart the look-up and the schemes.

The control ids come from the id namespaces in src/ (namespace *_ids, and the
windows' namespaces of src/views); which of them a tab shows, of what kind
each is, and which buttons open which window is asked of the program itself
before the run, and refined from what each script meets. The seed is printed;
--seed replays a run (with the same program and sources).

  random_use.py EXECUTABLE [--seed N] [--actions N] [--time-limit SECONDS] [--jobs N]
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, "src")
TRANSLATIONS = os.path.join(SRC, "translations")

# Texts typed into the edits: the engineer's forms, extreme numbers, malformed
# and long texts, other scripts. Extend freely: every one is typed as is.
HOSTILE_TEXTS = [
    "", " ", "0", "-0", "1", "-1", "--", "--1", "+-1", "-", "+", ".", "-.", "e", "1e", "1e+", "1e-",
    "1e309", "-1e309", "1e308", "1.7976931348623157e308", "-1.7976931348623157e308", "1e-308", "1e-320",
    "4.9e-324", "2.5e-324", "1e+9999", "1e-9999", "9.9e307*10", "1e200*1e200", "1e-200*1e-200", "2^1024",
    "1/0", "0/0", "-1/0", "NaN", "nan", "inf", "-inf", "Infinity",
    "4k7", "4K7", "4к7", "4,7", "4,7k", "1,5,5", "4.7kΩ", "4.7 кОм", "470 Ом", "2R2", "R47", "47R", "1M5",
    "100n", "100nF", "2.2u", "2.2µ", "10µ", "10мк", "3п", "2.2 мкФ", "1 мГн", "10 кГц", "1MHz", "2mm",
    "1/(2*pi*1k*100n)", "(1+2)*3", "(((1)))", "((((((((((1", "1)", "pi", "π", "2*pi", "sqrt(2)", "-(-1)",
    "1 000", "1_000", "12 34", "1;2", "0x1F", "0b101", "017", "1e5k", "k", "m", "3m3", "4k7k", "kΩ",
    "9" * 400, "1" * 70, "1" * 1000, "1" * 1001, "1+" * 600 + "1", "(" * 500 + "1" + ")" * 500,
    "1e" + "9" * 30, "0." + "0" * 400 + "1", "-" * 300 + "1",
    "абв", "Ом", "кОм", "мкФ", "ё", "Ы" * 200, "один", "४", "１２３", "٣", "١٫٥", "ß", "—", "Ω",
    "\t1\t", "\u202e123", "😀", "\\", "\"", "'", "%s%n%d", "%.999999f", "x\u00ad1",
    "2147483648", "-2147483649", "4294967296", "99999999999999999999", "-9223372036854775809",
    "3.3e3", "1e-5", "0.000001", "1e-12", "1e12",
]
# Values that usually compute, so that commands run on and windows open.
PLAUSIBLE_TEXTS = ["1", "2", "3", "5", "10", "22", "47", "100", "220", "470", "1000", "4700", "0.5", "0.1",
                   "2.2", "3.3", "4.7", "15", "50", "1e3", "1e-3", "4k7", "10k", "100n", "1,5"]
# Names a save dialog is answered with, in a temporary folder (or a device
# that takes nothing, or a folder that cannot be written).
SAVE_NAMES = ["g.png", "g.svg", "g.csv", "g.txt", "g.bmp", "график.csv", "график.svg", "sub/g.png",
              "nofolder/g.png", "x" * 300 + ".png", "sub", "", ".png", "Data.txt", "sub/Data.txt", "missing/x.txt"]
SAVE_ELSEWHERE = ["/dev/null", "/dev/full", "/proc/g.png", "/proc/g.csv"]

CURSOR_KEYS = ["Left", "Right", "Home", "End"]
# Window menu: reset the tab, switch the language, About. (Help opens a
# modeless window that takes no part here.)
RESET_TAB, LANGUAGE, ABOUT = 32800, 32801, 112
GRAPH_MENU = [32810, 32811, 32812, 32813]
# The graph window's read-outs and curve boxes (see src/views/graph_window.h).
GRAPH_READOUTS = [1401, 1402, 1404]
GRAPH_BOXES = [1405, 1406]

# Reasons of an ERROR that refuse a well-formed line: the program's rules.
REFUSALS = re.compile(
    r"is disabled|is hidden|is read-only|is not an edit field|is not a button|is not a list|is not the list|"
    r"has no items|has no text|has no double-click handler|no item |no row |no tab |no column |unknown id |"
    r"a save-file dialog is open|a popup menu is open|a modal window is open|no graph window is current|"
    r"no list window is current|the current window has no list|the main sheet is not the current window|"
    r"no command |no open window |the main window is closed|no current window|no window menu|"
    r"cannot write ")
# What the sanitizers and the C++ runtime print on a fault.
FAULT_TEXTS = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer|terminate called")
STATE_WORDS = {"enabled", "disabled", "editable", "readonly", "visible", "hidden", "checked", "unchecked"}


# The program's own texts ------------------------------------------------------

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PLACEHOLDER = re.compile(r"%[-+ #0]*[0-9*]*(?:\.[0-9*]+)?[hlLzjt]*[diuoxXeEfFgGcs]|%[0-9]")
NUMBER_HOLE = r"(?:[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|-?inf|-?nan|[0-9A-Fa-f]+)"
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def printed_form(literal):
    """A C++ literal's text as script mode prints it: escapes stay written."""
    return literal.replace('\\"', '"')


def program_texts():
    """Every string literal of src/ and every English translation, as printed,
    and the formats among them as patterns."""
    texts, patterns = set(), []

    def add(text):
        texts.add(text)
        if PLACEHOLDER.search(text):
            pieces = PLACEHOLDER.split(text)
            # A format with little text of its own ("%s", "%d: %s") would match anything.
            if len("".join(pieces).strip()) < 6:
                return
            holes = [NUMBER_HOLE if h[-1] not in "sc" else ".+?" for h in PLACEHOLDER.findall(text)]
            regex = re.escape(pieces[0]) + "".join(h + re.escape(p) for h, p in zip(holes, pieces[1:]))
            patterns.append(re.compile("^" + regex + "$"))

    for folder, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as source:
                code = source.read()
            # Adjacent literals ("a" "b") are one text.
            code = re.sub(r'"\s*\n\s*"', "", code)
            for match in LITERAL.finditer(code):
                add(printed_form(match.group(1)))
    for name in sorted(os.listdir(TRANSLATIONS)):
        if name.endswith(".ts"):
            for translation in ET.parse(os.path.join(TRANSLATIONS, name)).iter("translation"):
                if translation.text:
                    add(translation.text)
    return texts, patterns


def is_program_text(message, texts, patterns):
    if message in texts or any(p.match(message) for p in patterns):
        return True
    # Texts put together from literals and numbers ("Enter a number between " + lo + " and " + hi + ".").
    pieces = [p for p in NUMBER.split(message) if p]
    return bool(pieces) and len(pieces) < len(message) and all(p in texts for p in pieces)



# Tabs, windows and their controls -------------------------------------------------

def snake(name):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()


def id_namespaces():
    """{(folder, namespace): [ids]} from every namespace *_ids of src/."""
    found = {}
    for folder in sorted(os.listdir(SRC)):
        path = os.path.join(SRC, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith(".h"):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as header:
                code = header.read()
            # "namespace rc_ids {" or "namespace qv::coils::inductors_ids {".
            pattern = r"namespace (?:[\w:]*::)?(\w+_ids) \{(.*?)\}\s*//\s*namespace (?:[\w:]*::)?\1\b"
            for block in re.finditer(pattern, code, re.S):
                ids = [int(v) for v in re.findall(r"\bk\w+\s*=\s*(\d+)", block.group(2))]
                found.setdefault((folder, block.group(1)), []).extend(ids)
    return found


def tabs():
    """[(number, folder, namespace)] in the order of the page table (its factories)."""
    with open(os.path.join(SRC, "app", "page_table.cpp"), encoding="utf-8") as table:
        code = table.read()
    entries = re.findall(r"(?:factory|entryOf)<(\w+)::(\w+)Page>\(", code)
    if len(entries) != 14:
        sys.exit("random use: FAULT: the page table lists %d tabs, not 14" % len(entries))
    return [(i + 1, folder, snake(page) + "_ids") for i, (folder, page) in enumerate(entries)]


def named_ids(folder):
    """{namespace: {name: id}} of the namespaces of src/FOLDER's headers (the windows' list_window,
    text_window, ... in views), an alias of another constant resolved by its name."""
    constants = {}
    for place, _, files in os.walk(SRC):
        for name in files:
            if name.endswith(".h"):
                with open(os.path.join(place, name), encoding="utf-8") as header:
                    for match in re.finditer(r"\b(k\w+)\s*=\s*(\d+)\s*;", header.read()):
                        constants.setdefault(match.group(1), int(match.group(2)))
    found = {}
    path = os.path.join(SRC, folder)
    for name in sorted(os.listdir(path)):
        if not name.endswith(".h"):
            continue
        with open(os.path.join(path, name), encoding="utf-8") as header:
            code = header.read()
        # Nested namespaces too: each from its opening to its closing comment.
        for opening in re.finditer(r"namespace (\w+) \{", code):
            closing = re.search(r"\}\s*//\s*namespace %s\b" % opening.group(1), code[opening.end():])
            if not closing:
                continue
            body = code[opening.end():opening.end() + closing.start()]
            ids = {}
            for match in re.finditer(r"\b(k\w+)\s*=\s*([\w:]+)\s*;", body):
                value = match.group(2)
                value = int(value) if value.isdigit() else constants.get(value.split("::")[-1])
                if value is not None:
                    ids[match.group(1)] = value
            found[opening.group(1)] = ids
    return found


class Program:
    def __init__(self, executable, work):
        self.executable = executable
        self.work = work
        self.runs = 0

    def run(self, lines, timeout=120):
        """Runs a script in a fresh settings folder; (output lines, stderr, exit code or None on a hang)."""
        folder = tempfile.mkdtemp(dir=self.work)
        script = os.path.join(folder, "run.qvs")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        # Every other run in English, so both languages' texts are met.
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "config"), QT_QPA_PLATFORM="offscreen",
                   LANGUAGE="en" if self.runs % 2 else "ru")
        self.runs += 1
        try:
            done = subprocess.run([self.executable, "--script", script], cwd=folder, env=env,
                                  capture_output=True, timeout=timeout)
            code = done.returncode
            output, errors = done.stdout, done.stderr
        except subprocess.TimeoutExpired as expired:
            code, output, errors = None, expired.stdout or b"", expired.stderr or b""
        shutil.rmtree(folder, ignore_errors=True)
        return output.decode("utf-8", "replace").splitlines(), errors.decode("utf-8", "replace"), code


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def error_of(output):
    """(line number, reason) of the run's ERROR, or None."""
    for line in output:
        match = re.match(r"^ERROR line (\d+): (.*)$", line)
        if match:
            return int(match.group(1)), match.group(2)
    return None


def discover(program, tab, candidates):
    """{id: words of state} for the candidate ids the tab shows."""
    shown = {}
    left = list(dict.fromkeys(candidates))
    while left:
        lines = ["tab %d" % tab] + ["state %d" % i for i in left]
        output, _, _ = program.run(lines)
        for line in output:
            match = re.match(r"^(\d+): (.*)$", line)
            if match and int(match.group(1)) in left:
                shown[int(match.group(1))] = match.group(2).split()
        error = error_of(output)
        if not error:
            break
        stopped = error[0]  # line 1 is the tab line
        left = left[stopped - 1:] if stopped >= 2 else []
    return shown


class TabControls:
    """What a tab shows and what its controls do, as the program answered."""

    def __init__(self, number, folder, shown):
        self.number = number
        self.folder = folder
        self.edits = sorted(i for i, w in shown.items() if "editable" in w)
        self.readonly = sorted(i for i, w in shown.items() if "readonly" in w)
        self.checks = sorted(i for i, w in shown.items() if "checked" in w or "unchecked" in w)
        self.others = sorted(i for i in shown if i not in self.edits + self.readonly + self.checks)
        self.marker = (self.readonly or self.edits or self.checks)[0]  # never used by other lines
        self.plain = []     # clicked with no window
        self.lists = []     # refused as buttons: combos and lists (or labels, learnt later)
        self.saves = []     # open the save-file dialog
        self.modal = {}     # id: caption of the modal window it opens
        self.modeless = {}  # id: captions of the modeless windows it opens


def classify(program, tab):
    """Clicks every control of the tab in its first state, each followed by
    the tab's marker: a marker refused means a modal window opened, a marker
    printed with windows opened before it means modeless ones."""
    left = list(tab.others)
    while left:
        lines = ["tab %d" % tab.number]
        for ident in left:
            lines += ["cancel-save", "click %d" % ident, "state %d" % tab.marker]
        output, _, _ = program.run(lines)
        error = error_of(output)
        if error and error[0] < 2:
            break
        done = (error[0] - 2) // 3 + 1 if error else len(left)  # controls whose lines ran (the last one partly)
        spans, windows = [], []
        for line in output:
            if line.startswith("%d: " % tab.marker):
                spans.append(windows)
                windows = []
            elif line.startswith("window: "):
                windows.append(line[len("window: "):])
            elif line.startswith("save-dialog: "):
                windows.append(None)
        for index, ident in enumerate(left[:done]):
            failed_here = error and index == done - 1
            if failed_here:
                line_kind = (error[0] - 2) % 3  # 0 cancel-save, 1 click, 2 marker
                reason = error[1]
                if line_kind == 1:
                    (tab.lists if "is not a button" in reason else tab.plain).append(ident)
                elif "a save-file dialog is open" in reason:
                    tab.saves.append(ident)
                elif "unknown id" in reason:
                    opened = [w for w in windows if w]
                    tab.modal[ident] = opened[-1] if opened else ""
                continue
            opened = spans[index] if index < len(spans) else []
            if None in opened:
                tab.saves.append(ident)
            elif opened:
                tab.modeless[ident] = sorted(set(opened))
            else:
                tab.plain.append(ident)
        left = left[done:]
    return tab


# The generator ------------------------------------------------------------------

KINDS = ["graph", "list", "colour", "text", "other"]


class Generator:
    def __init__(self, rng, tabs, windows, folder_windows, colour_schemes, save_folder):
        self.rng = rng
        self.tabs = tabs                      # {number: TabControls}
        self.save_folder = save_folder
        self.list_ids = windows.get("list_window", {})
        self.text_ids = windows.get("text_window", {})
        self.colour_ids = windows.get("colour_code_window", {})
        self.colour_schemes = colour_schemes
        self.folder_windows = folder_windows  # {folder: ids of its windows' namespaces that no tab owns}
        self.kinds = {}        # (tab, id): the kind of window the id opens ("none": it opened nothing)
        self.untried = {}      # (tab, id): the kinds not yet ruled out
        self.in_window = {}    # (tab, id): {control id: state words} learnt in an "other" window
        self.absent = {}       # (tab, id): control ids not in that window
        self.not_list = set()  # (tab, id): refused by "select"
        self.not_button = set()
        self.item_limits = {}  # (tab, id): the lowest item index refused
        self.missing_commands = set()  # window-menu commands the program does not have (yet)
        # A line that works only in a window of that kind.
        self.probes = {"graph": "points", "list": "list", "other": None}
        if "kColours" in self.colour_ids:
            self.probes["colour"] = "get %d" % self.colour_ids["kColours"]
        if "kText" in self.text_ids:
            self.probes["text"] = "get %d" % self.text_ids["kText"]

    # Pieces ---------------------------------------------------------------------

    def field_text(self):
        rng = self.rng
        return rng.choice(PLAUSIBLE_TEXTS) if rng.random() < 0.45 else rng.choice(HOSTILE_TEXTS)

    def save_answer(self):
        rng = self.rng
        if rng.random() < 0.2:
            return [("cancel-save", None)]
        if rng.random() < 0.15:
            return [("save-as %s" % quoted(rng.choice(SAVE_ELSEWHERE)), None)]
        return [("save-as %s" % quoted(os.path.join(self.save_folder, rng.choice(SAVE_NAMES))), None)]

    def graph_lines(self):
        rng = self.rng
        out = []
        for _ in range(rng.randint(2, 16)):
            r = rng.random()
            if r < 0.22:
                x = rng.choice([rng.randint(0, 600), rng.randint(-40, 1200), 0, 1])
                out.append(("plot-click %d %d" % (x, rng.randint(-40, 400)), None))
            elif r < 0.42:
                out.append(("key %s" % rng.choice(CURSOR_KEYS), None))
            elif r < 0.50:
                # The context menu from the keyboard, then a choice or a dismissal.
                out.append(("key Menu", None))
                pick = rng.random()
                if pick < 0.6:
                    command = rng.choice(GRAPH_MENU)
                    out.append(("menu %d" % command, None))
                    if command in (32811, 32812):
                        out += self.save_answer()
                else:
                    out.append((rng.choice(["key Escape", "close"]), None))
            elif r < 0.70:
                command = rng.choice(GRAPH_MENU)
                out.append(("menu %d" % command, None))
                if command in (32811, 32812):
                    out += self.save_answer()
            elif r < 0.78:
                out.append(("points", None))
            elif r < 0.86:
                out.append(("get %d" % rng.choice(GRAPH_READOUTS), None))
            elif r < 0.93:
                out.append(("click %d" % rng.choice(GRAPH_BOXES), None))
            elif r < 0.98:
                out.append(("clipboard", None))
            else:
                out.append(("screenshot %s" % quoted(os.path.join(self.save_folder, "shot.png")), None))
        out.append((rng.choice(["close", "close", "key Escape", "key Return"]), None))
        return out

    def list_lines(self, closing=True):
        rng = self.rng
        ident = self.list_ids.get("kList")
        out = []
        for _ in range(rng.randint(1, 10)):
            r = rng.random()
            if r < 0.3:
                out.append(("list", None))
            elif r < 0.6 and ident:
                out.append(("sort %d %d" % (ident, rng.choice([0, 0, 1, 1, 2, 3])), None))
            elif r < 0.75 and ident:
                rows = sorted(set(rng.randint(0, 6) for _ in range(rng.randint(1, 3))))
                out.append(("rows %d %s" % (ident, " ".join(map(str, rows))), None))
            elif r < 0.9 and self.list_ids.get("kCopyText"):
                out.append(("click %d" % self.list_ids["kCopyText"], None))
            else:
                out.append(("clipboard", None))
        if closing:
            exit_button = self.list_ids.get("kExit")
            out.append((rng.choice(["close", "click %d" % exit_button if exit_button else "close"]), None))
        return out

    def colour_lines(self):
        rng = self.rng
        out = []
        for _ in range(rng.randint(2, 12)):
            r = rng.random()
            if r < 0.45 and "kValue" in self.colour_ids:
                text = rng.choice(HOSTILE_TEXTS + PLAUSIBLE_TEXTS + ["4k7", "4,7k", "4.7kΩ", "2M2", "R47", "150"])
                out.append(("set %d %s" % (self.colour_ids["kValue"], quoted(text)), None))
            elif r < 0.65 and "kTolerance" in self.colour_ids:
                out.append(("select %d %d" % (self.colour_ids["kTolerance"], rng.choice([rng.randint(0, 8)] * 30 + [9])), None))
            elif r < 0.85 and self.colour_schemes:
                out.append(("click %d" % rng.choice(self.colour_schemes), None))
            elif "kColours" in self.colour_ids:
                out.append(("get %d" % self.colour_ids["kColours"], None))
        out.append((rng.choice(["close", "key Escape"]), None))
        return out

    def text_lines(self):
        rng = self.rng
        ident = self.text_ids.get("kText")
        out = []
        for _ in range(rng.randint(0, 4)):
            if ident and rng.random() < 0.6:
                out.append(("set %d %s" % (ident, quoted(self.field_text())), None))
            elif ident:
                out.append(("get %d" % ident, None))
        choices = ["close"] + ["click %d" % self.text_ids[k] for k in ("kOk", "kCancel") if k in self.text_ids]
        out.append((rng.choice(choices), None))
        return out

    def other_lines(self, key, folder):
        """A window of its own kind (a calculator, a picture, About): its
        controls are found as it is used."""
        rng = self.rng
        known = self.in_window.setdefault(key, {})
        absent = self.absent.setdefault(key, set())
        candidates = [i for i in self.folder_windows.get(folder, []) + [1] if i not in known and i not in absent]
        out = []
        for _ in range(rng.randint(0, 8)):
            r = rng.random()
            if r < 0.3 and candidates:
                ident = rng.choice(candidates)
                out.append(("state %d" % ident, ("wstate", key, ident)))
            elif known and r < 0.9:
                ident = rng.choice(sorted(known))
                words = known[ident]
                if "editable" in words:
                    out.append(("set %d %s" % (ident, quoted(self.field_text())), None))
                elif "readonly" in words:
                    out.append(("get %d" % ident, None))
                elif (key, ident) not in self.not_button:
                    # A button of such a window may well close it: the script goes on as it finds.
                    out.append(("click %d" % ident, ("wclick", key, ident)))
                    return out
            else:
                out.append(("key Tab", None))
        out.append(("close", None))
        return out

    def window_part(self, tab, ident):
        """Opens the modal window of the tab's control and works in it."""
        rng = self.rng
        key = (tab.number, ident)
        kind = self.kinds.get(key)
        out = []
        if kind is None or rng.random() < 0.85:
            out.append(("menu %d" % RESET_TAB, None))  # the tab's defaults open their windows
        out.append(("click %d" % ident, None))
        if kind is None:
            untried = self.untried.setdefault(key, [k for k in KINDS if k in self.probes])
            kind = untried[0]
            out.append((self.probes[kind] if kind != "other" else "state %d" % tab.marker, ("kind", key, kind)))
            if kind == "other":
                return out  # ends the script: a refusal says a window of its own kind is current
        out += {"graph": self.graph_lines, "list": self.list_lines, "colour": self.colour_lines,
                "text": self.text_lines}.get(kind, lambda: self.other_lines(key, tab.folder))()
        return out

    def modeless_part(self, tab, ident):
        rng = self.rng
        out = [("click %d" % ident, None), ("use %s" % quoted(rng.choice(tab.modeless[ident])), None)]
        out += self.list_lines(closing=rng.random() < 0.5)
        out.append(("use main", None))
        return out

    def main_step(self, tab):
        rng = self.rng
        r = rng.random()
        openers = [i for i in sorted(tab.modal) if self.kinds.get((tab.number, i)) != "none"]
        lists = [i for i in tab.lists if (tab.number, i) not in self.not_list]
        if r < 0.26 and tab.edits:
            return [("set %d %s" % (rng.choice(tab.edits), quoted(self.field_text())), None)]
        if r < 0.30 and tab.readonly + tab.edits:
            return [("get %d" % rng.choice(tab.readonly + tab.edits), None)]
        if r < 0.40 and tab.checks:
            return [("click %d" % rng.choice(tab.checks), None)]  # modes and options
        if r < 0.50 and tab.plain:
            return [("click %d" % rng.choice(tab.plain), None)]
        if r < 0.55 and lists:
            ident = rng.choice(lists)
            # Below the first index refused, when one was; now and then one past it.
            limit = self.item_limits.get((tab.number, ident))
            index = rng.choice([0, 0, 1, 1, 2, 3, 5, 9]) if limit is None or rng.random() < 0.05 else \
                rng.randrange(limit)
            return [("select %d %d" % (ident, index), ("select", tab.number, ident))]
        if r < 0.72 and openers:
            return self.window_part(tab, rng.choice(openers))
        if r < 0.76 and tab.modeless:
            return self.modeless_part(tab, rng.choice(sorted(tab.modeless)))
        if r < 0.81 and tab.saves:
            return self.save_answer() + [("click %d" % rng.choice(tab.saves), None)]
        if r < 0.84:
            pick = rng.random()
            if pick < 0.6 and RESET_TAB not in self.missing_commands:
                return [("menu %d" % RESET_TAB, ("wmenu", RESET_TAB))]
            if pick < 0.9 and ABOUT not in self.missing_commands:
                return [("menu %d" % ABOUT, ("wmenu", ABOUT)), (rng.choice(["close", "key Escape", "key Return"]), None)]
            if LANGUAGE not in self.missing_commands:
                return [("menu %d" % LANGUAGE, ("wmenu", LANGUAGE))]
        if r < 0.87:
            return [("key %s" % rng.choice(["Return", "Tab"]), None)]
        return [("tab %d" % rng.choice(sorted(self.tabs)), None)]

    def script(self, length):
        """(lines, what each line teaches): a session that starts on a random tab."""
        rng = self.rng
        number = rng.choice(sorted(self.tabs))
        lines, meta = ["tab %d" % number], [None]
        while len(lines) < length:
            for line, learn in self.main_step(self.tabs[number]):
                lines.append(line)
                meta.append(learn)
                if line.startswith("tab "):
                    number = int(line.split()[1])
        return lines, meta

    # Learning from a run ----------------------------------------------------------

    def learn(self, lines, meta, output, error):
        carried = error[0] - 1 if error else len(lines)
        state_lines = [l for l in output if re.match(r"^\d+: ", l) and set(l.split(": ", 1)[1].split()) <= STATE_WORDS]
        for index in range(carried):
            m = meta[index]
            if not m:
                continue
            if m[0] == "kind" and m[2] != "other":
                self.kinds[m[1]] = m[2]
            elif m[0] == "kind":
                self.kinds[m[1]] = "none"  # the marker answered: no window opened
            elif m[0] == "wstate":
                words = next((l.split(": ", 1)[1].split() for l in state_lines if l.startswith("%d: " % m[2])), None)
                if words:
                    self.in_window[m[1]][m[2]] = words
        if not error or carried >= len(lines):
            return
        m, reason = meta[carried], error[1]
        if not m:
            return
        if m[0] == "kind" and m[2] == "other":
            if "unknown id" in reason:
                self.kinds[m[1]] = "other"
        elif m[0] == "kind":
            self.untried[m[1]] = [k for k in self.untried[m[1]] if k != m[2]]
            if not self.untried[m[1]]:
                self.kinds[m[1]] = "none"
        elif m[0] == "wstate":
            self.absent[m[1]].add(m[2])
        elif m[0] == "wclick" and "is not a button" in reason:
            self.not_button.add((m[1], m[2]))
        elif m[0] == "wmenu" and "no command" in reason:
            self.missing_commands.add(m[1])
        elif m[0] == "select" and re.match(r"no item (\d+) ", reason):
            index = int(re.match(r"no item (\d+) ", reason).group(1))
            if index > 0:
                self.item_limits[(m[1], m[2])] = min(index, self.item_limits.get((m[1], m[2]), index))
            else:
                self.not_list.add((m[1], m[2]))
        elif m[0] == "select" and ("has no items" in reason or "is not a list" in reason):
            self.not_list.add((m[1], m[2]))


# The run --------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("executable")
    parser.add_argument("--seed", type=int, help="replays the run of this seed")
    parser.add_argument("--actions", type=int, default=3000, help="stop after this many lines carried out")
    parser.add_argument("--time-limit", type=float, default=240, help="stop after this many seconds")
    parser.add_argument("--script-length", type=int, default=160, help="the longest script, in lines")
    parser.add_argument("--jobs", type=int, default=2, help="scripts run side by side (part of the replay)")
    parser.add_argument("--verbose", action="store_true", help="print the line that ended each script")
    args = parser.parse_args()
    if args.actions < 1 or args.actions > 10_000_000 or not 20 <= args.script_length <= 10_000 or \
            not 1 <= args.jobs <= 64:
        parser.error("actions from 1 to 10,000,000, script length from 20 to 10,000, jobs from 1 to 64")

    seed = args.seed
    if seed is None:
        # One seed a day, so that a nightly failure can be replayed all day.
        seed = int(time.strftime("%Y%m%d", time.gmtime()))
    replay = "%s %s --seed %d --actions %d --jobs %d --script-length %d" % (
        sys.argv[0], args.executable, seed, args.actions, args.jobs, args.script_length)
    print("random use: seed %d (replay: %s)" % (seed, replay), flush=True)
    rng = random.Random(seed)
    started = time.monotonic()
    texts, patterns = program_texts()

    work = tempfile.mkdtemp(prefix="quorvit-random-")
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)
    try:
        program = Program(os.path.abspath(args.executable), work)
        namespaces = id_namespaces()
        page_tabs = tabs()
        assigned = {ns for _, _, ns in page_tabs}
        folder_windows = {}
        for (folder, ns), ids in namespaces.items():
            if ns not in assigned:
                folder_windows.setdefault(folder, []).extend(ids)

        def find(entry):
            number, folder, namespace = entry
            # A tab's own ids, and those of its folder's windows that no tab owns.
            shown = discover(program, number, namespaces.get((folder, namespace), []) + folder_windows.get(folder, []))
            return classify(program, TabControls(number, folder, shown)) if shown else None

        found = list(pool.map(find, page_tabs))
        controls = {t.number: t for t in found if t}
        if len(controls) != len(page_tabs):
            print("random use: FAULT: tabs without controls: %s" % sorted(set(n for n, _, _ in page_tabs) - set(controls)))
            return 1
        print("random use: %d controls on %d tabs (%d windows open from them) found in %.1f s" % (
            sum(len(t.edits) + len(t.readonly) + len(t.checks) + len(t.others) for t in controls.values()),
            len(controls), sum(len(t.modal) + len(t.modeless) for t in controls.values()),
            time.monotonic() - started), flush=True)

        save_folder = os.path.join(work, "files")
        os.makedirs(os.path.join(save_folder, "sub"))
        # The chart's scheme radios (its other names are not controls).
        colour_schemes = [v for k, v in sorted(named_ids("resistors").get("colour_code_ids", {}).items())
                          if k.startswith("kScheme")]
        generator = Generator(rng, controls, named_ids("views"), folder_windows, colour_schemes, save_folder)
        actions = scripts = messages = saves = 0
        opened, refusals = {}, {}
        while actions < args.actions and time.monotonic() - started < args.time_limit:
            batch = [generator.script(rng.randint(20, args.script_length)) for _ in range(args.jobs)]
            results = list(pool.map(lambda s: program.run(s[0]), batch))
            for (lines, meta), (output, errors, code) in zip(batch, results):
                scripts += 1
                error = error_of(output)
                carried = error[0] - 1 if error else len(lines)
                fault = None
                if error and not REFUSALS.search(error[1]):
                    fault = "a line the runner does not understand: ERROR line %d: %s" % error
                generator.learn(lines, meta, output, error)
                if error:
                    reason = re.sub(r"\d+", "N", error[1])
                    refusals[reason] = refusals.get(reason, 0) + 1
                    if args.verbose:
                        print("refused: %s | after %s | %s" % (lines[error[0] - 1] if error[0] <= len(lines) else "",
                                                               " / ".join(lines[max(0, error[0] - 4):error[0] - 1]),
                                                               error[1]))
                for line in output:
                    if line.startswith("window: "):
                        opened[line[len("window: "):]] = opened.get(line[len("window: "):], 0) + 1
                    if line.startswith("save-dialog: "):
                        saves += 1
                    if line.startswith("message: "):
                        messages += 1
                        if not is_program_text(line[len("message: "):], texts, patterns):
                            fault = "a message that is none of the program's texts: " + line
                if code is None:
                    fault = "no end within the time limit (a hang)"
                elif code not in (0, 2) or FAULT_TEXTS.search(errors):
                    fault = "exit status %s" % code
                actions += carried
                if fault:
                    print("random use: FAULT after %d actions in script %d: %s" % (actions, scripts, fault))
                    print("random use: replay: " + replay)
                    print("--- script:\n" + "\n".join(lines))
                    print("--- output:\n" + "\n".join(output))
                    print("--- stderr:\n" + errors[-6000:])
                    return 1
        print("random use: seed %d, %d actions carried out in %d scripts (%.1f lines a script); %d windows opened "
              "(%d kinds of caption), %d save dialogs; %d messages, all the program's own; %d runs in %.1f s" % (
                  seed, actions, scripts, actions / max(scripts, 1), sum(opened.values()), len(opened), saves,
                  messages, program.runs, time.monotonic() - started))
        print("random use: scripts ended by a refusal: " + ", ".join(
            "%d %s" % (n, reason) for reason, n in sorted(refusals.items(), key=lambda item: -item[1])[:8]))
        return 0
    finally:
        pool.shutdown(wait=True)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
