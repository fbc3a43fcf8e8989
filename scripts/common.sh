# Shared by the scripts: where the project lives, and how to install Debian packages by name
# (every time, so a fresh machine gets what it needs; apt-get leaves installed ones alone).

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs (Qt SQL's SQLite driver keeps the journal; Qt Charts
# draws the Patterns window, and its CMake files need Qt OpenGL's, which its package does not pull
# in; Qt's Wayland plugin lets it run natively in a Wayland session).
program_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
    libqt6sql6-sqlite
    libtomlplusplus-dev
    fonts-arkpandora
    qt6-wayland
    xauth xvfb
)

# What the tests need on top: a real X server and screenshots, a private CUPS with a PDF queue,
# the accessibility bus and its Python client, a headless Wayland compositor, the desktop file
# validators, clang's sanitizer and fuzzer runtime, the formatter the sources are checked against,
# and what builds the Debian package and checks it (lintian, the manual pages, xdg-mime).
test_packages=(
    x11-utils imagemagick xdotool
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    dbus dbus-x11 at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0 python3-gi
    weston
    desktop-file-utils appstream shared-mime-info
    clang-14 libclang-rt-14-dev clang-format-14
    debhelper dpkg-dev lintian man-db xdg-utils
)

# What scripts/package needs on top to build the Debian package.
package_packages=(
    debhelper dpkg-dev
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

install_packages() {
    echo "== installing Debian packages: $*" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

build_jobs() {
    nproc 2>/dev/null || echo 2
}
