# What the scripts share. Sourcing this moves to the root of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=$(getconf _NPROCESSORS_ONLN)

# Installs Debian packages, or says which are missing where there is no `apt-get`.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "error: please install these, or their equivalents on this system: $*" >&2
        exit 1
    fi
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing $*"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -qq --yes --no-install-recommends "$@"
}

# require COMMAND PACKAGE...: installs the packages unless the command is there.
require() {
    command -v "$1" >/dev/null || install_packages "${@:2}"
}

# build PRESET [TARGET]
build() {
    require cmake cmake libgtest-dev libbenchmark-dev
    require make make
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --parallel "$jobs" --target "${2:-all}" -- --silent
}

require_clang() {
    require clang++ clang
    [ -n "$(compgen -G "$(clang++ -print-runtime-dir)/*fuzzer*")" ] || install_packages libclang-rt-dev
}
