# setup.sh: shared by run.sh and test.sh. Installs the Debian packages that are
# missing, then configures (once) and builds the tree incrementally in build/.
# Sourced, not run: the caller sets DORVAK_PACKAGES before calling dorvak_setup.

DORVAK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DORVAK_BUILD=${DORVAK_BUILD:-$DORVAK_ROOT/build}

# Packages the program needs to build and run.
DORVAK_BUILD_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev libsqlite3-dev qt6-base-dev libzip-dev zlib1g-dev libgsf-1-dev libssl-dev qt6-l10n-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libsecret-1-dev libpq-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-mysql libqt6sql6-odbc"

dorvak_missing_packages() {
    local missing="" pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing="$missing $pkg"
        fi
    done
    echo "$missing"
}

dorvak_install_packages() {
    local missing
    missing=$(dorvak_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "installing:$missing" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq >/dev/null || return 1
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null || return 1
}

# Arguments: further cmake options (test.sh passes -DDORVAK_WERROR=ON).
dorvak_build() {
    if [ ! -f "$DORVAK_BUILD/build.ninja" ]; then
        cmake -S "$DORVAK_ROOT" -B "$DORVAK_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
    elif [ $# -gt 0 ]; then
        cmake "$DORVAK_BUILD" "$@" >/dev/null || return 1
    fi
    # ninja prints progress lines; keep only what matters (warnings, errors).
    local log
    log=$(mktemp)
    if ! cmake --build "$DORVAK_BUILD" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    grep -E 'warning:|error:' "$log" >&2 || true
    rm -f "$log"
}
