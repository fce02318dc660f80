#!/usr/bin/env bash
# The game's and the replay tool's own options: --version prints the project
# version and --help one screen of usage, both with status 0; any other
# argument to the game prints the usage on stderr with status 2. Without a
# display the game says why on stderr and exits with status 1, no crash.
set -euo pipefail
game_dir="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

version="$(sed -n 's/^project(bubblehive VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
[[ -n "$version" ]] || fail "no version in CMakeLists.txt"

# A pattern the output must match (_ stands for a space), or - for none.
expect() {
    if [[ "$2" == - ]]; then
        [[ ! -s "$1" ]]
    else
        grep -Eq -- "${2//_/ }" "$1"
    fi
}
# program, argument, status, stdout, stderr
while read -r program arg status out err; do
    got=0
    "$game_dir/$program" "$arg" >"$work/out" 2>"$work/err" || got=$?
    [[ "$got" -eq "$status" ]] || fail "$program $arg: status $got: $(cat "$work/err")"
    expect "$work/out" "$out" || fail "$program $arg printed: $(cat "$work/out")"
    expect "$work/err" "$err" || fail "$program $arg on stderr: $(cat "$work/err")"
    [[ "$(wc -l <"$work/out")" -le 24 ]] || fail "$program $arg: more than one screen"
done <<CASES
bubblehive         --version  0 ^bubblehive_${version}$        -
bubblehive         --help     0 ^usage:_bubblehive             -
bubblehive         -h         0 ^usage:_bubblehive             -
bubblehive         --fullscrn 2 -                              unknown_argument_'--fullscrn'
bubblehive         level7     2 -                              ^usage:_bubblehive
bubblehive-replay  --version  0 ^bubblehive-replay_${version}$ -
bubblehive-replay  --help     0 ^usage:_bubblehive-replay      -
CASES

# No display at all: a message naming the cause, status 1, well before the
# timeout, and the saves untouched.
got=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/saves" \
    timeout 30 "$game_dir/bubblehive" >"$work/out" 2>"$work/err" || got=$?
[[ "$got" -eq 1 ]] || fail "no display: status $got: $(cat "$work/err")"
grep -q '^Error: there is no display' "$work/err" || fail "no display: $(cat "$work/err")"
[[ ! -e "$work/saves" ]] || fail "no display: the saves were written"
echo "ok"
