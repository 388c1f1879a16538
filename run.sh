#!/usr/bin/env bash
# Installs what is missing, builds, writes the sample data, starts the dev server and the client.
set -euo pipefail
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
cd "$RUN"
server_pid=""
if [ -x ../devserver ]; then
  ../devserver --data . --log devserver.log &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
fi
./vask-client "$@"
