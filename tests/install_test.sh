#!/usr/bin/env bash
# Bloom installed as a user installs it: `cmake --install` into a fresh
# prefix puts every file in its GNU place, the desktop entry and the AppStream
# metadata pass their validators, the icons have their sizes, and the
# installed game, started by its menu entry's command from a folder outside
# the build, plays a driver script with the pictures installed beside it,
# also once the whole prefix has been moved elsewhere. A build of the
# program alone (what ./play builds) installs too, without the screenshots.
#   install_test.sh BUILD_DIR APP_ID
set -uo pipefail
build="$(realpath "$1")"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A build of the program alone: the software centres' screenshots are not
# made (they are set aside meanwhile), and the rest installs.
shots="$build/dist/screenshots"
if [ -d "$shots" ]; then
  mv "$shots" "$work/screenshots"
  trap 'rm -rf "$shots"; mv "$work/screenshots" "$shots"; rm -rf "$work"' EXIT
fi
cmake --build "$build" --target bloom >"$work/build.log" 2>&1 || fail "the build of the program alone: $(tail -5 "$work/build.log")"
[ -e "$shots/title.png" ] && fail "the build of the program alone took the screenshots"
if cmake --install "$build" --prefix "$work/plain" >"$work/install.log" 2>&1; then
  for f in bin/bloom share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/bloom.6.gz \
           share/doc/bloom/changelog.gz share/icons/hicolor/512x512/apps/$id.png share/bloom/mainscreen_bg.png; do
    [ -f "$work/plain/$f" ] || fail "after a build of the program alone, $f is not installed"
  done
  grep -q "screenshots are not made yet" "$work/install.log" || fail "the install does not say the screenshots are missing"
else
  fail "cmake --install after a build of the program alone: $(tail -5 "$work/install.log")"
fi
rm -rf "$work/plain"
if [ -d "$work/screenshots" ]; then
  rm -rf "$shots"
  mv "$work/screenshots" "$shots"
  trap 'rm -rf "$work"' EXIT
fi

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

# Every file in its place.
for f in bin/bloom share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/metainfo/$id/title.png share/metainfo/$id/makeup.png share/metainfo/$id/photo.png \
         share/man/man6/bloom.6.gz share/doc/bloom/copyright share/doc/bloom/changelog.gz \
         share/bloom/mainscreen_bg.png share/bloom/BG.mp3 share/bloom/Bubble_BG_Part.plist; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/bloom" ] || fail "bin/bloom is not executable"
for left_out in contact .manifest .drawn app_icon_16.png; do
  [ -e "$prefix/share/bloom/$left_out" ] && fail "share/bloom/$left_out is installed"
done

# The icon at every size the launcher asks for, each picture as large as its folder says.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -f "$icon" ]; then fail "no ${size}x${size} icon"; continue; fi
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done
for shot in title makeup photo; do
  [ "$(png_size "$prefix/share/metainfo/$id/$shot.png")" = "768x1024" ] || fail "the $shot screenshot is not 768x1024"
done

# The validators of the desktop and the software centres.
desktop-file-validate "$prefix/share/applications/$id.desktop" >"$work/validate" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/validate")"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/validate" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/validate")"
grep -q "<icon\|<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata does not name the desktop entry"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not name the icon $id"
# Both speak every language of the catalogue (po/*.po).
for po in "$(dirname "$0")"/../po/*.po; do
  lang="$(basename "$po" .po)"
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$prefix/share/applications/$id.desktop" || fail "the desktop entry has no $key in $lang"
  done
  for tag in summary p li caption; do
    grep -q "<$tag xml:lang=\"$lang\">" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata has no $tag in $lang"
  done
done
if command -v man >/dev/null; then
  LC_ALL=C man --warnings -l "$prefix/share/man/man6/bloom.6.gz" >/dev/null 2>"$work/man" || fail "man -l bloom.6.gz"
  [ -s "$work/man" ] && fail "the manual page: $(cat "$work/man")"
  LC_ALL=C MANWIDTH=80 man -l "$prefix/share/man/man6/bloom.6.gz" 2>/dev/null | grep -q -- "--assets" ||
    fail "the manual page does not list --assets"
fi

# The menu entry's command: one program name, no shell in between.
command="$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")"
[[ "$command" =~ ^[a-z]+$ ]] || fail "Exec is not a plain program name: $command"

# The installed game, from a folder of its own, through a script of its own.
mkdir -p "$work/elsewhere"
cat >"$work/elsewhere/play.script" <<'SCRIPT'
wait 2.5
expect scene HelloWorld
expect picture mainscreen_play_btn.png x 600
tap 600 360
wait 3.2
expect scene Select_Charactor
tap 384 480
wait 0.7
expect scene Level_Screen
expect var SELECTED_CHAR 1
expect key CHAR_1_UNLOCK_LVL_1_KEY 1
shot levels
SCRIPT
play() {
  local where="$1" data="$2"
  (cd "$work/elsewhere" && PATH="$where/bin:$PATH" "$command" --headless --data "$data" \
     --script play.script --shots "$data/shots") >"$work/run.log" 2>&1 ||
    fail "the game installed in $where: $(cat "$work/run.log")"
  grep -q "pictures and sounds from $where/share/bloom\$" "$data/bloom.log" ||
    fail "the game installed in $where did not take its pictures from $where/share/bloom: $(grep 'pictures and sounds' "$data/bloom.log")"
  [ "$(png_size "$data/shots/levels.png")" = "576x1024" ] || fail "no shot of the level map from $where"
  local missed='missing picture\|picture ".*" cannot be decoded\|audio: sound ".*" is missing\|particle file '
  grep -q "$missed" "$data/bloom.log" && fail "the game installed in $where missed files: $(grep "$missed" "$data/bloom.log" | head -3)"
}
play "$prefix" "$work/data"
mv "$prefix" "$work/moved"
play "$work/moved" "$work/data-moved"

[ $failures -eq 0 ] && echo "install: every check held" || echo "install: $failures checks failed"
[ $failures -eq 0 ]
