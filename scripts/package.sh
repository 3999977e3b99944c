#!/usr/bin/env bash
# Builds the Debian package from debian/ with dpkg-buildpackage, twice, each
# time in a fresh copy of the source under build/deb/, and checks that both
# builds give the same bytes (diffoscope shows where they do not). Then checks
# what the package holds: the file list, the dependencies, the desktop entry,
# AppStream metainfo, file types and manual page against their tools, lintian
# on the source and binary packages, and that the packaged program answers
# --help without a display and starts on a virtual display.
# The packages land in build/deb/ (zodiquill_<version>_<arch>.deb and its
# -dbgsym package); nothing is written outside the clone.
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
out=build/deb
rm -rf "$out"
mkdir -p "$out"

# Makes a copy of the source as git sees it (committed and new files, not the
# ignored ones such as build/) in <folder>/zodiquill-<version>, and builds
# the source and binary packages there; dpkg-buildpackage writes them into
# <folder>. Compiler warnings are errors in CI, as in the other builds.
build_in() {
    local src="$1/zodiquill-$version"
    mkdir -p "$src"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then
                printf '%s\0' "$file"
            fi
        done |
        tar --null --files-from=- -cf - | tar -xf - -C "$src"
    local flags=""
    if [ "${CI:-}" = "true" ]; then
        flags="-Werror"
    fi
    # No compiler cache: an object compiled for the other build would hide
    # a difference between the two.
    (cd "$src" && env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
        DEB_CXXFLAGS_APPEND="$flags" dpkg-buildpackage -us -uc -j"$(nproc)")
}

# Two builds in folders of different names and lengths, in different time
# zones and minutes apart: the package must not depend on any of these.
# SOURCE_DATE_EPOCH comes from debian/changelog in both.
build_in "$out/first"
TZ=Pacific/Kiritimati build_in "$out/second-build"

identical=true
for deb in "$out"/first/*.deb; do
    name=$(basename "$deb")
    if ! cmp -s "$deb" "$out/second-build/$name"; then
        identical=false
        echo "$name differs between the two builds:" >&2
        diffoscope --text-color=always "$deb" "$out/second-build/$name" >&2 || true
    fi
done
if [ "$identical" != true ]; then
    echo "the package is not reproducible" >&2
    exit 1
fi
echo "Both builds give identical packages:"
sha256sum "$out"/first/*.deb

mv "$out"/first/*.deb "$out"/first/*.dsc "$out"/first/*.tar.* "$out"/first/*.changes \
    "$out"/first/*.buildinfo "$out/"
deb="$out/zodiquill_${version}_${arch}.deb"
changes="$out/zodiquill_${version}_${arch}.changes"
echo "Package: $deb"
dpkg-deb --info "$deb"

# The app id is written once, in the top CMakeLists.txt; the build wrote it
# into the desktop entry's name.
app_id=$(dpkg-deb --contents "$deb" |
    sed -n 's|.*\./usr/share/applications/\(.*\)\.desktop$|\1|p')
if [ "$app_id" != "$(sed -n 's/^set(ZODIQUILL_APP_ID "\([^"]*\)".*/\1/p' CMakeLists.txt)" ]; then
    echo "the desktop entry is not named by the application id (found '$app_id')" >&2
    exit 1
fi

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

# The version and release date the metainfo and manual page took from CMake
# and debian/changelog are the package's.
# The date as the changelog writes it, in its own time zone.
release_date=$(date -d "$(dpkg-parsechangelog -S Date | sed 's/ [0-9:]* [-+][0-9]*$//')" +%F)
if ! grep -q "<release version=\"$version\" date=\"$release_date\">" \
    "$work/root/usr/share/metainfo/$app_id.metainfo.xml"; then
    echo "the metainfo's newest release is not $version of $release_date" >&2
    exit 1
fi
if ! zcat "$work/root/usr/share/man/man1/zodiquill.1.gz" |
    grep -qx ".TH ZODIQUILL 1 \"$release_date\" \"Zodiquill $version\" \"User Commands\""; then
    echo "the manual page is not dated $release_date for version $version" >&2
    exit 1
fi

desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"

# AppStream, pedantic: the only notes allowed are that the id has upper-case
# letters (kept, see the comment beside it), and that this appstream (0.16)
# does not know the <developer> element that AppStream 1.0 brought in.
appstreamcli validate --pedantic --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" |
    tee "$work/appstream"
appstreamcli validate-tree --pedantic --no-net "$work/root" >>"$work/appstream"
if grep -E '^ *[EWIP]: ' "$work/appstream" |
    grep -Ev ": cid-contains-uppercase-letter $app_id$|: unknown-tag developer$"; then
    echo "appstreamcli has more to say about the metainfo than the notes above" >&2
    exit 1
fi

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

# lintian on the source and binary packages, every tag shown (pedantic,
# informational and experimental ones too): none may be found.
lintian --pedantic -I -E --tag-display-limit 0 "$changes" >"$work/lintian" 2>"$work/lintian.err" ||
    true
if [ -s "$work/lintian" ] || grep -v '^running with root privileges is not recommended!$' \
    "$work/lintian.err"; then
    cat "$work/lintian"
    echo "lintian has something to say" >&2
    exit 1
fi

# --help and --version answer without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/zodiquill" --help |
    grep -q '^Usage: zodiquill'
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/zodiquill" --version |
    grep -qx "zodiquill $version"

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
