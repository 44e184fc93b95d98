#!/bin/bash
# The title names where a save that cannot be read is kept. However deep the data folder lies, its path wraps at its
# slashes inside the message, in each language.
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for language in en ko ja; do
    folder=$work/$language
    for part in quondelplayers savedgamesfolder aplayerwhosefolders havelongnames quondel; do folder=$folder/$part; done
    mkdir -p "$folder"
    printf '{"hero": [' >"$folder/DbSet.appdata"
    "$playtest" --language "$language" --data-dir "$folder" - <<'SCRIPT' || failed=1
allow DbSet.appdata
scene StartScene
until OkMessageBox
wait 1
expect OkMessageBox/Message havelongnames/quondel/DbSet.damaged-1
tidy OkMessageBox
SCRIPT
done
exit $failed
