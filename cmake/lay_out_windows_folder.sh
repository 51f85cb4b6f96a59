#!/usr/bin/env bash
# Lays out the Windows folder of the program afresh:
#
#   lay_out_windows_folder.sh --out DIR --objdump OBJDUMP --strip STRIP --qt-bin DIR
#       [--plugin KIND FILE]... --translations DIR PROGRAM [RUNTIME_DLL...]
#
# DIR gets PROGRAM, each plugin under plugins\KIND\, qt.conf (so that Qt finds
# the plugins and the translations beside the program), Qt's Russian
# translation under translations\, the empty base\ and Наряды\, and every
# DLL that these import, directly or not, from Qt's bin folder or among the
# RUNTIME_DLLs. Any other DLL they import is Windows' own. The copies lose
# their symbol tables and debugging sections (more than half of their size).
set -euo pipefail

out=""
objdump=""
strip=""
qt_bin=""
translations=""
plugins=()
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$2; shift 2 ;;
        --objdump) objdump=$2; shift 2 ;;
        --strip) strip=$2; shift 2 ;;
        --qt-bin) qt_bin=$2; shift 2 ;;
        --plugin) plugins+=("$2" "$3"); shift 3 ;;
        --translations) translations=$2; shift 2 ;;
        *) break ;;
    esac
done
if [ -z "$out" ] || [ -z "$objdump" ] || [ -z "$strip" ] || [ -z "$qt_bin" ] || [ -z "$translations" ] ||
    [ $# -lt 1 ]; then
    echo "usage: see the head of $0" >&2
    exit 2
fi
program=$1
shift
runtime=("$@")

rm -rf "$out"
mkdir -p "$out/base" "$out/Наряды" "$out/translations"
cp "$program" "$out/"
for ((k = 0; k < ${#plugins[@]}; k += 2)); do
    mkdir -p "$out/plugins/${plugins[k]}"
    cp "${plugins[k + 1]}" "$out/plugins/${plugins[k]}/"
done
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' \
    >"$out/qt.conf"
# The one translation that the program loads: qtbase_ru.qm holds every text
# of Core, Gui and Widgets.
cp "$translations/qtbase_ru.qm" "$out/translations/"

# Where each DLL that may be put in comes from, by its name in lower case
# (import tables name DLLs in any case).
declare -A source
for dll in "$qt_bin"/*.dll "${runtime[@]}"; do
    name=$(basename "$dll")
    source[${name,,}]=$dll
done
queue=("$out/$(basename "$program")")
for ((k = 0; k < ${#plugins[@]}; k += 2)); do
    queue+=("$out/plugins/${plugins[k]}/$(basename "${plugins[k + 1]}")")
done
declare -A added
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        if [ -n "${source[$key]:-}" ] && [ -z "${added[$key]:-}" ]; then
            added[$key]=1
            cp "${source[$key]}" "$out/"
            queue+=("$out/$(basename "${source[$key]}")")
        fi
    done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

find "$out" -name '*.exe' -o -name '*.dll' | while read -r file; do
    "$strip" --strip-unneeded "$file"
done
