#!/usr/bin/env bash
# A start that cannot succeed says why in one line and exits non-zero. Usage: bad_starts.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch

# refused REASON COMMAND...
refused() {
  local reason=$1 said
  shift
  if said=$(timeout 60 "$@" 2>&1) || [[ $said != *"$reason"* || $said == *$'\n'* ]]; then
    echo "$*: expected one line about \"$reason\" and a failure, got: $said"
    exit 1
  fi
}

refused "--nonsense" "$program" --nonsense
refused "portrait" "$program" --size 960x640
refused "720x1280" "$program" --size large
refused "720x1280" "$program" --size 720x1280x2
refused "between 120 and 8192" "$program" --size 100x150
refused "between 120 and 8192" "$program" --size 99999x150000
refused "no display" "$program"
refused "OpenGL" env SDL_VIDEODRIVER=dummy "$program"
mkdir "$scratch/bin"
cp "$program" "$scratch/bin/"
refused "assets" "$scratch/bin/poolparty"
"$program" --version | grep -q "Zorbellas Pool Party"
"$program" --help | grep -q -- --data-dir
