#!/usr/bin/env python3
"""The graph window's saved files, read back and checked against the graph.

For a real sweep of each graph tab, through script mode:
  - "Save data..." CSV, parsed strictly per RFC 4180: a header naming the
    frequency and both curves as the window names them, with their units;
    one record per point, each number "%.17g" (exponent of three digits or
    more) with a point as decimal separator, and the same double as the
    window's own `points` line. The bytes do not change under de_DE or ru_RU.
  - "Save picture..." PNG: a valid image (signature, chunk checksums, pixel
    data inflated and unfiltered) as large as the copied picture, at scale 1
    and 2, holding the curves' colours; SVG: well-formed XML of the picture's
    size with the axes' texts and one line through all points per curve in
    its curve's colour.
  - Failed writes: a folder that cannot be written, a device that is full, and
    a file size limit reached in the middle of the write each give their
    message and leave no file (an existing file keeps its old bytes).

  graph_exports_check.py EXECUTABLE
"""

import colorsys
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

CANNOT_OPEN = "Can't open specified file"
CANNOT_WRITE = "Can't write specified file"

# Each graph tab: the lines that open its graph, and the CSV header expected.
GRAPHS = [
    ("SerLCR", ["tab SerLCR", "set 1130 100", "set 1131 100", "set 1134 10", "select 1551 3", "click 1018",
                "set 1144 1", "set 1145 3", "set 1146 7", "click 1148"],
     ["F (МГц)", "Модуль Z (Ом)", "Отношение Uc/U0"]),
    ("ParLCR", ["tab ParLCR", "set 1130 100", "set 1131 100", "set 1134 0.01", "select 1551 3", "click 1412",
                "set 1144 1", "set 1145 3", "set 1146 9", "click 1148"],
     None),
    ("RC", ['tab "RC цепи"', "set 1146 6", "click 1148"], ["F (kHz)", "Напряжение U1", "Фаза U1 (град)"]),
    ("RL", ['tab "RL цепи"', "set 1146 5", "click 1148"], None),
    ("SerLCR1", ["tab SerLCR1", "set 1546 10", "click 1543"], ["F (Гц)", "Модуль Z (Ом)", "Фаза U1 (град)"]),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def run(executable, folder, lines, env=None, limit_file_size=None):
    """Runs a script in folder; its output lines."""
    with open(os.path.join(folder, "run.qvs"), "w", encoding="utf-8") as script:
        script.write("\n".join(lines) + "\n")
    environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "config"), QT_QPA_PLATFORM="offscreen")
    environment.update(env or {})

    def limits():
        if limit_file_size:
            # A write past the limit fails with EFBIG instead of ending the process.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))

    done = subprocess.run([executable, "--script", "run.qvs"], cwd=folder, env=environment, capture_output=True,
                          timeout=120, preexec_fn=limits)
    output = done.stdout.decode("utf-8").splitlines()
    check(done.returncode == 0, "exit status %d: %s" % (done.returncode, done.stderr.decode()[-2000:]))
    check(not any(l.startswith(("ERROR", "FAIL")) for l in output), "script failed: %s" % output)
    return output


# Numbers as the program prints them: C's "%.Ng" with the exponent widened to three digits.
def c_format(precision, value):
    text = "%.*g" % (precision, value)
    return re.sub(r"e([+-])(\d+)$", lambda m: "e%s%03d" % (m.group(1), int(m.group(2))), text)


# RFC 4180 ---------------------------------------------------------------------

def parse_rfc4180(text):
    """Records of a CSV text; raises ValueError where the text breaks the grammar."""
    records, fields, i, n = [], [], 0, len(text)
    if not text.endswith("\r\n"):
        raise ValueError("the last record does not end in CRLF")
    while i < n:
        if text[i] == '"':
            value, i = [], i + 1
            while True:
                j = text.find('"', i)
                if j < 0:
                    raise ValueError("unterminated quoted field")
                value.append(text[i:j])
                if text.startswith('""', j):
                    value.append('"')
                    i = j + 2
                else:
                    i = j + 1
                    break
            field = "".join(value)
        else:
            j = i
            while j < n and text[j] not in ',\r\n"':
                j += 1
            if j < n and text[j] == '"':
                raise ValueError("a quote inside an unquoted field at %d" % j)
            field, i = text[i:j], j
        fields.append(field)
        if text.startswith(",", i):
            i += 1
        elif text.startswith("\r\n", i):
            records.append(fields)
            fields, i = [], i + 2
        else:
            raise ValueError("a field not followed by a comma or CRLF at %d" % i)
    return records


