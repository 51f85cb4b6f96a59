#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix of the build folder, with
# the ANSI code page of a Russian (1251) or a Western (1252) Windows, on an
# Xvfb display of its own (run_on_xvfb.sh), and ends every Wine process of the
# prefix before the display goes.
#
# Usage: run_under_wine.sh --wine LOADER --prefix DIR [--dll-dir DIR...] --init
#        run_under_wine.sh --wine LOADER --prefix DIR [--dll-dir DIR...] --codepage 1251|1252
#                          PROGRAM [ARGS...]
#
# Each --dll-dir is a folder where the program finds the DLLs it needs (the
# MinGW runtime and Qt of a program built against the Windows Qt). With
# --show FILE, the file (a test's log, which a QtTest program under Wine writes
# nowhere else) is removed before the run and shown after it.
# --init makes the prefix once (wineboot is slow) together with the Russian
# locale that the 1251 run needs and the dialog font; later calls find it made. Wine takes its code
# page from the host's locale, and maps file names through that locale's
# character set, so the 1251 run uses ru_RU.UTF-8, compiled into the prefix's
# folder with localedef (Debian's package locales holds its source), and the
# 1252 run C.UTF-8. A code page written into the prefix's registry is not
# read by Wine. Exits 77 (a skipped test for ctest) when Wine is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
wine=""
prefix=""
codepage=""
init=false
on_display=false
dll_dirs=()
show=""
while [ $# -gt 0 ]; do
    case $1 in
        --wine) wine=$2; shift 2 ;;
        --prefix) prefix=$2; shift 2 ;;
        --codepage) codepage=$2; shift 2 ;;
        --dll-dir) dll_dirs+=("$2"); shift 2 ;;
        --show) show=$2; shift 2 ;;
        --init) init=true; shift ;;
        --on-display) on_display=true; shift ;;
        *) break ;;
    esac
done
if [ -z "$wine" ] || [ ! -x "$wine" ]; then
    echo "Wine is not installed (scripts/test installs wine64)" >&2
    exit 77
fi
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

# Nothing is shown on the user's own display: the runs get an Xvfb of their
# own, and the prefix is made with no display at all.
if ! $on_display; then
    unset DISPLAY WAYLAND_DISPLAY
fi
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No menu entries in the user's desktop, and no offer to download Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
locales=$prefix.locale
if [ ${#dll_dirs[@]} -gt 0 ]; then
    WINEPATH=$(printf 'Z:%s;' "${dll_dirs[@]}")
    export WINEPATH=${WINEPATH%;}
fi

# Qt under Wine finds only the fonts listed in the registry's Fonts key, and
# Wine's own Tahoma, for which the dialog font "MS Shell Dlg" stands, is not
# listed: every font asked for falls back to the first one listed (C059, a
# serif, 3 pixels higher). Windows lists it; the prefix gets it the same way.
# Wine adds its own bold face to it.
install_dialog_font() {
    local fonts=$prefix/drive_c/windows/Fonts
    [ -f "$fonts/tahoma.ttf" ] && return 0
    local from
    for from in "$(dirname "$wine")/../../share/wine/fonts" /usr/share/wine/fonts; do
        [ -f "$from/tahoma.ttf" ] && break
    done
    if [ ! -f "$from/tahoma.ttf" ]; then
        echo "Wine's font tahoma.ttf is missing (scripts/test installs fonts-wine)" >&2
        exit 1
    fi
    LC_ALL=C.UTF-8 "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
        /v 'Tahoma (TrueType)' /d tahoma.ttf /f >/dev/null
    "$wineserver" -w
    cp "$from/tahoma.ttf" "$fonts/"
}

if $init; then
    if [ -f "$prefix/ready" ]; then
        # A prefix made before the font was installed gets it now.
        install_dialog_font
        exit 0
    fi
    rm -rf "$prefix" "$locales"
    mkdir -p "$locales"
    # localedef exits non-zero for mere warnings: what counts is the result.
    localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" || true
    if [ ! -f "$locales/ru_RU.UTF-8/LC_CTYPE" ]; then
        echo "the locale ru_RU.UTF-8 could not be compiled (scripts/test installs locales)" >&2
        exit 1
    fi
    LC_ALL=C.UTF-8 "$wine" wineboot --init
    # A crashing test ends with its backtrace instead of waiting for a dialog.
    LC_ALL=C.UTF-8 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
        /d 0 /f >/dev/null
    # Windows that no window manager handles: without one (a bare Xvfb) Wine
    # would wait two seconds for each window it hides or destroys.
    LC_ALL=C.UTF-8 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    "$wineserver" -w
    install_dialog_font
    touch "$prefix/ready"
    exit 0
fi

case $codepage in
    1251) export LOCPATH=$locales LC_ALL=ru_RU.UTF-8 ;;
    1252) export LC_ALL=C.UTF-8 ;;
    *) echo "unknown code page: '$codepage'" >&2; exit 2 ;;
esac
# The tests check that Wine took the code page that the run set up.
export PERMIT_TEST_CODEPAGE=$codepage
if [ ! -f "$prefix/ready" ]; then
    echo "the Wine prefix $prefix is not made (the test windows_prefix makes it)" >&2
    exit 1
fi

if ! $on_display; then
    exec bash "$here/../support/run_on_xvfb.sh" bash "$0" --wine "$wine" --prefix "$prefix" \
        --codepage "$codepage" --show "$show" --on-display "$@"
fi
[ -n "$show" ] && rm -f "$show"
status=0
"$wine" "$@" || status=$?
[ -n "$show" ] && [ -f "$show" ] && cat "$show"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
exit $status
