#!/usr/bin/env bash
# The Debian package in a fresh root: its layout and control fields are
# right, dpkg installs it, the installed replay tool runs to the start menu
# from the installed data with nothing reported missing, the installed game
# answers --version, and dpkg removes every file again.
#
# The root is an empty dpkg database, not a Debian system, so the programs run
# against this machine's libraries. dpkg installs with --force-depends, since
# nothing the package depends on is in that empty database; instead the test
# checks that every dependency is satisfied on this machine (dpkg --dry-run),
# which needs no network.
set -euo pipefail
deb="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == bubblehive ]] || fail "Package: $(field Package)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
depends="$(field Depends)"
for lib in libsdl2 libzip liblua5.1 libfreetype libfontconfig libc6 libstdc++6; do
    [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ "$depends" == *fonts-arphic-uming* ]] || fail "Depends lacks a Chinese font: $depends"
dpkg --dry-run --force-not-root --install "$deb" >"$work/dry.txt" 2>&1 ||
    fail "the dependencies are not met here: $(cat "$work/dry.txt")"

# A fresh root with an empty dpkg database.
rootfs="$work/root"
mkdir -p "$rootfs/var/lib/dpkg/info" "$rootfs/var/lib/dpkg/updates"
touch "$rootfs/var/lib/dpkg/status" "$rootfs/var/lib/dpkg/available"
dpkg_root=(dpkg --root="$rootfs" --log=/dev/null --force-not-root --force-depends)
"${dpkg_root[@]}" --install "$deb" >"$work/install.txt" 2>&1 ||
    fail "dpkg --install: $(cat "$work/install.txt")"

app_id=io.github.bubblehive.bubblehive
for file in usr/games/bubblehive usr/games/bubblehive-replay \
    usr/share/bubblehive/image.dat usr/share/bubblehive/script/config.luac \
    usr/share/bubblehive/res/start.pak usr/share/bubblehive/sound/startmenu.ogg \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    usr/share/man/man6/bubblehive.6.gz usr/share/man/man6/bubblehive-replay.6.gz \
    usr/share/doc/bubblehive/copyright usr/share/doc/bubblehive/changelog.gz; do
    [[ -s "$rootfs/$file" ]] || fail "not installed: /$file"
done
zcat "$rootfs/usr/share/man/man6/bubblehive.6.gz" | grep -q '^\.SH ENVIRONMENT' ||
    fail "the manual page has no ENVIRONMENT section"

version="$(field Version)"
[[ "$("$rootfs/usr/games/bubblehive" --version)" == "bubblehive $version" ]] ||
    fail "installed game --version: $("$rootfs/usr/games/bubblehive" --version 2>&1)"

# The installed replay tool, started from elsewhere, finds the installed data
# by itself and shows the start menu (its saves go to a temporary folder).
cd "$work"
printf 'at 70 dump menu.json\n' >menu.replay
SDL_AUDIODRIVER=dummy \
    "$rootfs/usr/games/bubblehive-replay" --fps 30 menu.replay 2>err.txt ||
    fail "installed replay: $(cat err.txt)"
[[ ! -s err.txt ]] || fail "installed replay complained: $(cat err.txt)"
grep -q '"appState": 1' menu.json || fail "menu.json: $(cat menu.json)"

"${dpkg_root[@]}" --purge bubblehive >"$work/purge.txt" 2>&1 ||
    fail "dpkg --purge: $(cat "$work/purge.txt")"
left="$(find "$rootfs" -path "$rootfs/var/lib/dpkg" -prune -o -type f -print)"
[[ -z "$left" ]] || fail "files left after purge: $left"
echo "installed, ran and removed $(basename "$deb") in a fresh root"