# PNG ----------------------------------------------------------------------------

def read_png(data):
    """(width, height, set of (r, g, b)) of a PNG of 8-bit RGB or RGBA; raises ValueError."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    i, chunks = 8, []
    while i < len(data):
        length, kind = struct.unpack(">I4s", data[i:i + 8])
        body = data[i + 8:i + 8 + length]
        crc, = struct.unpack(">I", data[i + 8 + length:i + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError("bad checksum of chunk %r" % kind)
        chunks.append((kind, body))
        i += 12 + length
    if chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
        raise ValueError("chunks out of order")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("unexpected pixel format %d/%d/%d" % (depth, colour, interlace))
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise ValueError("pixel data of %d bytes for %dx%d" % (len(raw), width, height))
    colours, previous = set(), bytearray(stride)
    for row in range(height):
        kind = raw[row * (stride + 1)]
        line = bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            elif kind != 0:
                raise ValueError("filter %d" % kind)
        colours.update(bytes(line[x:x + 3]) for x in range(0, stride, channels))
        previous = line
    return width, height, {tuple(c) for c in colours}


def hex_colour(text):
    return tuple(int(text[k:k + 2], 16) for k in (1, 3, 5))


def hue_of(rgb):
    h, s, v = colorsys.rgb_to_hsv(*(c / 255 for c in rgb))
    return round(h * 360) % 360, s


# The checks ---------------------------------------------------------------------

def graph_script(name, opening, folder_name):
    return opening + ["get 1407", "get 1408", "points", "menu 32810", "clipboard",
                      "menu 32812", "save-as %s" % quoted(name + ".csv"),
                      "menu 32811", "save-as %s" % quoted(name + ".png"),
                      "menu 32811", "save-as %s" % quoted(name + ".svg"), "close"]


def points_of(output):
    return [line[len("point: "):].split("\t") for line in output if line.startswith("point: ")]


def check_csv(name, data, output, header):
    points = points_of(output)
    names = [l.split(": ", 1)[1] for l in output if re.match(r"^140[78]: ", l)]
    try:
        text = data.decode("utf-8")
        records = parse_rfc4180(text)
    except (UnicodeDecodeError, ValueError) as fault:
        check(False, "%s.csv is not RFC 4180: %s" % (name, fault))
        return
    check(all(len(r) == 3 for r in records), "%s.csv: records of other than three fields" % name)
    head = records[0]
    check(head[0] == "F" or re.match(r"^F \(\S+\)$", head[0]), "%s.csv: frequency heading %r" % (name, head[0]))
    for field, curve in zip(head[1:], names):
        check(field == curve or field.startswith(curve + " ("), "%s.csv: heading %r, curve named %r" % (name, field, curve))
    if header:
        check(head == header, "%s.csv: header %r, expected %r" % (name, head, header))
    check(len(records) - 1 == len(points) >= 2, "%s.csv: %d records for %d points" % (name, len(records) - 1, len(points)))
    for index, (record, point) in enumerate(zip(records[1:], points)):
        for field, printed in zip(record, point):
            number = re.match(r"^-?(\d+(\.\d*)?(e[+-]\d{3,})?|inf|nan)$", field)
            if not check(number, "%s.csv line %d: %r is not a C number with a decimal point" % (name, index + 2, field)):
                continue
            value = float(field)
            check(c_format(17, value) == field, "%s.csv line %d: %r is not %%.17g" % (name, index + 2, field))
            check(c_format(10, value) == printed,
                  "%s.csv line %d: %r differs from the graph's point %r" % (name, index + 2, field, printed))


def check_png(name, data, size, curve_colours):
    try:
        width, height, colours = read_png(data)
    except (ValueError, zlib.error, struct.error) as fault:
        check(False, "%s.png is not a valid PNG: %s" % (name, fault))
        return
    check((width, height) == size, "%s.png is %dx%d, the copied picture %dx%d" % ((name, width, height) + size))
    for colour in curve_colours:
        check(colour in colours, "%s.png holds no pixel of the curve colour %s" % (name, colour))


def check_svg(name, data, size, points):
    """The curves' colours (red, green) the SVG draws them in."""
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as fault:
        check(False, "%s.svg is not well-formed XML: %s" % (name, fault))
        return []
    ns = "{http://www.w3.org/2000/svg}"
    check(root.tag == ns + "svg", "%s.svg: root %s" % (name, root.tag))
    check(root.get("viewBox") == "0 0 %d %d" % size, "%s.svg: view box %s" % (name, root.get("viewBox")))
    lines, texts = {}, {}
    for group in root.iter(ns + "g"):
        for child in group:
            if child.tag == ns + "polyline":
                lines.setdefault(group.get("stroke"), []).append(child.get("points").split())
            if child.tag == ns + "text":
                texts.setdefault(child.get("fill") or group.get("fill"), []).append("".join(child.itertext()))
    # One line through every point per curve, in a red and a green.
    curves = []
    for hue in (0, 120):
        strokes = [s for s in lines if s and s.startswith("#") and hue_of(hex_colour(s))[1] > 0.5 and
                   min(abs(hue_of(hex_colour(s))[0] - hue), 360 - abs(hue_of(hex_colour(s))[0] - hue)) <= 15]
        if not check(len(strokes) == 1, "%s.svg: strokes of hue %d: %s" % (name, hue, strokes)):
            continue
        stroke = strokes[0]
        whole = [p for p in lines[stroke] if len(p) == len(points)]
        check(len(whole) == 1, "%s.svg: %d lines of %d points in %s" % (name, len(whole), len(points), stroke))
        if whole:
            xs = [float(p.split(",")[0]) for p in whole[0]]
            check(xs == sorted(xs) and xs[0] < xs[-1], "%s.svg: the %s curve does not run left to right" % (name, stroke))
        curves.append(hex_colour(stroke))
        # The curve's axis in its colour: tick numbers and the name.
        own = texts.get(stroke, [])
        check(sum(1 for t in own if re.match(r"^-?[\d.]+(e[+-]\d+)?$", t.strip())) >= 2,
              "%s.svg: fewer than two tick numbers in %s: %s" % (name, stroke, own))
    # The frequency axis: its numbers and its title.
    black = texts.get("#000000", [])
    ticks = [float(t) for t in black if re.match(r"^-?[\d.]+(e[+-]\d+)?$", t.strip())]
    xs = [float(p[0]) for p in points]
    span = max(xs) - min(xs)
    check(len(set(ticks)) >= 2 and all(min(xs) - 1e-9 * span <= t <= max(xs) + 1e-9 * span for t in ticks),
          "%s.svg: frequency ticks %s for points from %g to %g" % (name, ticks, min(xs), max(xs)))
    check("".join(black).find("F") >= 0, "%s.svg: no frequency title in %s" % (name, black))
    return curves


