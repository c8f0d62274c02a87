#!/usr/bin/env bash
# Every translation is complete and current: lupdate, run over the sources into a copy of
# each translations/*.ts, finds no text that is new (unfinished) or gone (vanished), and
# lrelease counts no unfinished translation. And each translation says something, keeps the
# source's %1 placeholders and has an access key (&) where the source has one.
# translations/qt/*.ts, Qt's own texts for languages Qt has none for, are not the sources'
# (no lupdate): they are checked alike otherwise, and all hold the same texts.
# Arguments: LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
shopt -s nullglob
files=("$root"/translations/*.ts)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no translations in $root/translations"; exit 1; }
qt_files=("$root"/translations/qt/*.ts)
[ ${#qt_files[@]} -gt 0 ] || { echo "FAIL: no translations in $root/translations/qt"; exit 1; }
# lrelease counts no unfinished translation.
released() {
  local name out
  name=$(basename "$1")
  out=$("$lrelease" "$1" -qm "$work/out.qm" 2>&1)
  echo "$name: $(echo "$out" | tail -n1 | sed "s/^ *//")"
  echo "$out" | grep -q ' 0 unfinished)' || { echo "FAIL: $name has unfinished translations"; status=1; }
}
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -locations none "$root/src" -ts "$work/$name" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; echo "FAIL: lupdate failed on $name"; status=1; continue; }
  # lupdate names what it could not read (tr() with no text it can see, say).
  if grep -qi 'warning\|error' "$work/lupdate.log"; then
    cat "$work/lupdate.log"; echo "FAIL: lupdate warns about the sources"; status=1
  fi
  for kind in unfinished vanished obsolete; do
    n=$(grep -c "type=\"$kind\"" "$work/$name" || true)
    if [ "$n" -gt 0 ]; then
      echo "FAIL: $name: $n $kind text(s):"
      grep -B3 "type=\"$kind\"" "$work/$name" | grep '<source>' | head -20
      status=1
    fi
  done
  released "$work/$name"
done
for ts in "${qt_files[@]}"; do released "$ts"; done
python3 - "${files[@]}" "${qt_files[@]}" <<'EOF' || status=1
import re, sys, xml.etree.ElementTree as ET
keys = lambda s: len(re.findall(r"&[^&\s]", s.replace("&&", "")))
marks = lambda s: sorted(re.findall(r"%\d", s))
bad = 0
qt = {}
for path in sys.argv[1:]:
    found = qt.setdefault(path, set()) if "/qt/" in path else set()
    for context in ET.parse(path).getroot().iter("context"):
        for m in context.iter("message"):
            found.add((context.findtext("name"), m.findtext("source")))
            source, text = m.findtext("source") or "", m.findtext("translation") or ""
            why = [w for w, wrong in (("empty", not text.strip()),
                                      ("placeholders differ", marks(source) != marks(text)),
                                      ("access keys differ", keys(source) != keys(text))) if wrong]
            if why:
                bad += 1
                print("FAIL: %s: %s: %r: %s" % (path.rsplit("/", 1)[-1],
                      context.findtext("name"), source[:60], ", ".join(why)))
every = set().union(*qt.values())
for path, found in qt.items():
    for context, source in sorted(every - found):
        bad += 1
        print("FAIL: %s: %s: %r: missing (another of translations/qt has it)" %
              (path.rsplit("/", 1)[-1], context, source[:60]))
sys.exit(1 if bad else 0)
EOF
exit $status
