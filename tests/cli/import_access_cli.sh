#!/usr/bin/env bash
# import_access_cli.sh — `mantora import-access` writes a file that
# `mantora sql` opens, with as many order lines as mdb-export prints, says
# what it did, refuses an existing target, and leaves no target after a
# refusal.
#   usage: import_access_cli.sh PATH-TO-MANTORA ACCESS-DATA-FOLDER
# Exit status 77 (skipped) when the Access test files are not there.
set -euo pipefail
MANTORA="$1"
DATA="$2"
[ -f "$DATA/nwind.mdb" ] || { echo "skipped: no nwind.mdb in $DATA"; exit 77; }
DIR="$(mktemp -d /tmp/mantora-import-cli-XXXXXX)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "import_access_cli: $*" >&2; exit 1; }

"$MANTORA" import-access "$DATA/nwind.mdb" "$DIR/nw.mdb" >"$DIR/summary.txt" 2>"$DIR/progress.txt" \
  || fail "the import failed: $(cat "$DIR/progress.txt")"
grep -q "Jet 3 (Access 97)" "$DIR/summary.txt" || fail "summary: $(cat "$DIR/summary.txt")"
grep -q "tables: 9, rows: 4032" "$DIR/summary.txt" || fail "summary: $(cat "$DIR/summary.txt")"
grep -q "approximated columns: none" "$DIR/summary.txt" || fail "summary: $(cat "$DIR/summary.txt")"
grep -q "not copied: 22 stored queries" "$DIR/summary.txt" || fail "summary: $(cat "$DIR/summary.txt")"
grep -q "paso 1 de 9: Order Details" "$DIR/progress.txt" || fail "progress: $(cat "$DIR/progress.txt")"

ours="$("$MANTORA" sql --db "$DIR/nw.mdb" "SELECT COUNT(*) FROM [Order Details]" | tail -n 1)"
theirs="$(($(mdb-export "$DATA/nwind.mdb" "Order Details" | wc -l) - 1))"
[ "$ours" = "$theirs" ] || fail "Order Details: $ours rows, mdb-export prints $theirs"

status=0
"$MANTORA" import-access "$DATA/nwind.mdb" "$DIR/nw.mdb" >/dev/null 2>"$DIR/err.txt" || status=$?
[ "$status" = 1 ] || fail "an existing target gave exit status $status"
grep -q "already exists" "$DIR/err.txt" || fail "refusal: $(cat "$DIR/err.txt")"

echo "not an Access file" >"$DIR/notes.mdb"
status=0
"$MANTORA" import-access "$DIR/notes.mdb" "$DIR/out.accdb" >/dev/null 2>"$DIR/err.txt" || status=$?
[ "$status" = 1 ] || fail "a text file gave exit status $status"
grep -q "supported are" "$DIR/err.txt" || fail "refusal: $(cat "$DIR/err.txt")"
[ ! -e "$DIR/out.accdb" ] || fail "a refused import left its target"
echo ok
