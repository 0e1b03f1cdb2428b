#!/usr/bin/env bash
# Installs a build into a scratch folder as a package would (prefix /usr,
# DESTDIR), and checks that a desktop finds everything it needs there: the two
# programs, the menu entry, the icon in every size, the software-centre
# description; then builds the Debian package and checks its control fields
# and that it holds exactly what the install puts in place.
#
#   install_check.sh BUILD_DIR VERSION
set -euo pipefail

build=$1
version=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
failures=0

problem() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" \
    || { cat "$scratch/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

usr=$root/usr
for program in tessivarne tessivarne-run; do
    [ -x "$usr/bin/$program" ] || problem "bin/$program is missing or not executable"
done

desktop=$usr/share/applications/tessivarne.desktop
metainfo=$usr/share/metainfo/tessivarne.metainfo.xml
svg=$usr/share/icons/hicolor/scalable/apps/tessivarne.svg
for f in "$desktop" "$metainfo" "$svg" "$usr/share/doc/tessivarne/copyright"; do
    [ -s "$f" ] || problem "${f#"$root"} is missing or empty"
done

# Every PNG size a theme looks up, each exactly as large as its folder says.
for size in 16 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/tessivarne.png
    if [ ! -f "$png" ]; then
        problem "${png#"$root"} is missing"
        continue
    fi
    description=$(file -b "$png")
    case $description in
        "PNG image data, $size x $size,"*) ;;
        *) problem "${png#"$root"}: $description (want a $size x $size PNG)" ;;
    esac
done

# The menu entry: valid (hints such as the one about two main categories are
# fine, errors and warnings are not), and naming what was installed.
if [ -f "$desktop" ]; then
    if ! desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 \
        || grep -E ': (error|warning):' "$scratch/desktop.log" >/dev/null; then
        cat "$scratch/desktop.log" >&2
        problem "desktop-file-validate rejects tessivarne.desktop"
    fi
    grep -qx 'Name=Tessivarne Brondimaxel!' "$desktop" || problem "the menu entry has the wrong Name"
    grep -qx 'Categories=Education;Science;Physics;' "$desktop" || problem "the menu entry has the wrong Categories"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$usr/bin/${exec_line%% *}" ] || problem "Exec=$exec_line names no installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = tessivarne ] || problem "Icon=$icon is not the installed icon's name"
fi

# The software-centre description: valid, pointing at the menu entry, and
# with this version among its releases.
if [ -f "$metainfo" ]; then
    if ! appstreamcli validate --no-net "$metainfo" >"$scratch/metainfo.log" 2>&1; then
        cat "$scratch/metainfo.log" >&2
        problem "appstreamcli rejects tessivarne.metainfo.xml"
    fi
    grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
        || problem "the metainfo does not launch $(basename "$desktop")"
    grep -q "<release version=\"$version\"" "$metainfo" \
        || problem "the metainfo has no release entry for $version"
fi

# The Debian package, built from the same tree.
mkdir "$scratch/deb"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    problem "cpack -G DEB fails"
else
    deb=$(find "$scratch/deb" -maxdepth 1 -name '*.deb' | head -n 1)
    if [ -z "$deb" ]; then
        problem "cpack made no .deb"
    else
        [ "$(dpkg-deb -f "$deb" Package)" = tessivarne ] || problem "the package is not named tessivarne"
        [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "the package version is not $version"
        [ "$(dpkg-deb -f "$deb" Section)" = science ] || problem "the package section is not science"
        [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || problem "the package has no maintainer"
        depends=$(dpkg-deb -f "$deb" Depends)
        for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-dseg fonts-dejavu-core; do
            # a whole package name: followed by a version, a comma or the end
            grep -Eq "(^|, )$needed( |,|\$)" <<<"$depends" || problem "Depends lacks $needed: $depends"
        done
        # The package holds the files the install puts in place, no more, no fewer.
        dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$scratch/deb.list"
        (cd "$root" && find . ! -type d | sed 's/^\.//' | sort) >"$scratch/install.list"
        if ! diff -u "$scratch/install.list" "$scratch/deb.list" >"$scratch/lists.diff"; then
            cat "$scratch/lists.diff" >&2
            problem "the package and the install differ (- install, + package)"
        fi
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) with the install or the package" >&2
    exit 1
fi
echo "install and package are complete"
