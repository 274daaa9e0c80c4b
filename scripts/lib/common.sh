# Shared by the set-up scripts: where things are, what Debian packages the project needs, how
# 32-bit programs run here, and a private X display for Wine.
set -euo pipefail

QUORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
QUORVEL_BUILD=${QUORVEL_BUILD:-$QUORVEL_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$QUORVEL_BUILD/wineprefix}
WINE=/usr/lib/wine/wine64
WINE32=/usr/lib/wine/wine

QUORVEL_PACKAGES=(
    cmake ninja-build g++ clang libclang-rt-14-dev googletest libbenchmark-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64
    binutils-mingw-w64-i686
    wine64 wine32:i386 qemu-user-static fonts-wine
    xvfb xauth x11-utils imagemagick zip unzip python3 clang-format
)

log() { printf '== %s\n' "$*" >&2; }

# Installs only what is missing, so a second run costs nothing, then makes sure that 32-bit
# programs run.
install_missing_packages() {
    local missing=()
    for pkg in "${QUORVEL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    if [ ${#missing[@]} -ne 0 ]; then
        log "installing ${missing[*]}"
        require_root "missing packages: ${missing[*]}" || return 1
        if [[ " ${missing[*]}" == *:i386* ]] &&
            ! dpkg --print-foreign-architectures | grep -qx i386; then
            log "adding the i386 architecture (wine32 comes from it)"
            dpkg --add-architecture i386
        fi
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
    enable_32bit_programs
}

# require_root WHAT: fails, telling WHAT needs root, unless this is root.
require_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    echo "$1 (run as root to set this up)" >&2
    return 1
}

# wine32 runs 32-bit code as it is where the kernel can (a usual workstation). Where it cannot,
# qemu-user emulates it, chosen by the kernel through a binfmt_misc handler for i386 ELF files.
# The handler is registered only where it is needed: on a machine that runs 32-bit code itself it
# would take over every 32-bit program. The F flag makes the kernel open the emulator once, at
# registration, so it works in any mount namespace and chroot too.
enable_32bit_programs() {
    local binfmt=/proc/sys/fs/binfmt_misc magic mask
    "$WINE32" --version >/dev/null 2>&1 && return 0
    require_root "32-bit programs do not run here" || return 1
    if [ ! -e "$binfmt/register" ]; then
        log "mounting binfmt_misc at $binfmt"
        mount -t binfmt_misc binfmt_misc "$binfmt"
    fi
    if [ -e "$binfmt/qemu-i386" ]; then
        log "enabling the qemu-i386 handler for 32-bit programs"
        echo 1 >"$binfmt/qemu-i386"
    else
        log "registering qemu-i386-static for 32-bit programs (this kernel runs none itself)"
        # qemu's own i386 magic and mask: a 32-bit x86 ELF executable, fixed or position-
        # independent. Debian ships no such entry for an x86 machine, where most kernels need none.
        magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
        mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
        echo ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F" >"$binfmt/register"
    fi
    "$WINE32" --version >/dev/null 2>&1 && return 0
    echo "32-bit programs still do not run: $WINE32 --version fails" >&2
    return 1
}

# How many times longer the end-to-end tests wait for a 32-bit program (QUORVEL_E2E_PATIENCE):
# emulated, it takes about a minute to start, and so does any 32-bit program it starts itself.
patience_for_32bit() {
    if grep -qsx enabled /proc/sys/fs/binfmt_misc/qemu-i386; then
        echo 20
    else
        echo 1
    fi
}

# with_build_lock DIR COMMAND...: runs COMMAND while no other configure or build runs in DIR: the
# lanes of scripts/test run scripts that configure and build (nothing, mostly) in the same folders.
with_build_lock() {
    local dir=$1
    shift
    mkdir -p "$dir"
    (
        flock 9
        "$@"
    ) 9>"$dir/.quorvel-build-lock"
}

