# Installs the Debian packages named in $@ that are not installed yet.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# qt6-translations-l10n: Qt's own Russian texts (file dialogs, context menus).
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libx11-dev
                qt6-qpa-plugins qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev)

# The Windows build and its run under Wine: the cross compiler, GoogleTest's
# sources, Wine with the X libraries and fonts it uses for windows, and the
# locale sources from which the Russian locale of the 1251 run is compiled.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine64 fonts-wine libxrender1 libxrandr2
                  libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 locales)

# The render tests: LibreOffice and AbiWord read the generated permits, and
# poppler reads their PDFs back; the Liberation fonts stand in for the
# form's Times New Roman, Arial and Arial Narrow.
RENDER_PACKAGES=(libreoffice-writer-nogui abiword poppler-utils fonts-liberation)

# The Windows program built against the Windows Qt (scripts/qt-windows.sh):
# Qt's Russian translation for its folder, an X server for its windows under
# Wine, and Python, whose zipfile unpacks the zip in a test as Windows does.
WINDOWS_PROGRAM_PACKAGES=(qt6-translations-l10n xvfb xauth python3)
