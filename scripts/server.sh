#!/bin/sh
# Builds and starts lumbrevale-server on the loopback interface, with its data under
# the user's data home, and prints the settings the game needs to go online with it.
# An optional argument is the port (default: a free one). Ctrl-C stops the server.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-0}
data="${XDG_DATA_HOME:-$HOME/.local/share}"
[ -n "$data" ] || data="$HOME/.local/share"
data="$data/lumbrevale-server"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null
mkdir -p "$data"
chmod 700 "$data"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkfifo "$out/listening"
"$root/build/server/lumbrevale-server" --data "$data" --listen "127.0.0.1:$port" >"$out/listening" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$out"' INT TERM EXIT
read -r line <"$out/listening"
echo "$line (data in $data)"
echo "Run these in the shell that starts the game (./scripts/play.sh):"
sed 's/^/export /' "$data/game-settings.env"
wait "$pid"
