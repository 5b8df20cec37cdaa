// sync.cpp — the server uploads: one year of the ledger queued for the
// chain's server (cmdServidorCongen, ~145,000 rows of the 3-year demo), one
// literal INSERT per row through the console, against raw SQLite inserting
// the same encoded values with one prepared statement.
#include <cstdio>
#include <string>

#include "groups.h"
#include "jet/dates.h"
#include "jet/value.h"
#include "sync/dao_comunicaciones.h"

namespace mantora::bench {

namespace {

constexpr const char* kLedgerColumns =
    "IdComanda, IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
    "ok, idproducto, detalle, detalle1, Detalle2, [Imp], TDC, TDM, CodigoAB, Impx, BImp, ImpVr, Tercero, Usuario, "
    "CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido";
constexpr int kLedgerColumnCount = 31;

// The Access value of a raw column, by its declared type.
jet::Value raw_value(sqlite3_stmt* st, int i) {
  const char* declared = sqlite3_column_decltype(st, i);
  const std::string type = declared ? declared : "";
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return jet::Value::null();
    case SQLITE_INTEGER:
      if (type == "YESNO" || type == "BIT") return jet::Value::boolean(sqlite3_column_int64(st, i) != 0);
      return jet::Value::long_(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
      if (type == "DATETIME") return jet::Value::date(sqlite3_column_double(st, i));
      if (type == "SINGLE") return jet::Value::single(sqlite3_column_double(st, i));
      return jet::Value::double_(sqlite3_column_double(st, i));
    default: return jet::Value::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
  }
}

// Binds one encoded item: a quoted one as its text, a yes/no as its number.
void bind_item(sqlite3_stmt* st, int index, const std::string& item) {
  if (item.empty() || item[0] != '\'') {
    sqlite3_bind_int(st, index, item == "1" ? 1 : 0);
    return;
  }
  std::string text;
  for (size_t i = 1; i + 1 < item.size(); ++i) {
    text += item[i];
    if (item[i] == '\'') ++i;  // a doubled quote stands for one
  }
  sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

void bench_sync(const Setup& setup) {
  // One year back from the fixed clock (the demo ends on it).
  const double now = setup.now ? *setup.now : jet::date_serial(2026, 12, 12);
  const double desde = now - 364;
  const jet::DateParts p = jet::date_parts(desde);
  char typed[16];
  std::snprintf(typed, sizeof typed, "%04d/%02d/%02d", p.year, p.month, p.day);

  const Measure console = console_press(setup, "cmdServidorCongen", [&](console::Inicio&, BenchUi& ui) {
    ui.inputs.clear();
    ui.inputs.push_back(std::string(typed));
  });

  const Measure raw = raw_run(setup, [&](Raw& raw) {
    sqlite3_stmt* select = raw.prepare(std::string("SELECT ") + kLedgerColumns + " FROM congen WHERE Fecha >= ?");
    sqlite3_bind_double(select, 1, desde);
    std::string insert = "INSERT INTO comunicaciones (Servicio, Tabla, Origen, Destino, Funcion";
    std::string values = ") VALUES (2, 24, ?, ?, ?";
    for (int i = 1; i <= kLedgerColumnCount; ++i) {
      insert += ", Campo" + std::to_string(i);
      values += ", ?";
    }
    sqlite3_stmt* st = raw.prepare(insert + values + ")");
    raw.exec("BEGIN IMMEDIATE");
    long rows = 0;
    std::string item;
    while (sqlite3_step(select) == SQLITE_ROW) {
      sqlite3_bind_text(st, 1, "BRV100001001", -1, SQLITE_STATIC);
      sqlite3_bind_text(st, 2, sync::kServidor, -1, SQLITE_STATIC);
      sqlite3_bind_text(st, 3, "A", -1, SQLITE_STATIC);
      for (int i = 0; i < kLedgerColumnCount; ++i) {
        item.clear();
        sync::encode_item(item, raw_value(select, i), jet::Type::Empty);
        bind_item(st, 4 + i, item);
      }
      if (sqlite3_step(st) != SQLITE_DONE) std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(raw.db()));
      sqlite3_reset(st);
      ++rows;
    }
    raw.exec("COMMIT");
    sqlite3_finalize(st);
    sqlite3_finalize(select);
    std::printf("  raw: %ld ledger rows queued from %s\n", rows, typed);
  });
  report("cmdServidorCongen", console, raw);
}

}  // namespace mantora::bench
