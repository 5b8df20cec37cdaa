#!/usr/bin/env bash
# sql_cli.sh — `mantora sql` streams rows, prints nothing on standard output
# for a failed statement, and refuses parameters that are not values of
# their type before running anything.
#   usage: sql_cli.sh PATH-TO-MANTORA
set -euo pipefail
MANTORA="$1"
DIR="$(mktemp -d /tmp/mantora-sql-cli-XXXXXX)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "sql_cli: $*" >&2; exit 1; }

DB="$DIR/demo.mdb"
"$MANTORA" demo-db "$DB" --days 3 >/dev/null
count="$("$MANTORA" sql --db "$DB" "SELECT COUNT(*) FROM congen" | tail -n 1)"
[ "$count" -gt 500 ] || fail "the demo should hold hundreds of ledger lines, got $count"

# Every row, one line each under the header, tab-separated.
"$MANTORA" sql --db "$DB" "SELECT IdComanda, NombreProducto, ok FROM congen ORDER BY IdComanda" >"$DIR/rows.txt"
[ "$(head -n 1 "$DIR/rows.txt")" = "$(printf 'IdComanda\tNombreProducto\tok')" ] || fail "header: $(head -n 1 "$DIR/rows.txt")"
[ "$(($(wc -l <"$DIR/rows.txt") - 1))" = "$count" ] || fail "$(wc -l <"$DIR/rows.txt") lines for $count rows"
[ "$(sed -n 2p "$DIR/rows.txt" | cut -f 1)" = "1" ] || fail "first row: $(sed -n 2p "$DIR/rows.txt")"

# A statement that fails while it runs: nothing on standard output, the error
# on standard error, exit status 1, nothing changed.
status=0
"$MANTORA" sql --db "$DB" "UPDATE congen SET Cantidad = 1 / (IdComanda - 1)" >"$DIR/out.txt" 2>"$DIR/err.txt" || status=$?
[ "$status" = 1 ] || fail "a failed write exits with $status"
[ ! -s "$DIR/out.txt" ] || fail "a failed write printed: $(cat "$DIR/out.txt")"
grep -q "Error 11" "$DIR/err.txt" || fail "the error is not on standard error: $(cat "$DIR/err.txt")"
[ "$("$MANTORA" sql --db "$DB" "SELECT COUNT(*) FROM congen WHERE Cantidad = 1" | tail -n 1)" != "$count" ] \
  || fail "the failed write changed rows"

# Parameters: a value outside its type, or an unknown type, is refused with
# exit status 2 and a message, and nothing runs.
before="$("$MANTORA" sql --db "$DB" "SELECT COUNT(*) FROM congen WHERE Mesero = 'cambiado'" | tail -n 1)"
for p in int16:99999 int16:-32769 int16:1.5 int32:2147483648 int32:abc single:1e39 double:1e309 bool:quizas \
         date:31/02/2024 blob:1; do
  status=0
  "$MANTORA" sql --db "$DB" --param "$p" "UPDATE congen SET Mesero = 'cambiado' WHERE IdComanda <> ?" \
    >"$DIR/out.txt" 2>"$DIR/err.txt" || status=$?
  [ "$status" = 2 ] || fail "--param $p: exit status $status"
  [ ! -s "$DIR/out.txt" ] || fail "--param $p printed: $(cat "$DIR/out.txt")"
  grep -q -- "--param $p" "$DIR/err.txt" || fail "--param $p: the message does not name it: $(cat "$DIR/err.txt")"
done
grep -q "unknown type 'blob'" "$DIR/err.txt" || fail "unknown type message: $(cat "$DIR/err.txt")"
after="$("$MANTORA" sql --db "$DB" "SELECT COUNT(*) FROM congen WHERE Mesero = 'cambiado'" | tail -n 1)"
[ "$before" = "$after" ] || fail "a refused parameter ran the statement"

# Values at the edges of their types are accepted; a text with a colon stays text.
for p in int16:-32768 int16:32767 int32:-2147483648; do
  "$MANTORA" sql --db "$DB" --param "$p" "SELECT COUNT(*) FROM congen WHERE IdComanda = ?" >/dev/null \
    || fail "--param $p refused"
done
# A Boolean goes with a statement that writes (DAO_General's comando sends it).
"$MANTORA" sql --db "$DB" --param bool:False "UPDATE congen SET ok = ? WHERE IdComanda = 1" | grep -q "rows affected: 1" \
  || fail "bool:False"
[ "$("$MANTORA" sql --db "$DB" "SELECT ok FROM congen WHERE IdComanda = 1" | tail -n 1)" = "False" ] || fail "ok not False"
"$MANTORA" sql --db "$DB" --param "12:30:00" "UPDATE congen SET Mesero = ? WHERE IdComanda = 1" | grep -q "rows affected: 1" \
  || fail "a text with a colon"
[ "$("$MANTORA" sql --db "$DB" "SELECT Mesero FROM congen WHERE IdComanda = 1" | tail -n 1)" = "12:30:00" ] \
  || fail "the text with a colon was not stored as given"
"$MANTORA" sql --db "$DB" --param "text:blob:1" "SELECT COUNT(*) FROM congen WHERE Mesero = ?" >/dev/null \
  || fail "text:VALUE refused"
echo "sql_cli: ok"
