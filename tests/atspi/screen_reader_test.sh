#!/bin/sh
# Runs tst_screen_reader.py against the real program inside a private X
# display, D-Bus session bus and AT-SPI bus, all torn down afterwards.
# Usage: screen_reader_test.sh ZODIQUILL WRITE_RECORD
# Exits 77 (skipped) where a package it needs is missing; with CI=true that
# is a failure instead.
here=$(cd "$(dirname "$0")" && pwd)

missing=
for command in Xvfb xauth dbus-daemon dbus-send; do
    command -v "$command" >/dev/null 2>&1 || missing="$missing $command"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || [ -x /usr/lib/at-spi2-core/at-spi-bus-launcher ] \
    || missing="$missing at-spi2-core"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1 || missing="$missing python3-gi gir1.2-atspi-2.0"
if [ -n "$missing" ]; then
    echo "SKIP: not installed:$missing (scripts/install-deps.sh installs them)"
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

export PYTHONDONTWRITEBYTECODE=1
exec "$here/run-under-x.sh" -- /usr/bin/python3 "$here/tst_screen_reader.py" "$@"
