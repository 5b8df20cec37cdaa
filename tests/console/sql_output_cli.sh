#!/usr/bin/env bash
# sql_output_cli.sh — `mantora sql` stays machine-readable whatever the
# shop's number format: numbers print and typed --param values read with
# '.', while texts the engine builds (CStr, Format) keep the shop's ','.
#   usage: sql_output_cli.sh PATH-TO-MANTORA
set -euo pipefail
MANTORA="$1"
DIR="$(mktemp -d /tmp/mantora-sql-cli-XXXXXX)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "sql_output_cli: $*" >&2; exit 1; }

DB="$DIR/pos.mdb"
"$MANTORA" demo-db "$DB" --days 1 >/dev/null

got="$("$MANTORA" sql --db "$DB" \
  "SELECT 0.75 AS a, CSTR(0.75) AS b, CDBL('1.234,5') AS c, CSNG(0.25) AS d, FORMAT(1234.5, '#,##0.00') AS e")"
want="$(printf 'a\tb\tc\td\te\n0.75\t0,75\t1234.5\t0.25\t1.234,50')"
[ "$got" = "$want" ] || fail "values: got [$got], want [$want]"

# A typed parameter is machine input ('.'); a text parameter bound to a
# number is read in the shop's format.
got="$("$MANTORA" sql --db "$DB" --param double:1.234 --param 0,75 --param 150.000 "SELECT ? AS x, ? + 1 AS y, ? * 1 AS z")"
want="$(printf 'x\ty\tz\n1.234\t1.75\t150000')"
[ "$got" = "$want" ] || fail "parameters: got [$got], want [$want]"

if "$MANTORA" sql --db "$DB" --param double:0,75 "SELECT ?" 2>/dev/null; then fail "double:0,75 was accepted"; fi
echo "sql_output_cli: ok"