def main():
    executable = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="quorvit-graph-")
    try:
        first_output = None
        for name, opening, header in GRAPHS:
            runs = {}
            # The numeric locale changes; the language stays Russian (a German
            # desktop would show English names in the header).
            for label, env in (("C", {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "LANGUAGE": "ru"}),
                               ("de", {"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8", "LANGUAGE": "ru"}),
                               ("ru", {"LC_ALL": "ru_RU.UTF-8", "LANG": "ru_RU.UTF-8", "LANGUAGE": "ru"})):
                folder = os.path.join(work, name + "-" + label)
                os.makedirs(folder)
                output = run(executable, folder, graph_script(name, opening, folder), env)
                files = {}
                for ext in ("csv", "png", "svg"):
                    path = os.path.join(folder, name + "." + ext)
                    if check(os.path.isfile(path), "%s: no %s written (%s)" % (name, ext, label)):
                        with open(path, "rb") as f:
                            files[ext] = f.read()
                runs[label] = (output, files)
            output, files = runs["C"]
            first_output = first_output or output
            size = next((tuple(map(int, l.split()[-1].split("x"))) for l in output if l.startswith("clipboard: image ")),
                        None)
            if not check(size, "%s: no picture on the clipboard: %s" % (name, output)):
                continue
            if "csv" in files:
                check_csv(name, files["csv"], output, header)
            curves = check_svg(name, files["svg"], size, points_of(output)) if "svg" in files else []
            if "png" in files:
                check_png(name, files["png"], size, curves)
            for label in ("de", "ru"):
                check(runs[label][0] == output, "%s: the output under %s differs" % (name, label))
                check(runs[label][1].get("csv") == files.get("csv"), "%s: the CSV under %s differs" % (name, label))

        # Twice the scale: the PNG has twice the pixels of each side.
        name, opening, _ = GRAPHS[0]
        folder = os.path.join(work, "scaled")
        os.makedirs(folder)
        scaled = run(executable, folder, graph_script(name, opening, folder), {"QT_SCALE_FACTOR": "2"})
        single = next(l for l in first_output if l.startswith("clipboard: image "))
        double = next((l for l in scaled if l.startswith("clipboard: image ")), "")
        w, h = map(int, single.split()[-1].split("x"))
        check(double == "clipboard: image %dx%d" % (2 * w, 2 * h), "scale 2: %s after %s" % (double, single))
        with open(os.path.join(folder, name + ".png"), "rb") as f:
            check_png(name + " at scale 2", f.read(), (2 * w, 2 * h), [])

        check_failed_writes(executable, work, opening)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL: " + failure)
    print("graph exports: %s" % ("%d failures" % len(failures) if failures else "all checks passed"))
    return 1 if failures else 0


