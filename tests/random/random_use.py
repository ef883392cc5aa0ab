#!/usr/bin/env python3
"""Random use of every tab and its windows through script mode.

Writes scripts of random lines (hostile texts in the edits, clicks, list
choices, tab switches, the windows that open and their commands), runs each
against the program and stops at the first fault of the program:
  - a crash, a sanitizer report or a hang;
  - a "message:" whose text is none of the program's own (the string literals
    of src/, read at every run so that the list cannot go stale);
  - an ERROR whose reason says the line itself was malformed (a fault of this
    generator, which must only write lines the runner understands).
An ERROR that refuses a line (a disabled button, a window in the way, a
control of another kind) is the program keeping its rules: that script ends
there and the next one starts. Only lines carried out count as actions.

The control ids come from the tabs' id namespaces in src/ (namespace *_ids);
which of them a tab shows, and of what kind each is, is asked of the program
itself (state ID) before the run. The seed is printed; --seed replays a run.

  random_use.py EXECUTABLE [--seed N] [--actions N] [--time-limit SECONDS]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, "src")

# Texts typed into the edits.
HOSTILE_TEXTS = [
    "", " ", "0", "-0", "1", "-1", "1e309", "-1e309", "1e-320", "4.9e-324", "1.7976931348623157e308",
    "--", "--1", "+-1", "NaN", "nan", "inf", "-inf", "1,5", "1,5,5", "4k7", "4K7", "10µ", "2.2n", "1M",
    "1e", "1e+", ".", "-.", "0x1F", "1/0", "(1+2)*3", "2^1024", "9" * 400, "1" * 70, "—", "Ω", "\t1\t",
    "12 34", "１２３", "٣", "١٫٥", "ß", "\u202e123", "😀", "\\", "\"", "%s%n%d", "1e-5", "0.000001",
    "2147483648", "-2147483649", "99999999999999999999", "3.3e3", "1 000", "1_000", "k", "m", "3m3",
]

# The keys the runner presses today. Left, Right, Home, End (the graph cursor)
# and Menu are in the automation contract but refused as "unknown key": add
# them here when the runner has them.
KEYS = ["Escape", "Return", "F1", "Tab"]
CURSOR_KEYS = []
WINDOW_MENU = [32800, 32801, 112, 57670]
GRAPH_MENU = [32810, 32813, 32812, 32811]

# Reasons of an ERROR that refuse a well-formed line: the program's rules.
REFUSALS = re.compile(
    r"is disabled|is hidden|is read-only|is not an edit field|is not a button|is not a list|"
    r"has no items|has no text|has no double-click handler|no item |no row |no tab |unknown id |"
    r"a save-file dialog is open|a popup menu is open|a modal window is open|no graph window is current|"
    r"no list window is current|the current window has no list|the main sheet is not the current window|"
    r"no command |no open window |the main window is closed|no current window|no window menu|"
    r"cannot write ")
# What the sanitizers and the C++ runtime print on a fault.
FAULT_TEXTS = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer|terminate called")


# The program's own texts ------------------------------------------------------

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PLACEHOLDER = re.compile(r"%[-+ #0]*[0-9*]*(?:\.[0-9*]+)?[hlLzjt]*[diuoxXeEfFgGcs]|%[0-9]")
NUMBER_HOLE = r"(?:[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|-?inf|-?nan|[0-9A-Fa-f]+)"
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def printed_form(literal):
    """A C++ literal's text as script mode prints it: escapes stay written."""
    return literal.replace('\\"', '"')


def program_texts():
    """Every string literal of src/, as printed, and the formats among them as patterns."""
    texts, patterns = set(), []
    for folder, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as source:
                code = source.read()
            # Adjacent literals ("a" "b") are one text.
            code = re.sub(r'"\s*\n\s*"', "", code)
            for match in LITERAL.finditer(code):
                text = printed_form(match.group(1))
                texts.add(text)
                if PLACEHOLDER.search(text):
                    pieces = PLACEHOLDER.split(text)
                    # A format with little text of its own ("%s", "%d: %s") would match anything.
                    if len("".join(pieces).strip()) < 6:
                        continue
                    holes = [NUMBER_HOLE if h[-1] not in "sc" else ".+?" for h in PLACEHOLDER.findall(text)]
                    regex = re.escape(pieces[0]) + "".join(h + re.escape(p) for h, p in zip(holes, pieces[1:]))
                    patterns.append(re.compile("^" + regex + "$"))
    return texts, patterns


