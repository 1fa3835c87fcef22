# Shared by run.sh and test.sh: install what is missing, then build.
# shellcheck shell=bash

QUILLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLET_BUILD="$QUILLET_ROOT/build"

# Debian packages the program needs to build and run.
QUILLET_PACKAGES=(cmake g++ make qtbase5-dev libqt5sql5-sqlite libxml2-dev
                  libtinyxml-dev qtkeychain-qt5-dev zlib1g-dev
                  openjdk-17-jdk-headless)  # jni.h to build; its Java VM prints PDFs in testing mode
# And what the tests need besides.
QUILLET_TEST_PACKAGES=(xvfb xauth openssl gnome-keyring dbus dbus-x11 python3 valgrind
                       qt5-style-kvantum qt5-style-kvantum-themes)  # a desktop style that paints from its theme

quillet_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

quillet_build() {
    cmake -S "$QUILLET_ROOT" -B "$QUILLET_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$QUILLET_BUILD" --parallel "$(nproc)"
}
QUILLET_PACKAGES+=(libsecret-1-0)  # QtKeychain reaches the secret store through it
