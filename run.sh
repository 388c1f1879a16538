#!/usr/bin/env bash
# Installs what is missing, builds, writes the sample data, starts the dev server and the client.
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  cat <<'USAGE'
usage: ./run.sh [client arguments]
Installs what is missing, builds the client, the data writer and the dev server (preset dev), writes the
sample data to build/dev/run, starts the dev server there and then the client; the arguments go to the
client (for instance /u127.0.0.2 /p44405 for another server address and port).
A second player: while the first runs, start another client from the same folder:
  cd build/dev/run && ./vask-client
The sample accounts are printed at each start (tools/datakit/sample/accounts.txt).
USAGE
  exit 0
fi
cd "$(dirname "$0")"
ROOT=$(pwd)
./scripts/deps.sh
export CCACHE_BASEDIR="$ROOT"
cmake --preset dev >/dev/null
# Only what this script runs: the client, the data writer and the dev server.
cmake --build --preset dev --target vask-client datakit devserver
RUN=build/dev/run
./build/dev/datakit build "$RUN"
echo "Sample accounts of the dev server (account, password, delete code for deleting a character):"
awk -F'\t' '!/^#/ && NF >= 2 { print "  " $1 "  " $2 "  " $3 }' tools/datakit/sample/accounts.txt
echo "Ready-made characters (trade needs level 6, a duel 30, the helper 80; new ones start at level 1):"
awk -F'\t' '!/^#/ && NF >= 5 { print "  " $1 ": " $3 ", level " $5 }' tools/datakit/sample/characters.txt
cd "$RUN"
server_pid=""
if [ -x ../devserver ]; then
  ../devserver --data . --log devserver.log &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
fi
./vask-client "$@"
