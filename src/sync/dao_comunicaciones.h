// dao_comunicaciones.h — DAO_Comunicaciones: the outgoing queue of the
// chain's server (COMUNICACIONES), which a separate synchronizer program
// reads, sends and marks sent.
//
// Two kinds of rows go in: a request row (Servicio 1, one per call of
// setSolicitud) and data rows (Servicio 2, one per source row, written by
// setRegistros). Their columns and the text encoding of every value are the
// synchronizer's contract (see encode_item). The origin code every row
// carries is the one the object was made with: the installation's key
// followed by its branch code (sync/origin.h), or a branch of the key when
// the catalogue is uploaded for every branch.
//
// Texts pasted into statements (origin, addressee, function, values) have
// their quotes doubled, so what was typed is stored exactly and can never
// end or rewrite a statement.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/dao_general.h"
#include "data/recordset.h"
#include "data/variant.h"
#include "jet/value.h"

namespace mantora::sync {

/// The addressee of every row the console writes: the chain's central server.
inline constexpr const char* kServidor = "000000000000000";

/// Runs `count` batches of an upload, batch(i) for i = 0 .. count-1, each as
/// one step of work; returns false when the technician cancelled between two
/// batches (the batches done stay written). The console passes its long-
/// operation runner (progress, cancel, other buttons refused); an empty
/// runner runs every batch in turn.
using BatchRunner = std::function<bool(int count, const std::function<void(int)>& batch)>;

/// Source rows written per batch of a runner.
inline constexpr long kFilasPorLote = 5000;

/// Appends to `out` the queue item of one source value whose column has the
/// declared type `column` (Empty when unknown), the rules tried in order:
///   - a long binary column or value: '' whatever it holds;
///   - Null, Empty or empty text: '';
///   - yes/no: 1 or 0, without quotes;
///   - a date: 'dd/mm/yyyy' when it has a day part (its time is not sent),
///     else the time 'HH:MM:SS' (the zero date is the time '00:00:00');
///   - a number, or a text that reads as one in the shop's format: its
///     shortest text with '.' as the decimal mark ('00123' -> '123',
///     '2500,5' -> '2500.5'); a Single with the 7 significant digits the
///     shop sees (12345.67, never its float noise);
///   - any other text, its quotes doubled.
void encode_item(std::string& out, const jet::Value& value, jet::Type column);

class DAO_Comunicaciones {
 public:
  /// Rows are written through `dao` with `origen` as their origin code.
  DAO_Comunicaciones(data::DAO_General& dao, std::string origen) : dao_(dao), origen_(std::move(origen)) {}

  const std::string& origen() const { return origen_; }

  /// Writes one request row: Servicio 1, `tabla`, the origin, `destino`,
  /// `funcion`, Campo1 empty text and Campo2 `campo2`, through an updatable
  /// result set on the table. Nothing when `destino` is empty. A failure
  /// (table or column missing) passes to the caller.
  void setSolicitud(int16_t tabla, const std::string& funcion, const std::string& destino, const data::Variant& campo2);

  /// Writes one data row per row of `fuente`, in order: "INSERT INTO
  /// comunicaciones (Servicio, Tabla, Origen, Destino, Funcion , Campo1, ...)
  /// VALUES (2, tabla, 'origen', 'destino', 'funcion',item,item...) ", each
  /// source column i into Campo i, encoded by encode_item. Nothing when
  /// `destino` is empty or `fuente` has no rows. A row whose insert fails is
  /// reported by DAO_General::comando and the next row goes on. The rows are
  /// written in batches of kFilasPorLote through `run` (empty: all at once).
  /// `fuente` is left on its first row for the caller to read again. Returns
  /// false when the runner was cancelled. `antes` (the erase requests that
  /// must precede the rows) runs in the step of the first batch, so the
  /// server never gets an erase without the rows that follow it; with no
  /// rows to write it runs alone.
  bool setRegistros(data::Recordset& fuente, int16_t tabla, const std::string& funcion, const std::string& destino,
                    const BatchRunner& run = {}, const std::function<void()>& antes = {});

  /// A table too large to hold whole (years of ledger lines, movements or
  /// journal lines): read a batch at a time by an ordered column (its key,
  /// or a date), so that an upload holds one batch of rows in memory, not
  /// the table.
  struct FuentePorClave {
    std::string columnas;   // the columns sent, as a SELECT list
    std::string tabla;      // the table
    std::string condicion;  // the rows sent ("" for every row), a condition on the table's own columns
    std::string clave;      // the column the batches are cut by: a number or a date, indexed
  };
  /// setRegistros over `fuente` in the order of its `clave`: the values of
  /// the matching rows are read first and cut into batches of about
  /// kFilasPorLote rows (rows that share the value a batch ends at go with
  /// it; rows without a value go first, in a batch of their own), then each
  /// batch reads the matching rows of its range in its step (a row added
  /// after the values were read waits for the next upload).
  bool setRegistros(const FuentePorClave& fuente, int16_t tabla, const std::string& funcion, const std::string& destino,
                    const BatchRunner& run = {}, const std::function<void()>& antes = {});

  /// The statement setRegistros runs for the current row of `fuente`.
  std::string sentencia_registro(data::Recordset& fuente, int16_t tabla, const std::string& funcion,
                                 const std::string& destino) const;

  /// Marks every queue row unsent and gives it the current origin code, so
  /// that the synchronizer sends them all again.
  void reenviar();
  /// Empties the queue (sent rows and unsent ones alike).
  void borrarCola();

  /// `texto` with every "'" doubled.
  static std::string ValidarSql(const std::string& texto) { return data::DAO_General::ValidarSql(texto); }

 private:
  data::DAO_General& dao_;
  std::string origen_;

  /// "INSERT INTO comunicaciones (<columns>) VALUES (2, tabla, 'origen', 'destino', 'funcion'" for `columnas` columns.
  std::string prefijo(int columnas, int16_t tabla, const std::string& funcion, const std::string& destino) const;
  static void append_row(std::string& out, data::Recordset& fuente);
  /// Writes up to `filas` data rows of `fuente` from its current row on.
  void escribir(data::Recordset& fuente, long filas, int16_t tabla, const std::string& funcion,
                const std::string& destino);
};

}  // namespace mantora::sync
