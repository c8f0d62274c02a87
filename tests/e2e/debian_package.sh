#!/usr/bin/env bash
# The Debian package: built as scripts/package.sh builds it, passed by lintian, installed for
# real, the installed program playing a clip, and purged without a trace.
# Needs root; a machine that has the package (or any of its files) already is left alone.
source "$(dirname "$0")/lib.sh"
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${ORVANE_PACKAGE_BUILD:?set ORVANE_PACKAGE_BUILD to the package build folder}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
dpkg-query -W orvane-player >/dev/null 2>&1 &&
  skip "dpkg knows orvane-player here already ($(dpkg-query -W -f='${Version} ${Status}' orvane-player)); left as it is"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

mkdir -p "$build"
bash "$src/scripts/package.sh" "$build" >"$work/package.out" 2>"$work/package.log" ||
  fail "the package build failed: $(tail -n 30 "$work/package.log")"
deb=$(tail -n 1 "$work/package.out")
[ -f "$deb" ] || fail "no package came out: $(cat "$work/package.out")"
echo "package: $deb"

# lintian: every error fails, and every warning but these, which this package cannot mend:
#   initial-upload-closes-no-bugs: it asks for the Debian bug that requested the package;
#     it is not meant for Debian's archive, so there is none.
allowed='initial-upload-closes-no-bugs'
status=0
lintian --no-tag-display-limit --fail-on none "$deb" >"$work/lintian.out" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.out"
[ "$status" -eq 0 ] || fail "lintian did not run ($status): $(cat "$work/lintian.err")"
bad=$(grep '^[EW]: ' "$work/lintian.out" | awk '{print $3}' | grep -vxE "$allowed" || true)
[ -z "$bad" ] || fail "lintian: $(echo $bad)"

# Files already on the machine would be taken over by the package and then purged with it.
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$')
for f in "${files[@]}"; do
  [ -d "$f" ] || [ ! -e "$f" ] || skip "$f is on this machine already, not from a package; left as it is"
done
existed=()
for f in "${files[@]}"; do [ -e "$f" ] && existed+=("$f"); done

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"; }
# A test ended on the way leaves no package behind; the player from it ends first.
on_exit '[ -n "${PLAYER_PID:-}" ] && kill "$PLAYER_PID" 2>/dev/null && wait "$PLAYER_PID"
  dpkg-query -W orvane-player >/dev/null 2>&1 && dpkg -P orvane-player >/dev/null'
apt_get install --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
  fail "apt-get could not install the package: $(tail -n 20 "$work/install.log")"
dpkg-query -W -f='${Status}' orvane-player | grep -qx 'install ok installed' ||
  fail "the package is not installed: $(dpkg-query -W -f='${Status}' orvane-player)"
mapfile -t listed < <(dpkg -L orvane-player | grep -vx '/\.')
[ -x /usr/bin/orvane-player ] || fail "/usr/bin/orvane-player is not there"
# dpkg keeps a changed /etc file over an upgrade: the hive must be a conffile.
dpkg-query -W -f='${Conffiles}' orvane-player | grep -q '^ /etc/orvane-player/system.reg ' ||
  fail "/etc/orvane-player/system.reg is not a conffile"
# The desktop's own caches learn of the player through their triggers.
mimecache=/usr/share/applications/mimeinfo.cache
if command -v update-desktop-database >/dev/null; then
  grep -q 'orvane-player.desktop' "$mimecache" || fail "the desktop's MIME cache does not name the player"
fi
iconcache=/usr/share/icons/hicolor/icon-theme.cache
icon_cached=no
[ -f "$iconcache" ] && grep -aq orvane-player "$iconcache" && icon_cached=yes

# The installed program, found on the PATH's /usr/bin, plays a clip.
cp "$ORVANE_MEDIA_DIR/wide.mpg" "$work/clip.mpg"
ORVANE_BINARY=/usr/bin/orvane-player
start_player "$work/clip.mpg"
wait_title "Orvane Player : $(printf '%s' "$work/clip.mpg" | tr '[:upper:]' '[:lower:]')"
sleep 0.5
shot "$work/a.png"
sleep 1
shot "$work/b.png"
differ "$work/a.png" "$work/b.png" || fail "the installed player's picture does not move"
press ctrl+x
expect_exit 5
PLAYER_PID=""

apt_get purge orvane-player >"$work/purge.log" 2>&1 ||
  fail "apt-get could not purge the package: $(tail -n 20 "$work/purge.log")"
dpkg-query -W orvane-player >/dev/null 2>&1 &&
  fail "dpkg still knows the package: $(dpkg-query -W -f='${Status}' orvane-player)"
[ ! -e /usr/bin/orvane-player ] || fail "/usr/bin/orvane-player is left"
# Every path of the package is gone, but for the folders that were there before it.
for f in "${listed[@]}"; do
  [ -e "$f" ] || continue
  [ -d "$f" ] && printf '%s\n' "${existed[@]}" | grep -qxF "$f" && continue
  fail "$f is left after the purge"
done
if command -v update-desktop-database >/dev/null; then
  ! grep -q 'orvane-player.desktop' "$mimecache" || fail "the desktop's MIME cache still names the player"
fi
if [ "$icon_cached" = yes ]; then
  ! grep -aq orvane-player "$iconcache" || fail "the icon cache still holds the player's icons"
fi
echo "debian_package: ok (${#listed[@]} paths installed and removed)"
