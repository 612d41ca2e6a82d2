#!/usr/bin/env bash
# Installs the built package the way a player would (apt-get install ./...deb),
# plays the installed game from an unrelated folder (the headless bot and an
# offscreen screenshot), starts the desktop entry's Exec line the same way,
# removes the package and checks that nothing it installed is left behind.
#   tests/package/install_test.sh DEB
set -euo pipefail
deb=$(realpath "${1:?usage: install_test.sh DEB}")
desktop=/usr/share/applications/com.quillmoss.SparkleRooms.desktop
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

fail() { echo "package test: FAILED: $*" >&2; exit 1; }

play_dir=$(mktemp -d)
home_dir=$(mktemp -d)
cleanup() {
  dpkg-query -W sparkle-rooms >/dev/null 2>&1 && apt remove --purge -y -qq sparkle-rooms >/dev/null 2>&1
  rm -rf "$play_dir" "$home_dir"
}
trap cleanup EXIT

apt install -y -qq "$deb" >/dev/null
echo "package test: installed $(dpkg-query -W -f='${Package} ${Version}' sparkle-rooms)"

# Runs one installed command line from a folder that has nothing of the game,
# with a home of its own, so the data can only come from where it was installed.
run_installed() {
  (cd "$play_dir" && env -i PATH=/usr/bin:/bin HOME="$home_dir" SDL_AUDIODRIVER=dummy "$@")
}

check_command() {
  local name=$1; shift
  local log=$home_dir/$name-autoplay.log
  run_installed "$@" --headless --autoplay > "$log" 2>&1 || { cat "$log"; fail "$name: --headless --autoplay exited $?"; }
  grep -q "room 8: cleared" "$log" || { cat "$log"; fail "$name: the bot's log names no room 8"; }
  local shot=$home_dir/$name.png
  run_installed env SDL_VIDEODRIVER=offscreen "$@" --room 1 --screenshot "$shot" --seconds 2 \
    > "$home_dir/$name-shot.log" 2>&1 || { cat "$home_dir/$name-shot.log"; fail "$name: --screenshot exited $?"; }
  [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "$name: $shot is not a PNG"
  # A room drawn with its art is far larger than a flat or art-less frame.
  [ "$(stat -c %s "$shot")" -gt 100000 ] || fail "$name: $shot is too small to hold the room's art"
  grep -qi "no font found\|no art folder\|no layout\|missing art" "$home_dir/$name-shot.log" && { cat "$home_dir/$name-shot.log"; fail "$name: missing data"; }
  [ -z "$(ls -A "$play_dir")" ] || fail "$name: wrote into the folder it was started from: $(ls -A "$play_dir")"
  echo "package test: $name plays (autoplay and screenshot)"
}

check_command installed /usr/games/sparkle-rooms

exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$exec_line" ] || fail "$desktop has no Exec line"
# Field codes (%f, %U, ...) stand for what a launcher passes; none is passed here.
read -r -a exec_words <<< "$(echo "$exec_line" | sed 's/ %[a-zA-Z]//g')"
check_command desktop-entry "${exec_words[@]}"

mapfile -t owned < <(dpkg -L sparkle-rooms)
apt remove --purge -y -qq sparkle-rooms >/dev/null
left=()
for path in "${owned[@]}"; do
  # Folders shared with other packages stay; the game's own files and folders go.
  case "$path" in
    /usr/games/*|/usr/share/games/sparkle-rooms*|/usr/share/doc/sparkle-rooms*|*/sparkle-rooms.*|*SparkleRooms*)
      [ -e "$path" ] && left+=("$path") ;;
  esac
done
((${#left[@]} == 0)) || fail "left behind after removal: ${left[*]}"
[ ! -e /usr/share/games/sparkle-rooms ] || fail "/usr/share/games/sparkle-rooms is left behind"
echo "package test: removed cleanly (${#owned[@]} paths checked)"
