#!/usr/bin/env bash
# Refreshes the translation files, translations/tessivarne_LANGUAGE.ts, from
# the sources of both programs: a text new in a tr() comes in unfinished,
# for its translator; a text that changed comes in unfinished (with the
# old translation of a text much like it, where lupdate finds one); a text
# gone from the sources goes. The files keep no line
# numbers, so that a source edited elsewhere changes nothing in them.
#
#   tools/update-translations.sh              refresh every .ts file
#   tools/update-translations.sh LANGUAGE...  also make the files of new
#                                             languages ("it", "pt_BR")
#   tools/update-translations.sh --into DIR   refresh copies in DIR and leave
#                                             the tree's files as they are
#
# LUPDATE names another lupdate than Qt 6's (tools/setup.sh installs it).
set -euo pipefail
shopt -s nullglob

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || { echo "update-translations: no lupdate at $lupdate (tools/setup.sh installs it)" >&2; exit 2; }

into=
new=()
while [ $# -gt 0 ]; do
    case "$1" in
    --into) into=${2:?--into needs a folder}; shift 2 ;;
    -h | --help) sed -n '2,${/^#/!q;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    -*) echo "update-translations: unknown option $1" >&2; exit 2 ;;
    *) new+=("$1"); shift ;;
    esac
done

folder=$root/translations
if [ -n "$into" ]; then
    mkdir -p "$into"
    for file in "$root"/translations/tessivarne_*.ts; do
        cp "$file" "$into"/
    done
    folder=$(cd "$into" && pwd)
fi
for language in "${new[@]}"; do
    [[ "$language" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "update-translations: '$language' is no language name such as it or pt_BR" >&2; exit 2; }
done

cd "$root"
# Includes from the top of the tree, so that lupdate finds each class in
# its namespace (the context "tessivarne::Form1", as the program asks).
options=(-I "$root" -locations none -no-obsolete -source-language en -silent)
sources=(window tools platform simulation)
translated=("$folder"/tessivarne_*.ts)
for language in "${new[@]}"; do
    translated+=("$folder/tessivarne_$language.ts")
done
[ ${#translated[@]} -gt 0 ] || { echo "update-translations: no .ts file in $folder" >&2; exit 2; }
"$lupdate" "${options[@]}" "${sources[@]}" -ts "${translated[@]}"
