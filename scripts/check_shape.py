#!/usr/bin/env python3
"""Holds the source tree to its shape, so that a room cannot quietly grow back.

* No source file passes 600 lines, and neither does a .cpp with its own header.
* A folder under src/ includes only its own files and those of the folders whose libraries
  its library links, directly or through another (the list in src/CMakeLists.txt): an
  include that reaches up, or sideways to a folder not linked, fails here by name before
  the linker finds it.

    python3 scripts/check_shape.py [SOURCE_DIR]

Prints each fault on a line of its own and exits with 1 when there is any.
"""
import os
import re
import sys

LIMIT = 600
CODE_FOLDERS = ("src", "tests", "fuzz", "bench", "tools", "scripts", "cmake")
CODE_ENDINGS = (".cpp", ".h", ".sh", ".py", ".cmake")
# The program's own main() sits above every library and links them all.
TOP_FOLDERS = ("app",)


def line_count(path):
    with open(path, "rb") as f:
        return sum(1 for _ in f)


def code_files(root):
    for folder in CODE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d != "fixtures"]
            for name in filenames:
                if name.endswith(CODE_ENDINGS) or name == "CMakeLists.txt":
                    yield os.path.join(dirpath, name)


def size_faults(root):
    faults = []
    counts = {path: line_count(path) for path in code_files(root)}
    for path, lines in sorted(counts.items()):
        rel = os.path.relpath(path, root)
        if lines > LIMIT:
            faults.append(f"{rel}: {lines} lines, more than {LIMIT}")
        if path.endswith(".cpp"):
            header = path[:-4] + ".h"
            both = lines + counts.get(header, 0)
            if header in counts and lines <= LIMIT and counts[header] <= LIMIT and both > LIMIT:
                faults.append(f"{rel} with its header: {both} lines, more than {LIMIT}")
    return faults


def libraries(cmake_text):
    """{library: (folders, linked libraries)} from the orvane_library() calls."""
    result = {}
    for call in re.finditer(r"orvane_library\(([^)]*)\)", cmake_text):
        words = call.group(1).split()
        if not words or words[0] == "name":
            continue
        name, section, dirs, libs = words[0], None, [], []
        for word in words[1:]:
            if word in ("DIRS", "LIBS"):
                section = word
            elif section == "DIRS":
                dirs.append(word)
            elif section == "LIBS":
                libs.append(word)
        result[name] = (dirs, [lib for lib in libs if lib.startswith("orvane_")])
    return result


def reach(libs, name, seen=None):
    seen = set() if seen is None else seen
    if name not in seen:
        seen.add(name)
        for below in libs.get(name, ((), ()))[1]:
            reach(libs, below, seen)
    return seen


def include_faults(root):
    src = os.path.join(root, "src")
    with open(os.path.join(src, "CMakeLists.txt"), encoding="utf-8") as f:
        libs = libraries(f.read())
    owner = {folder: name for name, (dirs, _) in libs.items() for folder in dirs}
    faults = []
    for folder in sorted(set(owner) | set(TOP_FOLDERS)):
        full = os.path.join(src, folder)
        if not os.path.isdir(full):
            faults.append(f"src/CMakeLists.txt names src/{folder}, which is not there")
            continue
        allowed = None if folder in TOP_FOLDERS else {
            d for lib in reach(libs, owner[folder]) for d in libs[lib][0]}
        for name in sorted(os.listdir(full)):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(full, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                    if not m or "/" not in m.group(1):
                        continue
                    target = os.path.dirname(m.group(1))
                    if not os.path.isfile(os.path.join(src, m.group(1))):
                        faults.append(f"src/{folder}/{name}:{number}: includes {m.group(1)}, "
                                      "which is not a file under src/")
                    elif target not in owner:
                        faults.append(f"src/{folder}/{name}:{number}: includes {m.group(1)} "
                                      f"from src/{target}, which is no library's folder")
                    elif allowed is not None and target not in allowed:
                        faults.append(f"src/{folder}/{name}:{number}: includes {m.group(1)}, "
                                      f"but {owner[folder]} does not link {owner[target]}")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    faults = size_faults(root) + include_faults(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the shape of the source tree")
        return 1
    print("the source tree keeps its shape")
    return 0


if __name__ == "__main__":
    sys.exit(main())
