#!/usr/bin/env bash
# demo_cli.sh — `mantora demo-db` writes a plain .mdb that any SQLite reader
# opens, and that `mantora sql` reads back; an .accdb is encrypted; an
# existing file is refused.
#   usage: demo_cli.sh PATH-TO-MANTORA
set -euo pipefail
MANTORA="$1"
DIR="$(mktemp -d /tmp/mantora-demo-cli-XXXXXX)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "demo_cli: $*" >&2; exit 1; }

DB="$DIR/demo.mdb"
out="$("$MANTORA" demo-db "$DB" --days 30)"
echo "$out"
grep -q "encryption: none" <<<"$out" || fail "a .mdb must be plain"
grep -q "schema: current" <<<"$out" || fail "the current schema is the default"
expected="$(sed -n 's/^ *congen: //p' <<<"$out")"
[ "$expected" -gt 9000 ] || fail "30 days should hold about 400 ledger lines a day, got $expected"

# Python's own SQLite reads the plain file.
py="$(python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
print(c.execute("SELECT COUNT(*) FROM congen").fetchone()[0])' "$DB")"
[ "$py" = "$expected" ] || fail "python counts $py ledger lines, demo-db wrote $expected"

# The console's own SQL command reads it back.
sql="$("$MANTORA" sql --db "$DB" "SELECT COUNT(*) FROM congen" | tail -n 1)"
[ "$sql" = "$expected" ] || fail "mantora sql counts $sql ledger lines, demo-db wrote $expected"

# An existing file is never overwritten.
if "$MANTORA" demo-db "$DB" --days 1 2>/dev/null; then fail "an existing file was overwritten"; fi
[ "$("$MANTORA" sql --db "$DB" "SELECT COUNT(*) FROM congen" | tail -n 1)" = "$expected" ] || fail "the file changed"

# An .accdb carries the password: plain SQLite cannot read it, mantora can.
ACC="$DIR/demo.ACCDB"
"$MANTORA" demo-db "$ACC" --days 2 --schema old --seed 5 | grep -q "schema: old" || fail "old schema not written"
if python3 -c 'import sqlite3, sys
sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM congen").fetchone()' "$ACC" 2>/dev/null; then
  fail "an .accdb must be encrypted"
fi
"$MANTORA" sql --db "$ACC" "SELECT COUNT(*) FROM congen WHERE rangoNumeracionFE = 'FE'" >/dev/null \
  || fail "the old-shape .accdb cannot be read"

# Bad arguments are refused without writing anything.
for args in "--days x" "--days -3" "--schema new" "--seed"; do
  # shellcheck disable=SC2086
  if "$MANTORA" demo-db "$DIR/bad.mdb" $args 2>/dev/null; then fail "accepted: $args"; fi
  [ ! -e "$DIR/bad.mdb" ] || fail "wrote a file for: $args"
done
echo "demo_cli: ok"
