#!/usr/bin/env bash
# Installs a build into a scratch folder as a package would (prefix /usr,
# DESTDIR), and checks that a desktop finds everything it needs there: the two
# programs, the menu entry, the icon in every size, the software-centre
# description, the manual pages; then builds the Debian package and checks
# its control fields, that it holds exactly what the install puts in place,
# that lintian finds neither an error nor a warning in it, and that building
# it again gives the same bytes: from the same build, and from a second clone
# of the sources in another folder, built afresh with the same settings.
#
#   install_check.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail

build=$1
version=$2
source=$3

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
metainfo=$usr/share/metainfo/org.tessivarne.tessivarne.metainfo.xml
svg=$usr/share/icons/hicolor/scalable/apps/tessivarne.svg
doc=$usr/share/doc/tessivarne
for f in "$desktop" "$metainfo" "$svg" "$doc/copyright" "$doc/changelog.gz"; do
    [ -s "$f" ] || problem "${f#"$root"} is missing or empty"
done

# The copyright file in Debian's machine-readable format.
if [ -f "$doc/copyright" ]; then
    head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || problem "the copyright file is not in the machine-readable format"
fi

# A manual page for each program, naming it and its version.
for program in tessivarne tessivarne-run; do
    page=$usr/share/man/man1/$program.1.gz
    if [ ! -s "$page" ]; then
        problem "${page#"$root"} is missing"
        continue
    fi
    zcat "$page" | grep -q "^\.TH ${program^^} \"1\" .* \"$program $version\"" \
        || problem "${page#"$root"} is not the manual page of $program $version"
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

# The menu entry: valid, without so much as a hint (two main categories
# would give one), and naming what was installed.
if [ -f "$desktop" ]; then
    if ! desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 || [ -s "$scratch/desktop.log" ]; then
        cat "$scratch/desktop.log" >&2
        problem "desktop-file-validate rejects tessivarne.desktop or has a hint"
    fi
    grep -qx 'Name=Tessivarne Brondimaxel!' "$desktop" || problem "the menu entry has the wrong Name"
    grep -qx 'Categories=Science;Physics;' "$desktop" || problem "the menu entry has the wrong Categories"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$usr/bin/${exec_line%% *}" ] || problem "Exec=$exec_line names no installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = tessivarne ] || problem "Icon=$icon is not the installed icon's name"
fi

# The software-centre description: valid, also among the installed files
# (its name must match its id), pointing at the menu entry, and with this
# version among its releases.
if [ -f "$metainfo" ]; then
    if ! appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/metainfo.log" 2>&1 \
        || ! appstreamcli validate-tree --pedantic --no-net "$root" >>"$scratch/metainfo.log" 2>&1; then
        cat "$scratch/metainfo.log" >&2
        problem "appstreamcli rejects $(basename "$metainfo")"
    fi
    grep -q '<id>org.tessivarne.tessivarne</id>' "$metainfo" || problem "the metainfo has another id than its name"
    grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
        || problem "the metainfo does not launch $(basename "$desktop")"
    grep -q "<release version=\"$version\"" "$metainfo" \
        || problem "the metainfo has no release entry for $version"
fi

# The Debian package, built from the same tree, twice: a second or more
# apart, with SOURCE_DATE_EPOCH not set, so that the package must take its
# date from the sources. The two must be the same bytes.
# Sets built to the package made in folder $1 from the build in $2 (the
# build checked, unless given), or to nothing; $3 says where, in the
# problem told when cpack fails.
build_deb() {
    built=""
    mkdir "$scratch/$1"
    if ! env -u SOURCE_DATE_EPOCH cpack -G DEB --config "${2:-$build}/CPackConfig.cmake" -B "$scratch/$1" \
        >"$scratch/$1.log" 2>&1; then
        cat "$scratch/$1.log" >&2
        problem "cpack -G DEB fails${3:-}"
        return
    fi
    built=$(find "$scratch/$1" -maxdepth 1 -name '*.deb' | head -n 1)
}
build_deb deb
deb=$built
sleep 1
build_deb again
again=$built

