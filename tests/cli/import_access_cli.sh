#!/usr/bin/env bash
# import_access_cli.sh — `mantora import-access` refuses a --password (it
# would change nothing) and a file that is no Access database, leaving no
# target; on a genuine file it writes one that `mantora sql` opens, with as
# many order lines as mdb-export prints, says what it did and refuses an
# existing target.
#   usage: import_access_cli.sh PATH-TO-MANTORA ACCESS-DATA-FOLDER
# Exit status 77 (skipped) after the refusals when the Access test files are
# not there.
set -euo pipefail
MANTORA="$1"
DATA="$2"
DIR="$(mktemp -d /tmp/mantora-import-cli-XXXXXX)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "import_access_cli: $*" >&2; exit 1; }

echo "not an Access file" >"$DIR/notes.mdb"
for password in "--password secreto" "--password=secreto" "--password"; do
  status=0
  # shellcheck disable=SC2086 # the option and its value are two words
  "$MANTORA" import-access "$DIR/notes.mdb" "$DIR/out.mdb" $password >/dev/null 2>"$DIR/err.txt" || status=$?
  [ "$status" = 2 ] || fail "$password gave exit status $status"
  grep -q "\-\-password is not taken" "$DIR/err.txt" || fail "$password: $(cat "$DIR/err.txt")"
  grep -q "cannot be read with or without it" "$DIR/err.txt" || fail "$password: $(cat "$DIR/err.txt")"
  [ ! -e "$DIR/out.mdb" ] || fail "$password left a target"
done
"$MANTORA" --help | grep -q "mantora import-access SOURCE TARGET$" || fail "--help: $("$MANTORA" --help)"
! "$MANTORA" --help | grep -q -- "--password P]$" || fail "--help still offers a password to import-access"

status=0
"$MANTORA" import-access "$DIR/notes.mdb" "$DIR/out.accdb" >/dev/null 2>"$DIR/err.txt" || status=$?
[ "$status" = 1 ] || fail "a text file gave exit status $status"
grep -q "supported are" "$DIR/err.txt" || fail "refusal: $(cat "$DIR/err.txt")"
[ ! -e "$DIR/out.accdb" ] || fail "a refused import left its target"

[ -f "$DATA/nwind.mdb" ] || { echo "skipped: no nwind.mdb in $DATA"; exit 77; }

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
echo ok
