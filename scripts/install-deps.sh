#!/usr/bin/env bash
# Installs what Zodiquill needs to build, test and package on Debian or Ubuntu,
# and nothing when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev libxkbcommon-dev
    fonts-dejavu-core
    xvfb xauth
    dpkg-dev file desktop-file-utils appstream
    shared-mime-info lintian man-db
    # The Debian package (debian/, scripts/package.sh) and the comparison of
    # two builds of it.
    debhelper diffoscope-minimal
    # Store screenshots: real windows under a window manager on a virtual
    # display, driven by keyboard and grabbed with their frames.
    openbox xdotool x11-utils imagemagick
    libbenchmark-dev time valgrind
    libicu-dev
    # Printing sends jobs through libcups; the print tests run a scheduler
    # of their own and read the PDFs it received.
    libcups2-dev
    cups-daemon cups-client poppler-utils
    clang libclang-rt-14-dev util-linux
    clang-format
    # The screen reader test reads the program over a real AT-SPI bus, on a
    # D-Bus session of its own.
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    # The translation tools (lupdate, lrelease), Qt's own catalogues for its
    # dialogs, and a font with Chinese characters.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-noto-cjk
    # The translations of the desktop entry, metainfo and file types:
    # xgettext, msgmerge and msgfmt (appstream and shared-mime-info above
    # bring the rules for their XML).
    gettext
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt or dpkg (an unattended upgrade, say) instead of
# failing, and shows the downloads and unpacking as they go.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update
"${sudo[@]}" "${apt[@]}" install -y --no-install-recommends -o Dpkg::Progress-Fancy=0 \
    "${missing[@]}"
