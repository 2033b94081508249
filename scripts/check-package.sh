#!/usr/bin/env bash
# Installs a Kelvadra package on a fresh Debian 12 made with debootstrap and uses it as a desktop would:
#   scripts/check-package.sh build/kelvadra_VERSION_amd64.deb [FOLDER]
# FOLDER (default build/check-package) gets the new system, the screenshots and what each step printed.
# Needs root, debootstrap and the Debian mirror of /etc/apt. Not a test of the suite: it downloads a system.
set -euo pipefail
deb=$(realpath "$1")
folder=$(realpath -m "${2:-$(dirname "$deb")/check-package}")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
system=$folder/bookworm
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}

[[ $(id -u) -eq 0 ]] || { echo "check-package.sh: needs root (debootstrap, chroot)" >&2; exit 1; }
if [[ -e $system ]]; then
    echo "check-package.sh: $system exists; remove it, the check needs a fresh system" >&2
    exit 1
fi
mkdir -p "$folder"
debootstrap --variant=minbase bookworm "$system" "$mirror" >"$folder/debootstrap.log"
cp /etc/resolv.conf "$system/etc/resolv.conf"
cp "$deb" "$system/root/"
cp "$root/tests/fixtures/kw_euro.KVD" "$system/root/Halle 3.KVD"

# Every step runs in its own process namespace, so it sees and ends only the system's own processes.
in_system() { unshare --pid --fork --mount-proc="$system/proc" chroot "$system" "$@"; }
mount --bind /dev "$system/dev"
trap 'umount "$system/dev"' EXIT

echo "== apt-get install ./$(basename "$deb")"
in_system bash -c "cd /root && apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y ./$(basename "$deb")" \
    >"$folder/install.log" 2>&1
grep -E "newly installed|^Setting up kelvadra" "$folder/install.log"
echo "== kelvadra-cli estimate 'Halle 3.KVD'"
in_system bash -c 'cd /root && kelvadra-cli estimate "Halle 3.KVD"'

# The desktop's own tools, added only now so that the package alone had to bring what it needs.
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb xauth imagemagick \
    xdotool desktop-file-utils libgtk-3-bin x11-utils man-db >"$folder/tools.log" 2>&1

in_system bash -s <<'EOF'
set -u
cd /root
export HOME=/root XDG_RUNTIME_DIR=/tmp/runtime; mkdir -p -m 700 $XDG_RUNTIME_DIR /root/shots
echo "== desktop-file-validate"; desktop-file-validate /usr/share/applications/kelvadra.desktop && echo valid
echo "== xdg-mime"
cp "Halle 3.KVD" lower.kvd
for f in "Halle 3.KVD" lower.kvd; do echo "$f: $(xdg-mime query filetype "$f")"; done
echo "opened by: $(xdg-mime query default application/x-kelvadra-project)"
echo "== icon cache: $(grep -ao 'kelvadra\|application-x-kelvadra-project' /usr/share/icons/hicolor/icon-theme.cache | sort -u | xargs)"
echo "== man kelvadra-cli"; MANWIDTH=100 man kelvadra-cli 2>/dev/null | sed -n '1,12p'

Xvfb :5 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=:5
sleep 2
windows() { xwininfo -root -tree | grep -E '\("kelvadra"' | sed 's/^ *//; s/ *[0-9]*x[0-9]*+.*//'; }

echo "== xdg-open 'Halle 3.KVD'"
rm -rf /root/.config/Marvolt
xdg-open "Halle 3.KVD" >/dev/null 2>&1 &
sleep 8
pid=$(pgrep -x kelvadra); echo "running: $(tr '\0' ' ' </proc/$pid/cmdline)"
windows
echo "stored: $(grep -E '^(PROGRAMPATH|PS|CS)=' /root/.config/Marvolt/KVR.ini | xargs)"
import -window root shots/xdg-open.png
kill $pid; sleep 2

echo "== LANGUAGE=de gtk-launch kelvadra '/root/Halle 3.KVD', then a click on Hilfe"
LANGUAGE=de gtk-launch kelvadra "/root/Halle 3.KVD"
sleep 8
pid=$(pgrep -x kelvadra); echo "running: $(tr '\0' ' ' </proc/$pid/cmdline)"
import -window root shots/gtk-launch-de.png
# The analysis window's "Hilfe" button (no window manager, so the window sits where the program put it).
xdotool mousemove 301 794 click 1
sleep 3
windows
import -window root shots/help-de.png
kill $pid $xvfb
EOF
cp -r "$system/root/shots" "$folder/"
echo "screenshots: $folder/shots"