# configure_build DIR [cmake arguments...]
configure_build() {
    local dir=$1
    shift
    with_build_lock "$dir" cmake -S "$QUORVEL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# build DIR [TARGET...]: everything, or only the targets named.
build() {
    local dir=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    with_build_lock "$dir" cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)" >&2
}

# windows_build_dir i686|x86_64: where that architecture's build lives. The 64-bit build carries
# every Windows test and traps undefined behaviour (QUORVEL_UB_TRAPS); the 32-bit one is the
# shipped program as users get it.
windows_build_dir() { echo "$QUORVEL_BUILD/win$([ "$1" = x86_64 ] && echo 64 || echo 32)"; }

# plain_build_dir i686|x86_64: that architecture's build without traps, which the downloads and
# the benchmarks come from.
plain_build_dir() {
    if [ "$1" = x86_64 ]; then
        echo "$QUORVEL_BUILD/win64-plain"
    else
        windows_build_dir "$1"
    fi
}

# project_version DIR: project(Quorvel VERSION ...) as CMake recorded it in the build in DIR.
project_version() {
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null)
    [ -n "$version" ] || { echo "no project version in $1 (configure it first)" >&2; return 1; }
    echo "$version"
}

# configure_windows_in DIR ARCH [cmake arguments...]
configure_windows_in() {
    configure_build "$1" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$QUORVEL_ROOT/cmake/toolchain-$2-w64-mingw32.cmake" "${@:3}"
}

# configure_windows ARCH [cmake arguments...]: the build in windows_build_dir.
configure_windows() {
    local traps=OFF
    [ "$1" = x86_64 ] && traps=ON
    configure_windows_in "$(windows_build_dir "$1")" "$1" -DQUORVEL_UB_TRAPS=$traps "${@:2}"
}

# configure_plain ARCH [cmake arguments...]: the build in plain_build_dir.
configure_plain() {
    configure_windows_in "$(plain_build_dir "$1")" "$1" -DQUORVEL_UB_TRAPS=OFF "${@:2}"
}

# A private X server, so that tests never touch the user's display and run the same everywhere.
# Programs sharing a Wine prefix share its pointer, focus and clipboard, so one caller at a time
# holds a prefix and its display: a lock folder beside the prefix names its holder and its display,
# and a lock whose holder is gone is taken over. A script started by the holder (scripts/run
# --headless from the tests in a lane of scripts/test) shares its lock, prefix and display.
display_lock() { echo "$WINEPREFIX.lock"; }

# holds_display_lock: whether this shell, or the script that started it, holds the lock.
holds_display_lock() {
    local holder
    holder=$(cat "$(display_lock)/pid" 2>/dev/null) || return 1
    [ "$holder" = "$BASHPID" ] || [ "$holder" = "${QUORVEL_DISPLAY_LOCK_OWNER:-}" ]
}

acquire_display_lock() {
    local lock holder
    lock=$(display_lock)
    holds_display_lock && return 0
    mkdir -p "$(dirname "$lock")"
    until mkdir "$lock" 2>/dev/null; do
        holder=$(cat "$lock/pid" 2>/dev/null || true)
        if [ -n "$holder" ] && ! kill -0 "$holder" 2>/dev/null; then
            rm -rf "$lock"
            continue
        fi
        sleep 1
    done
    echo "$BASHPID" >"$lock/pid"
    export QUORVEL_DISPLAY_LOCK_OWNER=$BASHPID
}

release_display_lock() {
    [ "$(cat "$(display_lock)/pid" 2>/dev/null)" = "$BASHPID" ] && rm -rf "$(display_lock)"
    return 0
}