def is_program_text(message, texts, patterns):
    if message in texts or any(p.match(message) for p in patterns):
        return True
    # Texts put together from literals and numbers ("Enter a number between " + lo + " and " + hi + ".").
    pieces = [p for p in NUMBER.split(message) if p]
    return bool(pieces) and len(pieces) < len(message) and all(p in texts for p in pieces)


# Tabs and their controls --------------------------------------------------------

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
    """[(number, folder, namespace)] in the order of the page table."""
    with open(os.path.join(SRC, "app", "page_table.cpp"), encoding="utf-8") as table:
        code = table.read()
    entries = re.findall(r'\{"[^"]*",\s*\d+,\s*factory<(\w+)::(\w+)Page>\(\)\}', code)
    return [(i + 1, folder, snake(page) + "_ids") for i, (folder, page) in enumerate(entries)]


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
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "config"), QT_QPA_PLATFORM="offscreen")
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
        error = next((l for l in output if l.startswith("ERROR line ")), None)
        if not error:
            break
        stopped = int(re.match(r"ERROR line (\d+)", error).group(1))  # line 1 is the tab line
        left = left[stopped - 1:] if stopped >= 2 else []
    return shown


class Generator:
    def __init__(self, rng, controls, save_folder):
        self.rng = rng
        self.controls = controls  # {tab: {id: words}}
        self.save_folder = save_folder
        self.not_button = set()   # (tab, id): "click" was refused as not a button
        self.not_list = set()     # (tab, id): "select" was refused as not a list
        self.captions = set()     # of the windows seen opening, for "use"

    def control_line(self, tab):
        rng = self.rng
        controls = self.controls[tab]
        ident = rng.choice(sorted(controls))
        words = controls[ident]
        if "editable" in words:
            if rng.random() < 0.85:
                return "set %d %s" % (ident, quoted(rng.choice(HOSTILE_TEXTS)))
            return "get %d" % ident
        if "readonly" in words:
            return "get %d" % ident
        if "checked" in words or "unchecked" in words:
            return "click %d" % ident
        can_click = (tab, ident) not in self.not_button
        can_select = (tab, ident) not in self.not_list
        if can_select and (not can_click or rng.random() < 0.3):
            return "select %d %d" % (ident, rng.choice([0, 0, 1, 2, 3, 5, 9, 40]))
        if can_click:
            return "click %d" % ident
        return "state %d" % ident

    def window_lines(self):
        """Lines for a window that may have opened: graph, list, text or picture."""
        rng = self.rng
        lines = []
        for _ in range(rng.randint(0, 4)):
            kind = rng.random()
            if kind < 0.3:
                lines.append("key %s" % rng.choice(CURSOR_KEYS or KEYS))
            elif kind < 0.45:
                lines.append("plot-click %d %d" % (rng.randint(-20, 900), rng.randint(-20, 700)))
            elif kind < 0.6:
                command = rng.choice(GRAPH_MENU)
                if command in (32811, 32812):
                    name = rng.choice(["g.png", "g.svg", "g.csv", "nofolder/g.png"])
                    lines.append("save-as %s" % quoted(os.path.join(self.save_folder, name)))
                lines.append("menu %d" % command)
            else:
                # "sort ID COLUMN" of the contract is not in the runner yet.
                lines.append(rng.choice(["points", "list", "clipboard"]))
        lines.append(rng.choice(["close", "key Escape"]))
        return lines

    def script(self, length):
        rng = self.rng
        tab = rng.choice(sorted(self.controls))
        lines = ["tab %d" % tab]
        while len(lines) < length:
            kind = rng.random()
            if kind < 0.06:
                tab = rng.choice(sorted(self.controls))
                lines.append("tab %d" % tab)
            elif kind < 0.08:
                lines.append("menu %d" % rng.choice(WINDOW_MENU))
            elif kind < 0.10:
                lines.append("key %s" % rng.choice(KEYS))
            elif kind < 0.14:
                target = rng.choice(["Data.txt", "sub/Data.txt", "/dev/null", "", "missing/x.txt"])
                lines.append("save-as %s" % quoted(os.path.join(self.save_folder, target) if target else ""))
                lines.append("click %d" % rng.choice(sorted(self.controls[tab])))
            elif kind < 0.16:
                lines.append("cancel-save")
            elif kind < 0.22:
                lines.append("click %d" % rng.choice(sorted(self.controls[tab])))
                lines.extend(self.window_lines())
            elif kind < 0.25 and self.captions:
                # A modeless list window, or one that is no longer there.
                lines.append("use %s" % quoted(rng.choice(sorted(self.captions))))
                lines.extend(self.window_lines())
            else:
                lines.append(self.control_line(tab))
        return lines

    def learn(self, line, reason, tab_of_line):
        match = re.match(r"^(click|select) (\d+)", line)
        if not match:
            return
        key = (tab_of_line, int(match.group(2)))
        if match.group(1) == "click" and "is not a button" in reason:
            self.not_button.add(key)
        if match.group(1) == "select" and ("has no items" in reason or "is not a list" in reason):
            self.not_list.add(key)


