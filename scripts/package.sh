#!/usr/bin/env bash
# Builds the Debian package (build/package/zodiquill_<version>_<arch>.deb) in a
# Release build without tests, then checks what it holds: the file list, the
# dependencies, the desktop entry, AppStream metainfo, file types and manual
# page against their tools, lintian, and that the packaged program answers
# --help without a display and starts on a virtual display.
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

extra=()
if [ "${CI:-}" = "true" ]; then
    extra+=(-DZODIQUILL_WARNINGS_AS_ERRORS=ON)
fi

cmake --preset package "${extra[@]}"
# The application id is written once, in the top CMakeLists.txt.
app_id=$(sed -n 's/^ZODIQUILL_APP_ID:INTERNAL=//p' build/package/CMakeCache.txt)
if [ -z "$app_id" ]; then
    echo "no ZODIQUILL_APP_ID in build/package/CMakeCache.txt" >&2
    exit 1
fi
cmake --build --preset package -j "$(nproc)"
rm -f build/package/zodiquill_*.deb
cpack --preset package

debs=(build/package/zodiquill_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one zodiquill_*.deb in build/package, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
echo "Package: $deb"
dpkg-deb --info "$deb"

work=$(mktemp -d "${TMPDIR:-/tmp}/zodiquill-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

# Exactly these files, nothing else (no tests, no tools).
expected=(
    "usr/bin/zodiquill"
    "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zodiquill/zodiquill-print.so"
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/mime/packages/$app_id.xml"
    "usr/share/man/man1/zodiquill.1.gz"
    "usr/share/doc/zodiquill/copyright"
    "usr/share/doc/zodiquill/changelog.gz"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
(cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/actual"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/actual"; then
    echo "the package does not hold the expected files (- missing, + unexpected)" >&2
    exit 1
fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6gui6 libqt6svg6 libqt6printsupport6 libcups2; do
    if ! grep -Eq "(^|, )$need( |,|$)" <<<"$depends"; then
        echo "the package does not depend on $need" >&2
        exit 1
    fi
done

desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --no-net "$work/root"

# The file types: the shared-mime-info database takes them without a word,
# and both endings then name Zodiquill's types, the desktop entry's handler.
mkdir -p "$work/mime/mime/packages"
cp "$work/root/usr/share/mime/packages/$app_id.xml" "$work/mime/mime/packages/"
if ! XDG_DATA_DIRS="$work/mime" update-mime-database "$work/mime/mime" 2>"$work/mime.err" ||
    [ -s "$work/mime.err" ]; then
    cat "$work/mime.err" >&2
    echo "update-mime-database does not take the file types" >&2
    exit 1
fi
for glob in "application/x-zodiquill-chinese:\*\.chi" "application/x-zodiquill-star:\*\.str"; do
    type=${glob%%:*}
    if ! grep -q "^60:$glob:cs$" "$work/mime/mime/globs2"; then
        echo "the file types do not declare $glob" >&2
        exit 1
    fi
    if ! grep -q "^MimeType=.*$type;" "$work/root/usr/share/applications/$app_id.desktop"; then
        echo "the desktop entry does not open $type" >&2
        exit 1
    fi
done

# The manual page formats without a warning.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 \
    man --warnings -l "$work/root/usr/share/man/man1/zodiquill.1.gz" 2>&1 >/dev/null)
if [ -n "$man_warnings" ]; then
    echo "$man_warnings" >&2
    echo "the manual page has warnings" >&2
    exit 1
fi

# lintian: no error (warnings are shown, not fatal).
lintian --fail-on error --tag-display-limit 0 "$deb"

# --help and --version answer without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/zodiquill" --help |
    grep -q '^Usage: zodiquill'
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/zodiquill" --version |
    grep -qx "zodiquill $(dpkg-deb --field "$deb" Version)"

# The packaged program must start and keep running on an X display. It gets
# its own home and runtime folders, so no settings or lock are shared.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
status=0
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a timeout 5 "$work/root/usr/bin/zodiquill" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the packaged zodiquill did not keep running (exit status $status)" >&2
    exit 1
fi
echo "Package checks passed: $deb"
