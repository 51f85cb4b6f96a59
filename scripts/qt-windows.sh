# Qt for Windows, cross-built once from Debian's own qt6-base source with
# MinGW-w64 into build-qt-windows/qt/ of this checkout, and the program built
# against it in build-windows/. Sourced by scripts/package-windows (which
# builds Qt) and scripts/test (which only looks whether it is there). Paths
# are taken from the checkout at each run, so build-qt-windows/ keeps working
# when the checkout or the folder is moved.

QT_WINDOWS_DIR=build-qt-windows
QT_WINDOWS_PREFIX=$QT_WINDOWS_DIR/qt
QT_WINDOWS_STAMP=$QT_WINDOWS_PREFIX/permit-qt-build.txt

# Debian's host Qt of the same version gives moc, rcc and uic.
QT_HOST_CMAKE_DIR=/usr/lib/$(gcc -dumpmachine 2>/dev/null || echo x86_64-linux-gnu)/cmake

# Only the modules the program uses. Debian's source leaves out the tablet
# library (src/3rdparty/wintab), so tablet events are off. Every third-party
# library is Qt's bundled copy, so the DLLs need nothing beside the MinGW
# runtime. A change to this list builds Qt again (the stamp holds it).
QT_WINDOWS_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF
    -DPERMIT_STATIC_RUNTIME=OFF
)

# The packages the Qt build needs on the host: the source comes through
# apt-get source (dpkg-dev), the host tools from qt6-base-dev-tools.
QT_WINDOWS_PACKAGES=(dpkg-dev qt6-base-dev qt6-base-dev-tools cmake ninja-build perl
                     g++-mingw-w64-x86-64-posix)

# The Qt version that Debian's archive holds (the host Qt's version).
qt_windows_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

qt_windows_stamp_text() {
    printf 'qt6-base %s\n' "$(qt_windows_version)"
    printf '%s\n' "${QT_WINDOWS_OPTIONS[@]}"
}

# Built once, whatever options it was built with.
qt_windows_built() {
    [ -f "$QT_WINDOWS_STAMP" ]
}

# Built with the options and the source version of this script.
qt_windows_ready() {
    [ -f "$QT_WINDOWS_STAMP" ] && [ "$(cat "$QT_WINDOWS_STAMP")" = "$(qt_windows_stamp_text)" ]
}

# deb-src entries for the archives and suites that the system installs from,
# in an apt sources file of its own.
qt_windows_add_deb_src() {
    local dir=/etc/apt/sources.list.d sudo="" entries
    ls "$dir"/permit-deb-src.* >/dev/null 2>&1 && return 0
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    if [ -f "$dir/debian.sources" ]; then
        entries=$(sed 's/^Types: deb$/Types: deb-src/' "$dir/debian.sources")
        printf '%s\n' "$entries" | $sudo tee "$dir/permit-deb-src.sources" >/dev/null
    else
        entries=$(sed -n 's/^deb /deb-src /p' /etc/apt/sources.list)
        printf '%s\n' "$entries" | $sudo tee "$dir/permit-deb-src.list" >/dev/null
    fi
    $sudo apt-get update -qq
}

# Fetches Debian's qt6-base source of the host Qt's version, builds it and
# installs it into $QT_WINDOWS_PREFIX; the source and build trees are removed
# afterwards, the installed Qt stays for later runs.
qt_windows_build() {
    qt_windows_ready && return 0
    install_missing "${QT_WINDOWS_PACKAGES[@]}"
    qt_windows_add_deb_src
    local top version source build
    top=$(pwd)
    version=$(qt_windows_version)
    rm -rf "$QT_WINDOWS_DIR"
    mkdir -p "$QT_WINDOWS_DIR/source"
    # apt-get checks the files against the archive's signed index and
    # unpacks them with Debian's patches applied.
    (cd "$QT_WINDOWS_DIR/source" && apt-get source -qq "qt6-base=$version")
    source=$(find "$top/$QT_WINDOWS_DIR/source" -mindepth 1 -maxdepth 1 -type d | head -n1)
    build=$top/$QT_WINDOWS_DIR/build
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$top/$QT_WINDOWS_PREFIX" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_CMAKE_DIR" \
        "${QT_WINDOWS_OPTIONS[@]}"
    # At most six jobs: the build is long, and the machine may be shared.
    local jobs
    jobs=$(nproc)
    [ "$jobs" -gt 6 ] && jobs=6
    cmake --build "$build" -j"${QT_WINDOWS_JOBS:-$jobs}"
    cmake --install "$build"
    qt_windows_stamp_text >"$QT_WINDOWS_STAMP"
    rm -rf "$QT_WINDOWS_DIR/source" "$QT_WINDOWS_DIR/build"
}

# Qt's Russian translation that the program loads, in the Windows Qt's own
# translations folder, as in any Qt install, so that the window tests find it
# there as the program does in its folder (Debian's qt6-translations-l10n:
# the .qm files are the same on every system).
qt_windows_translations() {
    mkdir -p "$QT_WINDOWS_PREFIX/translations"
    cp -u /usr/share/qt6/translations/qtbase_ru.qm "$QT_WINDOWS_PREFIX/translations/"
}

# Builds the program, its window tests and the Windows folder
# (build-windows/permit-windows/) against the Windows Qt.
windows_program_build() {
    qt_windows_translations
    local top qt
    top=$(pwd)
    qt=$top/$QT_WINDOWS_PREFIX
    # A build folder made in another place (before a move) starts afresh.
    if [ -f build-windows/CMakeCache.txt ] &&
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$top" build-windows/CMakeCache.txt; then
        rm -rf build-windows
    fi
    cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DPERMIT_STATIC_RUNTIME=OFF -DPERMIT_BENCH=OFF \
        -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_CMAKE_DIR"
    cmake --build build-windows ${PERMIT_JOBS:+-j"$PERMIT_JOBS"}
}
