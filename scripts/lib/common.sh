# Shared by the scripts: folders, and installing what is missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${VORLEN_BUILD:-$root/build}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/pc-vorlen

die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Installs those of the given Debian packages that are missing.
need() {
  local installed package missing=()
  installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' "$@" 2>/dev/null || true)
  for package; do
    grep -qxF "ii $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

need_build_tools() {
  need cmake ninja-build ccache python3 g++-mingw-w64-x86-64-posix mingw-w64-tools \
    libz-mingw-w64-dev googletest libfmt-dev bootstrap-icons librsvg2-bin icoutils imagemagick \
    libwine fonts-liberation pngcheck openssl osslsigncode
}

need_sandbox_tools() {
  need wine wine64 fonts-wine fonts-liberation xvfb xauth bubblewrap imagemagick
}
