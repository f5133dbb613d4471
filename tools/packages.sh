# The Debian packages that the project needs, and how the missing ones are installed. Sourced by ./play and ./check.

BUILD_PACKAGES=(g++ cmake ninja-build mold pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev nlohmann-json3-dev libpugixml-dev libcli11-dev
  xdg-utils)
BAKE_PACKAGES=(python3 librsvg2-bin imagemagick fontconfig fonts-lobster abcmidi fluidsynth timgm6mb-soundfont flite
  sox lame)
CHECK_PACKAGES=(clang-format black python3-pyflakes libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# ensure_packages NAME...
ensure_packages() {
  if ! command -v apt-get >/dev/null; then
    [[ -n ${POOLPARTY_HAVE_PACKAGES:-} ]] && return
    echo "Install your system's equivalents of these Debian packages, then set POOLPARTY_HAVE_PACKAGES=1:" >&2
    echo "  $*" >&2
    exit 1
  fi

  local missing=() package
  for package; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get -qq update
  "${as_root[@]}" apt-get -qq install --yes --no-install-recommends "${missing[@]}" >/dev/null
}