# start_private_display: DISPLAY names an Xvfb of this caller's, or its holder's display when the
# lock is shared. Xvfb takes the first free display number itself (-displayfd), so that callers
# starting at once never pick the same one.
start_private_display() {
    local lock number
    acquire_display_lock
    lock=$(display_lock)
    if [ "$(cat "$lock/pid")" != "$BASHPID" ] && [ -s "$lock/display" ]; then
        DISPLAY=$(cat "$lock/display")
        export DISPLAY
        return 0
    fi
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    QUORVEL_XVFB_PID=$!
    for _ in $(seq 100); do
        if grep -qx '[0-9][0-9]*' "$number"; then
            DISPLAY=":$(cat "$number")"
            export DISPLAY
            rm -f "$number"
            [ "$(cat "$lock/pid")" != "$BASHPID" ] || echo "$DISPLAY" >"$lock/display"
            return 0
        fi
        kill -0 "$QUORVEL_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number"
    echo "could not start Xvfb" >&2
    return 1
}

stop_private_display() {
    if [ -n "${QUORVEL_XVFB_PID:-}" ]; then
        kill "$QUORVEL_XVFB_PID" 2>/dev/null || true
        wait "$QUORVEL_XVFB_PID" 2>/dev/null || true
        QUORVEL_XVFB_PID=
    fi
    release_display_lock
}

# Wine prefix in the build tree, for 64-bit and 32-bit programs alike: no Mono or Gecko download,
# Wine's own fonts (MS Sans Serif, Marlett for the caption buttons) in the prefix so that text
# metrics are the same on every machine and in both builds, and Wine draws its own window frames
# (there is no window manager on the private display). With wine32 installed, wineboot sets up the
# 32-bit side too, which takes about two minutes under emulation. A prefix made before wine32 was
# installed has no 32-bit side, and wineboot --update does not add one, so a prefix of ours without
# one is made anew.
prepare_wine_prefix() {
    if [ -f "$WINEPREFIX/.quorvel-ready" ]; then
        if [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
            log "the Wine prefix in $WINEPREFIX runs no 32-bit program: making it anew"
        elif ! wine_prefix_is_current; then
            log "the Wine prefix in $WINEPREFIX was made by another Wine: making it anew"
        else
            return 0
        fi
    fi
    # A prefix without the mark is one whose making was interrupted: it is made anew too.
    end_wine_session
    rm -rf "$WINEPREFIX"
    log "creating the Wine prefix in $WINEPREFIX for 64-bit and 32-bit programs (minutes)"
    mkdir -p "$WINEPREFIX"
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$WINE" wineboot -i >/dev/null 2>&1
    # The new prefix's own set-up must be over before anything is added to its registry.
    /usr/lib/wine/wineserver -w
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    WINEDEBUG=-all "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    WINEDEBUG=-all "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # Text files open with Notepad, as on Windows: Wine's defaults know the class, not ".txt".
    WINEDEBUG=-all "$WINE" reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.quorvel-ready"
}

# wine_prefix_is_current: whether Wine would leave the prefix as it is, not update its system
# folders (as wineboot -u does when wine.inf is not the one the prefix was made from).
wine_prefix_is_current() {
    local stamp
    # Wine writes the time with a Windows line end.
    stamp=$(tr -d '\r\n' 2>/dev/null <"$WINEPREFIX/.update-timestamp") || return 1
    [ "$stamp" = "$(stat -c %Y /usr/share/wine/wine.inf)" ]
}

# copy_wine_prefix FROM TO: a prefix of its own in TO, from the current one in FROM. The system
# folders (1.1 GB of Wine's DLLs, which nothing writes to once the prefix is current) are linked,
# not copied; everything else, the registry among it, is copied.
copy_wine_prefix() {
    local folder system_folders=(drive_c/windows/system32 drive_c/windows/syswow64)
    tar -C "$1" "${system_folders[@]/#/--exclude=./}" -cf - . | tar -C "$2" -xf -
    for folder in "${system_folders[@]}"; do
        cp -al "$1/$folder" "$2/$folder"
    done
}

# end_wine_session: ends every program in the prefix, then its wineserver.
end_wine_session() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || true
}
