// cleanup_files.cpp — the clean-up and file operations: emptying the
// movements, emptying the whole database after a backup, compaction.
#include "groups.h"

namespace mantora::bench {

// Each report call pairs the console's press of one button with a list of SQL statements run on
// raw SQLite, so both sides of a measurement do the same clean-up.
void bench_cleanup_files(const Setup& setup) {
  // Only one movement survives: the subquery yields the rowid of the first row SQLite scans, and
  // every other row is deleted; on an empty table the subquery is NULL, `<>` is never true and
  // nothing is deleted.
  report("BtnClearMovInv", console_press(setup, "BtnClearMovInv"),
         raw_statements(setup, {"DELETE FROM movinv WHERE rowid <> (SELECT rowid FROM movinv LIMIT 1)"}));

  // The backup is written before any delete, so the copy holds the full data. Most tables then
  // keep only their row with the smallest key. Rows whose name is NULL are deleted explicitly,
  // because `<>` against NULL is not true.
  report("BtnClearBd", console_press(setup, "BtnClearBd"),
         raw_statements(
             setup, {
                        "VACUUM INTO '{home}/backup.accdb'",
                        "DELETE FROM comandas WHERE NombreProducto <> 'Registro de Control' OR NombreProducto IS NULL",
                        "DELETE FROM comancyg WHERE IdComanda <> (SELECT min(IdComanda) FROM comancyg)",
                        "DELETE FROM congen WHERE IdComanda <> (SELECT min(IdComanda) FROM congen)",
                        "DELETE FROM rvent WHERE ID <> (SELECT min(ID) FROM rvent)",
                        "DELETE FROM cxpg WHERE IdComanda <> (SELECT min(IdComanda) FROM cxpg)",
                        "DELETE FROM reservas WHERE IdCodigo <> (SELECT min(IdCodigo) FROM reservas)",
                        "DELETE FROM program WHERE rowid <> (SELECT rowid FROM program LIMIT 1)",
                        "DELETE FROM inventar WHERE (NOMBRE <> 'ENTREGAR EFECTIVO' AND NOMBRE <> 'RECIBIR EFECTIVO' "
                        "OR NOMBRE IS NULL) AND IDRG <> (SELECT min(IDRG) FROM inventar)",
                        "DELETE FROM ingredientes WHERE IDRG <> (SELECT min(IDRG) FROM ingredientes)",
                        "DELETE FROM insumos WHERE length(Codigo) > 5",
                        "DELETE FROM productos",
                        "DELETE FROM entrefectivo",
                        "DELETE FROM PW WHERE IDTERCERO <> (SELECT min(IDTERCERO) FROM PW)",
                        "UPDATE PW SET NICK = 'BRIVEL', PW = '7381'",
                        "DELETE FROM mesas",
                        "DELETE FROM zonas",
                    }));

  // Compaction writes a vacuumed copy into a separate file; the database being measured is not
  // rewritten in place.
  report("cmdCompactarBd", console_press(setup, "cmdCompactarBd"),
         raw_statements(setup, {"VACUUM INTO '{home}/copia.accdb'"}));
}

}  // namespace mantora::bench