# The same sources cloned into another folder, with what is not committed
# yet copied over, so that every file is new and lies elsewhere; built with
# the build's own settings, without its tests and benchmarks, and packaged.
# Sets cloned to that package, or to nothing.
build_clone_deb() {
    cloned=""
    local clone=$scratch/clone/tessivarne
    if ! git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
        echo "install_check: $source is no git checkout; the package is not built from a second clone" >&2
        return
    fi
    mkdir -p "$scratch/clone"
    git clone --quiet --no-hardlinks "$source" "$clone" >"$scratch/clone.log" 2>&1 \
        || { cat "$scratch/clone.log" >&2; problem "git clone of $source fails"; return; }
    git -C "$source" diff HEAD --binary >"$scratch/uncommitted.diff"
    if [ -s "$scratch/uncommitted.diff" ]; then
        git -C "$clone" apply --binary "$scratch/uncommitted.diff" \
            || { problem "the changes not yet committed do not apply to the clone"; return; }
    fi
    (cd "$source" && git ls-files --others --exclude-standard -z | xargs -0 -r cp --parents -t "$clone")
    local setting settings=()
    for setting in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS TESSIVARNE_HARDEN \
        TESSIVARNE_PACKAGE_MAINTAINER; do
        if grep -q "^$setting:" "$build/CMakeCache.txt"; then
            settings+=("-D$setting=$(sed -n "s/^$setting:[A-Z]*=//p" "$build/CMakeCache.txt")")
        fi
    done
    local generator jobs
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
    jobs=$(nproc)
    [ "$jobs" -le 6 ] || jobs=6
    # Built as tools/run.sh builds it, the target of what installs alone:
    # the README's install section follows tools/run.sh.
    if ! cmake -S "$clone" -B "$clone/build" -G "$generator" "${settings[@]}" -DTESSIVARNE_BUILD_TESTS=OFF \
        -DTESSIVARNE_BUILD_BENCH=OFF >"$scratch/clone-build.log" 2>&1 \
        || ! cmake --build "$clone/build" -j "$jobs" --target tessivarne_installed >>"$scratch/clone-build.log" 2>&1; then
        tail -n 40 "$scratch/clone-build.log" >&2
        problem "the second clone does not build"
        return
    fi
    if ! DESTDIR=$scratch/clone-root cmake --install "$clone/build" --prefix /usr >"$scratch/clone-install.log" 2>&1; then
        cat "$scratch/clone-install.log" >&2
        problem "what tools/run.sh builds does not install"
    elif [ "$(cd "$scratch/clone-root" && find . ! -type d | sort)" != "$(cd "$root" && find . ! -type d | sort)" ]; then
        problem "what tools/run.sh builds installs other files than a whole build"
    fi
    build_deb clone-deb "$clone/build" " in the second clone"
    cloned=$built
}
build_clone_deb

# Which files of two packages differ, for a failure's message.
differing_files() {
    mkdir -p "$scratch/one" "$scratch/two"
    dpkg-deb -R "$1" "$scratch/one" && dpkg-deb -R "$2" "$scratch/two"
    diff -rq "$scratch/one" "$scratch/two" | sed "s|$scratch/||g" | head -n 10
}
if [ -z "$deb" ]; then
    problem "cpack made no .deb"
else
    [ "$(dpkg-deb -f "$deb" Package)" = tessivarne ] || problem "the package is not named tessivarne"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "the package version is not $version"
    [ "$(dpkg-deb -f "$deb" Section)" = science ] || problem "the package section is not science"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || problem "the package has no maintainer"
    depends=$(dpkg-deb -f "$deb" Depends)
    # libqt6gui6 holds Qt's X11 platform plugin; qt6-qpa-plugins (VNC and
    # tuio alone) is not needed, and Qt's Wayland plugin is recommended.
    for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-dseg fonts-dejavu-core; do
        # a whole package name: followed by a version, a comma or the end
        grep -Eq "(^|, )$needed( |,|\$)" <<<"$depends" || problem "Depends lacks $needed: $depends"
    done
    grep -Eq "(^|, )qt6-qpa-plugins( |,|\$)" <<<"$depends" && problem "Depends names qt6-qpa-plugins: $depends"
    recommends=$(dpkg-deb -f "$deb" Recommends)
    for wanted in qt6-wayland qt6-translations-l10n; do
        grep -Eq "(^|, )$wanted( |,|\$)" <<<"$recommends" ||
            problem "the package does not recommend $wanted: $recommends"
    done
    # Each package once: the libraries come from dpkg-shlibdeps alone.
    twice=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends" | sort | uniq -d)
    [ -z "$twice" ] || problem "Depends names $(echo $twice) more than once: $depends"

    # The package holds the files the install puts in place, no more, no fewer.
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$scratch/deb.list"
    (cd "$root" && find . ! -type d | sed 's/^\.//' | sort) >"$scratch/install.list"
    if ! diff -u "$scratch/install.list" "$scratch/deb.list" >"$scratch/lists.diff"; then
        cat "$scratch/lists.diff" >&2
        problem "the package and the install differ (- install, + package)"
    fi

    # lintian as a maintainer runs it: every tag shown, the pedantic and
    # experimental ones too; an error or a warning fails.
    if ! command -v lintian >/dev/null; then
        problem "lintian is missing (tools/setup.sh installs it)"
    else
        lintian --display-info --display-experimental --pedantic --tag-display-limit 0 "$deb" \
            >"$scratch/lintian.log" 2>"$scratch/lintian.err" || true
        if grep -Eq '^[EW]: ' "$scratch/lintian.log" || grep -Eqv '^running with root privileges' "$scratch/lintian.err"; then
            cat "$scratch/lintian.log" "$scratch/lintian.err" >&2
            problem "lintian reports errors or warnings"
        fi
    fi

    # Reproducible: the second package is the same bytes, and every file in
    # it is dated by the sources (the last commit, when there is one).
    if [ -n "$again" ] && ! cmp -s "$deb" "$again"; then
        problem "two packages of the same build differ: $(differing_files "$deb" "$again")"
    fi
    if [ -n "$cloned" ] && ! cmp -s "$deb" "$cloned"; then
        problem "the package built from a second clone in another folder differs: $(differing_files "$deb" "$cloned")"
    fi
    if epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [ -n "$epoch" ]; then
        stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
        others=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv | awk -v s="$stamp" '$4 " " $5 != s' | head -n 3)
        [ -z "$others" ] || problem "files in the package are not dated $stamp (the last commit): $others"
    fi
fi
if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) with the install or the package" >&2
    exit 1
fi
echo "install and package are complete"
