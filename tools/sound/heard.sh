#!/usr/bin/env bash
# Every spoken line is understood: a speech recogniser (Debian's pocketsphinx
# with its US English model) hears each MP3, brought to 16 kHz mono, as the
# words it speaks. One line of several words may come out with one word
# heard as its neighbour ("spawn" for "spa"); any other difference fails.
#   heard.sh SOUND_LEVELS_TOOL ASSET_DIR
set -euo pipefail
tool="$1" assets="$2"
for prog in lame sox pocketsphinx_continuous; do
  command -v "$prog" >/dev/null ||
    { echo "heard: $prog is missing: ./test installs lame, sox, pocketsphinx and pocketsphinx-en-us"; exit 1; }
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

words() { tr 'A-Z' 'a-z' | tr -c "a-z'\n" ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }

near=0 faults=0
while IFS=$'\t' read -r file text; do
  lame --quiet --decode "$assets/$file" "$scratch/line.wav"
  # -D: no dither, so the same file is always heard the same way
  sox -D "$scratch/line.wav" -r 16000 -c 1 -b 16 "$scratch/line16.wav"
  heard="$(pocketsphinx_continuous -infile "$scratch/line16.wav" -logfn /dev/null 2>/dev/null | words)"
  want="$(words <<<"$text")"
  read -ra w <<<"$want"
  read -ra h <<<"$heard"
  differ=0
  if [ ${#w[@]} -ne ${#h[@]} ]; then
    differ=99
  else
    for i in "${!w[@]}"; do [ "${w[$i]}" = "${h[$i]}" ] || differ=$((differ + 1)); done
  fi
  if [ $differ -eq 0 ]; then
    echo "heard $file: \"$heard\""
  elif [ $differ -eq 1 ] && [ ${#w[@]} -gt 1 ] && [ $near -eq 0 ]; then
    near=1
    echo "heard $file: \"$heard\" (near: \"$want\")"
  else
    faults=$((faults + 1))
    echo "NOT UNDERSTOOD $file: says \"$want\", heard \"$heard\""
  fi
done < <("$tool" --lines)
[ $faults -eq 0 ]
