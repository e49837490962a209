#!/bin/sh
# Stands in for a desktop application: records the document it was asked to open.
# $1: the record file to write; $2: the document. The record holds the document's path, the
# parent process id and the session id, one a line; it appears whole (written, then renamed).
# Every document is also added as a line to $1.all, so no opening hides behind a later one.
record=$1
stat=$(cat /proc/$$/stat)
rest=${stat#*) }
# The fields of the stat line, split on purpose.
# shellcheck disable=SC2086
set -- "$2" $rest
printf '%s\n' "$1" >> "$record.all"
printf '%s\n%s\n%s\n' "$1" "$3" "$5" > "$record.part" && mv "$record.part" "$record"
