#!/usr/bin/env python3
# jet_extension_test.py — Python's sqlite3 reads a plain point-of-sale file
# once libmantora_jet is loaded: the JET collation compares text as the
# console does (case- and accent-insensitive) and the Jet functions answer.
#
# usage: jet_extension_test.py MANTORA LIBMANTORA_JET
# Exit status 77 (skipped) when this Python's sqlite3 cannot load extensions.
import os
import sqlite3
import subprocess
import sys
import tempfile

SKIP = 77


def main():
    mantora, extension = sys.argv[1], sys.argv[2]
    probe = sqlite3.connect(":memory:")
    if not hasattr(probe, "enable_load_extension"):
        print("skipped: this Python's sqlite3 was built without extension loading")
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "demo.mdb")
        subprocess.run([mantora, "demo-db", path, "--days", "3"], check=True, stdout=subprocess.DEVNULL)
        query = "SELECT COUNT(*) FROM comandas WHERE nombreproducto = 'registro de control'"

        # Without the extension the text column's collation is unknown.
        plain = sqlite3.connect(path)
        try:
            plain.execute(query).fetchone()
            print("FAIL: the query ran without the JET collation")
            return 1
        except sqlite3.OperationalError as e:
            if "JET" not in str(e):
                print("FAIL: unexpected error without the extension:", e)
                return 1
        plain.close()

        db = sqlite3.connect(path)
        db.enable_load_extension(True)
        db.load_extension(os.path.splitext(extension)[0])  # as the shell's .load: no suffix
        db.enable_load_extension(False)
        failures = []

        def expect(sql, wanted):
            got = db.execute(sql).fetchone()[0]
            if got != wanted:
                failures.append("%s: got %r, wanted %r" % (sql, got, wanted))

        expect(query, 1)
        expect("SELECT COUNT(*) FROM comandas WHERE nombreproducto = 'REGISTRO DE CONTROL'", 1)
        expect("SELECT 'Canción' = 'CANCION' COLLATE JET", 1)
        expect("SELECT jet_ucase('año')", "AÑO")
        expect("SELECT jet_round(2.5)", 2)
        expect("SELECT jet_dtext(45292.5)", "01/01/2024 12:00:00")
        expect("SELECT jet_year(45292)", 2024)
        for f in failures:
            print("FAIL:", f)
        if failures:
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
