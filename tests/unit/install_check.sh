#!/bin/bash
# Installs the build into a temporary prefix, as a user may, and checks what the desktop
# and the program need from it: the desktop entry and the AppStream metainfo, the icons,
# the help file where the installed program looks for it, and the example system hive.
#   install_check.sh <build folder>
set -euo pipefail

build=${1:?usage: install_check.sh <build folder>}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "install_check: $*" >&2
    exit 1
}

well_formed() {
    if command -v xmllint >/dev/null; then
        xmllint --noout "$1"
    else
        python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$1"
    fi
}

# Width and height from a PNG's header.
png_size() {
    local b
    read -ra b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

[[ -f $build/OHelp.html ]] || fail "the build has no OHelp.html beside the program"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[[ -x $prefix/bin/orvane-player ]] || fail "bin/orvane-player is missing"

# The installed program looks for its help in ../share/orvane-player/ from its own folder.
help=$prefix/bin/../share/orvane-player/OHelp.html
[[ -f $help ]] || fail "the help file is not in share/orvane-player/"
well_formed "$help" || fail "the help file is not well-formed"

entry=$prefix/share/applications/orvane-player.desktop
[[ -f $entry ]] || fail "the desktop entry is missing"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
# %U: the desktop hands over file URLs, several at once; the player takes them as paths.
grep -qx 'Exec=orvane-player %U' "$entry" || fail "the entry does not start orvane-player with URLs"
for type in video/mpeg video/x-msvideo video/mp4 audio/mp4 video/quicktime video/x-matroska \
    audio/x-matroska video/webm video/ogg audio/ogg audio/x-opus+ogg audio/flac audio/mpeg \
    audio/x-wav application/x-cue application/x-cd-image application/x-nrg; do
    grep -Eq "^MimeType=(.*;)?${type//+/\\+};" "$entry" || fail "the entry does not offer $type"
done

metainfo=$prefix/share/metainfo/net.orvane.Player.metainfo.xml
[[ -f $metainfo ]] || fail "the AppStream metainfo is missing"
# Errors and warnings fail; pedantic notes (the capital in the id) and infos do not.
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli rejects the metainfo: $report"
! grep -E '^[EW]:' <<<"$report" || fail "appstreamcli warns about the metainfo"
# A software centre offers the player for the same media types as the desktop does, and
# finds it by the same words in either.
entry_list() { sed -n "s/^$1=//p" "$entry" | tr ';' '\n' | sed '/^$/d' | sort; }
xml_list() { grep -o "<$1>[^<]*</$1>" "$metainfo" | sed "s/<[^>]*>//g" | sort; }
[[ $(xml_list mediatype) == "$(entry_list MimeType)" ]] ||
    fail "the metainfo's media types differ from the entry's: $(diff <(xml_list mediatype) <(entry_list MimeType) | tr '\n' ' ')"
[[ $(xml_list keyword) == "$(entry_list Keywords)" ]] ||
    fail "the metainfo's keywords differ from the entry's: $(diff <(xml_list keyword) <(entry_list Keywords) | tr '\n' ' ')"
for word in VCD 'Video CD' SVCD 'Super Video CD' 'media player'; do
    entry_list Keywords | grep -qx "$word" || fail "the keywords lack '$word'"
done
grep -q '<launchable type="desktop-id">orvane-player.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
grep -qx 'Icon=orvane-player' "$entry" || fail "the entry does not name the program's icon"

icons=$prefix/share/icons/hicolor
for n in 16 32 48 64 128 256; do
    png=$icons/${n}x${n}/apps/orvane-player.png
    [[ -f $png ]] || fail "the ${n}x${n} icon is missing"
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
        fail "the ${n}x${n} icon is not a PNG"
    size=$(png_size "$png")
    [[ $size == "${n}x${n}" ]] || fail "the ${n}x${n} icon is $size"
done
svg=$icons/scalable/apps/orvane-player.svg
[[ -f $svg ]] || fail "the scalable icon is missing"
well_formed "$svg" || fail "the scalable icon is not well-formed"

# The manual page, and the package's copyright and changelog, compressed as Debian has them.
for doc in share/man/man1/orvane-player.1.gz share/doc/orvane-player/changelog.Debian.gz; do
    gzip -t "$prefix/$doc" 2>/dev/null || fail "$doc is missing or not gzip"
done
zcat "$prefix/share/man/man1/orvane-player.1.gz" | grep -q '^\.TH ORVANE-PLAYER 1 ' ||
    fail "the manual page has no title line"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$prefix/share/doc/orvane-player/copyright" || fail "the copyright file is not machine-readable"

hive=$prefix/etc/orvane-player/system.reg
[[ -f $hive ]] || fail "the example system hive is missing"
[[ $(head -n 1 "$hive") == REGEDIT4 ]] || fail "the example system hive is not a REGEDIT4 file"

echo "install_check: all in place under $prefix"
