#!/usr/bin/env bash
# The sample run folder's fixture with a stand-in datakit: the data is written elsewhere while the folder
# keeps its old files, then takes the folder's place whole with the client's link; a build that leaves the
# data as it was leaves the folder as it was; a failed build leaves it and no half-written folder behind.
. "$(dirname "${BASH_SOURCE[0]}")/script_test_head.bash"
PYTHON=$1
SCRIPT=$2

cat >"$DIR/datakit" <<'KIT'
#!/usr/bin/env bash
# build OUT: never into the folder being read
case "$(realpath -m "$2")" in "$RUN" | "$RUN"/*) echo "datakit writes into the folder being read"; exit 3 ;; esac
[ -e "$DIR/fail" ] && exit 1
mkdir -p "$2/Data/Server"
echo "${DATA:-new}" >"$2/Data/table.bmd"
# The store: a salt that differs each build, and a character row that changes only with its source.
"$PYTHON" - "$2/Data/Server/world.db" <<'DB'
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE accounts (name TEXT, password_salt BLOB, password_hash BLOB)")
db.execute("INSERT INTO accounts VALUES ('sable', ?, ?)", (os.urandom(8), os.urandom(8)))
db.execute("CREATE TABLE characters (name TEXT, agility INTEGER)")
db.execute("INSERT INTO characters VALUES ('Keeneye', ?)", (int(os.environ.get("AGILITY", "25")),))
db.commit()
DB
KIT
chmod +x "$DIR/datakit"
export RUN="$(realpath "$DIR")/run" DIR PYTHON
mkdir -p "$RUN/Data"
echo old >"$RUN/Data/table.bmd"
ln -s /bin/true "$RUN/vask-client"

"$PYTHON" "$SCRIPT" "$DIR/datakit" "$RUN" >"$DIR/out" 2>&1 || fail "the build failed: $(cat "$DIR/out")"
grep -qx new "$RUN/Data/table.bmd" || fail "the new data is not in place"
[ "$(readlink "$RUN/vask-client")" = /bin/true ] || fail "the client's link did not come along"
INODE=$(stat -c %i "$RUN")
"$PYTHON" "$SCRIPT" "$DIR/datakit" "$RUN" >"$DIR/out" 2>&1 || fail "the second build failed: $(cat "$DIR/out")"
[ "$(stat -c %i "$RUN")" = "$INODE" ] || fail "the same data (the store's salts aside) replaced the folder"
AGILITY=100 "$PYTHON" "$SCRIPT" "$DIR/datakit" "$RUN" >"$DIR/out" 2>&1 || fail "the third build failed: $(cat "$DIR/out")"
[ "$(stat -c %i "$RUN")" != "$INODE" ] || fail "a changed character row in the store left the old store in place"
touch "$DIR/fail"
"$PYTHON" "$SCRIPT" "$DIR/datakit" "$RUN" >/dev/null 2>&1 && fail "a failed build passed"
grep -qx new "$RUN/Data/table.bmd" || fail "a failed build touched the folder"
ls -d "$DIR"/run.* 2>/dev/null && fail "a half-written folder was left"
finish