def tab_before(lines, index):
    for line in reversed(lines[:index + 1]):
        if line.startswith("tab "):
            return int(line.split()[1])
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("executable")
    parser.add_argument("--seed", type=int, help="replays the run of this seed")
    parser.add_argument("--actions", type=int, default=3000, help="stop after this many lines carried out")
    parser.add_argument("--time-limit", type=float, default=240, help="stop after this many seconds")
    parser.add_argument("--script-length", type=int, default=40)
    args = parser.parse_args()
    if args.actions < 1 or args.actions > 10_000_000 or args.script_length < 2 or args.script_length > 10_000:
        parser.error("actions from 1 to 10,000,000, script length from 2 to 10,000")

    seed = args.seed
    if seed is None:
        # One seed a day, so that a nightly failure can be replayed all day.
        seed = int(time.strftime("%Y%m%d", time.gmtime()))
    print("random use: seed %d (replay: %s %s --seed %d --actions %d)" %
          (seed, sys.argv[0], args.executable, seed, args.actions), flush=True)
    rng = random.Random(seed)
    started = time.monotonic()
    texts, patterns = program_texts()

    work = tempfile.mkdtemp(prefix="quorvit-random-")
    try:
        program = Program(os.path.abspath(args.executable), work)
        namespaces = id_namespaces()
        assigned = {ns for _, _, ns in tabs()}
        controls = {}
        for number, folder, namespace in tabs():
            # A tab's own ids, and those of its folder's windows that no tab owns.
            candidates = list(namespaces.get((folder, namespace), []))
            for (f, ns), ids in namespaces.items():
                if f == folder and ns not in assigned:
                    candidates += ids
            shown = discover(program, number, candidates)
            if shown:
                controls[number] = shown
        if len(controls) != len(tabs()):
            print("random use: FAULT: tabs without controls: %s" %
                  sorted(set(n for n, _, _ in tabs()) - set(controls)))
            return 1
        print("random use: %d controls on %d tabs found in %.1f s" %
              (sum(len(c) for c in controls.values()), len(controls), time.monotonic() - started), flush=True)

        save_folder = os.path.join(work, "files")
        os.makedirs(os.path.join(save_folder, "sub"))
        generator = Generator(rng, controls, save_folder)
        actions = scripts = messages = 0
        while actions < args.actions and time.monotonic() - started < args.time_limit:
            lines = generator.script(rng.randint(2, args.script_length))
            output, errors, code = program.run(lines)
            scripts += 1
            error = next((l for l in output if l.startswith("ERROR line ")), None)
            carried = len(lines)
            fault = None
            if error:
                match = re.match(r"ERROR line (\d+): (.*)$", error)
                carried = int(match.group(1)) - 1
                reason = match.group(2)
                if not REFUSALS.search(reason):
                    fault = "a line the runner does not understand: " + error
                elif carried < len(lines):
                    generator.learn(lines[carried], reason, tab_before(lines, carried))
            for line in output:
                if line.startswith("window: "):
                    generator.captions.add(line[len("window: "):])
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
                print("--- script:\n" + "\n".join(lines))
                print("--- output:\n" + "\n".join(output))
                print("--- stderr:\n" + errors[-6000:])
                return 1
        print("random use: seed %d, %d actions carried out in %d scripts (%d messages, all the program's own), "
              "%d runs in %.1f s" % (seed, actions, scripts, messages, program.runs, time.monotonic() - started))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
