# Sourced by run.sh and test.sh: installs what zolt needs on Debian 12 and
# builds it into build/. Quick when both are already done.
set -eu

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
    g++ cmake make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-translations-l10n fonts-ipafont-gothic
    libgtest-dev
    strace util-linux
    xvfb xauth openbox xdotool x11-utils
    help2man dpkg-dev file desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -ne 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing ${missing[*]}" >&2
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
