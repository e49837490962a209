#!/usr/bin/env bash
# tools/medium-names, the check lay-out-medium ends with: a folder whose names every stick and
# disc keeps passes; each name they would refuse or merge is named, and the check fails.
set -euo pipefail
names=$(dirname "$0")/../../tools/medium-names
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/good/shots" "$folder/bad/Sub"
touch "$folder/good/start" "$folder/good/autorun.sh" "$folder/good/Start.desktop" \
      "$folder/good/shots/Übersicht.png"
python3 "$names" "$folder/good"

touch "$folder/bad/Start" "$folder/bad/start" "$folder/bad/Sub/Plan?.ods" "$folder/bad/con.txt" \
      "$folder/bad/$(printf 'j\xfcrgen')" "$folder/bad/Ende."
ln -s start "$folder/bad/link"
if out=$(python3 "$names" "$folder/bad"); then echo "a bad layout passed"; exit 1; fi
for expected in "start: differs from Start only in letter case" "Sub/Plan?.ods: the name holds" \
                "con.txt: the name is a Windows device name" "is not UTF-8" \
                "Ende.: the name ends in a blank or a dot" "link: a symbolic link"; do
  grep -qF "$expected" <<< "$out" || { echo "not named: $expected"; echo "$out"; exit 1; }
done
echo "medium names checked"
