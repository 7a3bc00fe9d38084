#!/bin/sh
# Speaks a line with espeak-ng into a WAV file.
# Usage: speak.sh SAY_FILE OUT.wav. The say file's first line is the espeak-ng
# voice, the rest is the text.
set -eu
say="$1"
out="$2"
voice=$(head -n 1 "$say")
text=$(tail -n +2 "$say")
mkdir -p "$(dirname "$out")"
exec espeak-ng -v "$voice" -s 165 -p 60 -w "$out" "$text"