def check_failed_writes(executable, work, opening):
    # A folder that cannot be written: made read-only for a user; root may
    # write any folder of the disk, but not one of /proc.
    folder = os.path.join(work, "refused")
    locked = os.path.join(folder, "locked")
    os.makedirs(locked)
    if os.getuid() != 0:
        os.chmod(locked, 0o555)
        target = locked
    else:
        target = "/proc"
    lines = opening + ["menu 32811", "save-as %s" % quoted(os.path.join(target, "g.png")),
                       "menu 32811", "save-as %s" % quoted(os.path.join(target, "g.svg")),
                       "menu 32812", "save-as %s" % quoted(os.path.join(target, "g.csv")),
                       # A device that takes nothing: written directly, the write fails.
                       "menu 32812", "save-as /dev/full", "close"]
    output = run(executable, folder, lines)
    messages = [l for l in output if l.startswith("message: ")]
    check(messages == ["message: " + CANNOT_OPEN] * 3 + ["message: " + CANNOT_WRITE],
          "refused writes: messages %s" % messages)
    for ext in ("png", "svg", "csv"):
        check(not os.path.exists(os.path.join(target, "g." + ext)), "a refused write left g.%s" % ext)
    os.chmod(locked, 0o755)
    check(os.listdir(locked) == [], "the locked folder holds %s" % os.listdir(locked))

    # A write that fails in the middle: the file size limit is below the
    # picture's size. No file of the new name, the old file's bytes kept.
    folder = os.path.join(work, "limited")
    os.makedirs(folder)
    old = os.path.join(folder, "old.png")
    with open(old, "wb") as f:
        f.write(b"old bytes")
    lines = opening + ["menu 32811", "save-as new.png", "menu 32811", "save-as old.png",
                       "menu 32811", "save-as new.svg", "close"]
    output = run(executable, folder, lines, limit_file_size=4096)
    messages = [l for l in output if l.startswith("message: ")]
    check(messages == ["message: " + CANNOT_WRITE] * 3, "writes past the size limit: messages %s" % messages)
    left = sorted(n for n in os.listdir(folder) if n not in ("run.qvs", "config"))
    check(left == ["old.png"], "writes past the size limit left %s" % left)
    with open(old, "rb") as f:
        check(f.read() == b"old bytes", "a failed write changed the file it was to replace")


if __name__ == "__main__":
    sys.exit(main())
