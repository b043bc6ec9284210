#!/bin/sh
# The game binary itself goes online: lumbrevale-server on a free loopback port with a
# scratch folder, the settings it prints, and a player's first minute (New Game). The
# game must come back with an identity from the server and a user id it gave.
# usage: game_goes_online.sh SERVER GAME INPUT SCRATCH
set -eu
server=$1 game=$2 input=$3 scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch/server" "$scratch/game"
mkfifo "$scratch/listening"
"$server" --data "$scratch/server" --listen 127.0.0.1:0 >"$scratch/listening" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
read -r line <"$scratch/listening"
case "$line" in "listening on http://127.0.0.1:"*) ;; *) echo "server said: $line"; exit 1 ;; esac
set -a
. "$scratch/server/game-settings.env"
set +a
"$game" --data-dir "$scratch/game" --frames 900 --fixed-dt 0.016 --input "$input"
user=$(od -An -t u4 -j 264 -N 4 "$scratch/game/acct.bin" | tr -d ' ')
lines=$(wc -l <"$scratch/game/cloud_identity")
echo "user id $user, identity file of $lines lines"
[ "$user" != 0 ] && [ "$lines" = 2 ]
