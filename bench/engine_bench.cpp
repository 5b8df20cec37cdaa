// engine_bench.cpp — what the Access dialect costs over raw SQLite.
//
// Prints, each as a ratio against the same work written by hand in SQLite
// SQL on raw SQLite in the same run:
//   (a) a cached parameterised INSERT into a ledger table (in a transaction),
//   (b) a grouped INSERT ... SELECT over a 100,000-row ledger;
// the translation time (parse + bind) of the longest statement the console
// runs; and (d) a loop of 10,000 UPDATEs each written with its own literal
// values against the same loop with parameters (texts that differ only in
// literals share one translation). Usage: engine_bench [ROWS]   (default 100000)
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/binder/binder.h"
#include "engine/database.h"
#include "jet/dates.h"
#include "engine/parser/parser.h"
#include "engine/sqlite/functions.h"
#include <unistd.h>
#include "sqlite3.h"

namespace {

using mantora::engine::Database;
using mantora::jet::Value;
// Times are the thread's CPU time, so that other work on the machine
// disturbs the comparison as little as possible.
struct Clock {
  using time_point = double;
  static time_point now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
};

double seconds_since(Clock::time_point t) { return Clock::now() - t; }

const char* kLedger =
    "CREATE TABLE congen (IdComanda COUNTER PRIMARY KEY, IdMesa TEXT(50), NombreProducto TEXT(100), Cantidad DOUBLE, "
    "Valor DOUBLE, Fecha DATETIME, Hora DATETIME, Especie TEXT(50), IdFactura TEXT(50), Concepto TEXT(50), "
    "CodigoAB TEXT(50))";
const char* kSummary =
    "CREATE TABLE rvent (ID COUNTER PRIMARY KEY, Concepto TEXT(50), NombreProducto TEXT(100), Cantidad DOUBLE, "
    "Valor SINGLE, Hora DATETIME, Fecha DATETIME, Item LONG, Costo DOUBLE, SubTotal DOUBLE, Codigo TEXT(50), "
    "Tercero TEXT(50))";

const char* kInsertAccess =
    "INSERT INTO congen (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Especie, IdFactura, Concepto, CodigoAB) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* kInsertRaw =
    "INSERT INTO congen (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Especie, IdFactura, Concepto, CodigoAB) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";

const char* kGroupedAccess =
    "INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) "
    "SELECT 'Ventas', NombreProducto, sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, sum(valor), CodigoAB, "
    "'' as tercero FROM CONGEN WHERE CONCEPTO = 'Ventas' GROUP BY FECHA, NOMBREPRODUCTO, CODIGOAB";
const char* kGroupedRaw =
    "INSERT INTO rvent (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero) "
    "SELECT 'Ventas', NombreProducto, sum(Cantidad), sum(Valor), max(Hora), Fecha, 1, 0, sum(Valor), CodigoAB, '' "
    "FROM congen WHERE Concepto = 'Ventas' GROUP BY Fecha, NombreProducto, CodigoAB";

struct Row {
  std::string mesa, producto, especie, factura, concepto, codigo;
  double cantidad, valor, fecha, hora;
};

std::vector<Row> make_rows(int n) {
  std::vector<Row> rows;
  uint64_t s = 42;
  auto next = [&]() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return s >> 33;
  };
  double day = mantora::jet::date_serial(2024, 1, 1);
  for (int i = 0; i < n; ++i) {
    Row r;
    int p = static_cast<int>(next() % 60);
    r.mesa = std::to_string(next() % 30);
    r.producto = "Producto " + std::to_string(p);
    r.codigo = std::to_string(1000 + p);
    r.especie = next() % 3 ? "Efectivo" : "Tarjeta";
    r.factura = std::to_string(1 + i / 4);
    r.concepto = next() % 5 ? "Ventas" : "Caja Recibido";
    r.cantidad = 1 + static_cast<double>(next() % 3);
    r.valor = 1000.0 * (1 + static_cast<double>(next() % 40));
    r.fecha = day + i / 400;
    r.hora = r.fecha + static_cast<double>(next() % 86400) / 86400.0;
    rows.push_back(std::move(r));
  }
  return rows;
}

// Both sides start from their rows already in memory in their own form:
// the engine takes parameter lists of Access values.
std::vector<std::vector<Value>> as_values(const std::vector<Row>& rows) {
  std::vector<std::vector<Value>> out;
  out.reserve(rows.size());
  for (const Row& r : rows)
    out.push_back({Value::string(r.mesa), Value::string(r.producto), Value::double_(r.cantidad),
                   Value::double_(r.valor), Value::date(r.fecha), Value::date(r.hora), Value::string(r.especie),
                   Value::string(r.factura), Value::string(r.concepto), Value::string(r.codigo)});
  return out;
}

double insert_engine(Database& db, const std::vector<std::vector<Value>>& rows) {
  auto t = Clock::now();
  db.begin();
  for (const auto& params : rows) db.execute(kInsertAccess, params);
  db.commit();
  return seconds_since(t);
}

double insert_raw(sqlite3* db, const std::vector<Row>& rows) {
  auto t = Clock::now();
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v3(db, kInsertRaw, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  for (const Row& r : rows) {
    sqlite3_bind_text(st, 1, r.mesa.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, r.producto.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 3, r.cantidad);
    sqlite3_bind_double(st, 4, r.valor);
    sqlite3_bind_double(st, 5, r.fecha);
    sqlite3_bind_double(st, 6, r.hora);
    sqlite3_bind_text(st, 7, r.especie.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 8, r.factura.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 9, r.concepto.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 10, r.codigo.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  return seconds_since(t);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A raw SQLite connection on `path`, with the JET collation that the
// columns declare (SQLite needs it to compare them at all).
sqlite3* open_raw(const std::string& path) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(raw, 10000);
  sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  mantora::engine::register_jet_functions(raw);
  return raw;
}

std::unique_ptr<Database> new_ledger(const std::string& path) {
  auto db = Database::create(path, "");
  db->execute(kLedger);
  db->execute(kSummary);
  db->execute("CREATE INDEX idx_congen_fecha ON congen (Fecha)");
  return db;
}

// The longest statement the console runs: the grouped copy of the third
// parties in duplicate removal.
const char* kTerceros =
    "IdTercero LONG, IdDocumento TEXT(50), Nombre TEXT(200), Representante TEXT(100), TipoDocumento TEXT(50), "
    "Persona TEXT(50), GranContribuyente TEXT(10), Autorretenedor TEXT(10), Regimen TEXT(50), Direccion TEXT(200), "
    "Ciudad TEXT(100), Telefono1 TEXT(50), Telefono2 TEXT(50), Mail TEXT(100), Sangre TEXT(10), Comentarios MEMO, "
    "FNacimiento DATETIME, FIngreso DATETIME, FRetiro DATETIME, Proveedor YESNO, Cliente YESNO, Empleado YESNO, "
    "Socio YESNO, Otro YESNO, SyA YESNO, IdCliente TEXT(50), Actividad TEXT(100), Retefuente SINGLE, "
    "sReteICA TEXT(10), nReteICA SINGLE, Cupo SINGLE";
const char* kLongest =
    "INSERT INTO nTerceros (IdTercero, IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, "
    "Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, "
    "FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA, IdCliente, Actividad, Retefuente, sReteICA, nReteICA, Cupo) "
    "SELECT min(IdTercero), IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, "
    "Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, FRetiro, "
    "Proveedor, Cliente, Empleado, Socio, Otro, SyA, IdCliente, Actividad, Retefuente, sReteICA, nReteICA, Cupo "
    "From terceros GROUP BY IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, "
    "Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, "
    "FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA, IdCliente, Actividad, Retefuente, sReteICA, nReteICA, Cupo ";

// (d) 10,000 UPDATEs of a keyed table in one transaction: each statement
// text carries its own numbers and text, or one text takes them as
// parameters.
double update_loop(Database& db, bool literals) {
  const int n = 10000;
  auto t = Clock::now();
  db.begin();
  for (int i = 0; i < n; ++i) {
    int id = 1 + (i * 7919) % n;
    if (literals) {
      db.execute("UPDATE w SET v = " + std::to_string(i) + ", s = 'n" + std::to_string(i) +
                 "' WHERE id = " + std::to_string(id));
    } else {
      db.execute("UPDATE w SET v = ?, s = ? WHERE id = ?",
                 {Value::long_(i), Value::string("n" + std::to_string(i)), Value::long_(id)});
    }
  }
  db.commit();
  return seconds_since(t);
}

}  // namespace

int main(int argc, char** argv) {
  int rows_wanted = argc > 1 ? std::atoi(argv[1]) : 100000;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mantora-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<Row> rows = make_rows(rows_wanted);
  std::vector<std::vector<Value>> values = as_values(rows);

  // (a) The same rows into two identical files, alternating which goes first.
  std::vector<double> engine_a, raw_a;
  for (int round = 0; round < 5; ++round) {
    auto engine_db = new_ledger((dir / ("a" + std::to_string(round) + ".mdb")).string());
    std::string raw_path = (dir / ("b" + std::to_string(round) + ".mdb")).string();
    new_ledger(raw_path).reset();
    sqlite3* raw = open_raw(raw_path);
    if (round % 2 == 0) {
      engine_a.push_back(insert_engine(*engine_db, values));
      raw_a.push_back(insert_raw(raw, rows));
    } else {
      raw_a.push_back(insert_raw(raw, rows));
      engine_a.push_back(insert_engine(*engine_db, values));
    }
    sqlite3_close(raw);
  }
  double ea = median(engine_a), ra = median(raw_a);
  std::printf(
      "(a) cached parameterised INSERT, %d rows in one transaction: engine %.3f s, raw SQLite %.3f s, "
      "ratio %.3f (%+.1f %%)\n",
      rows_wanted, ea, ra, ea / ra, (ea / ra - 1) * 100);

  // (b) Grouped INSERT ... SELECT over the ledger, both on one file; the
  // rows written are removed between runs.
  std::string path = (dir / "a0.mdb").string();
  auto db = Database::open(path, "");
  sqlite3* raw = open_raw(path);
  std::vector<double> engine_b, raw_b;
  // Each connection empties the summary before its own run, so that both
  // start with a warm cache after the other connection's writes.
  for (int round = 0; round < 11; ++round) {
    db->execute("DELETE FROM rvent");
    auto t = Clock::now();
    db->execute(kGroupedAccess);
    engine_b.push_back(seconds_since(t));
    sqlite3_exec(raw, "DELETE FROM rvent", nullptr, nullptr, nullptr);
    t = Clock::now();
    sqlite3_exec(raw, kGroupedRaw, nullptr, nullptr, nullptr);
    raw_b.push_back(seconds_since(t));
  }
  sqlite3_close(raw);
  double eb = median(engine_b), rb = median(raw_b);
  std::printf(
      "(b) grouped INSERT ... SELECT over a %d-row ledger: engine %.4f s, raw SQLite %.4f s, ratio %.3f (%+.1f %%)\n",
      rows_wanted, eb, rb, eb / rb, (eb / rb - 1) * 100);

  // (c) Translation of the longest statement (parse + bind, no cache).
  db->execute(std::string("CREATE TABLE terceros (") + kTerceros + ")");
  db->execute(std::string("CREATE TABLE nTerceros (") + kTerceros + ")");
  const int n = 2000;
  // The binder reads the schema through a catalog of its own connection.
  sqlite3* schema_reader = open_raw(path);
  mantora::engine::Catalog catalog(schema_reader);
  auto t = Clock::now();
  for (int i = 0; i < n; ++i) {
    auto st = mantora::engine::parse(kLongest);
    auto bound = mantora::engine::bind_statement(*st, catalog, {});
    if (bound.sql.empty()) return 1;
  }
  double per = seconds_since(t) / n;
  sqlite3_close(schema_reader);
  std::printf("(c) translation of the longest statement (%zu characters): %.1f us\n", std::string(kLongest).size(),
              per * 1e6);
  // (d) Literal texts against parameters, alternating which goes first.
  db->execute("CREATE TABLE w (id LONG PRIMARY KEY, v LONG, s TEXT(50))");
  db->begin();
  for (int i = 1; i <= 10000; ++i) db->execute("INSERT INTO w (id, v, s) VALUES (?, 0, '')", {Value::long_(i)});
  db->commit();
  std::vector<double> with_literals, with_params;
  for (int round = 0; round < 11; ++round) {
    if (round % 2 == 0) {
      with_literals.push_back(update_loop(*db, true));
      with_params.push_back(update_loop(*db, false));
    } else {
      with_params.push_back(update_loop(*db, false));
      with_literals.push_back(update_loop(*db, true));
    }
  }
  double dl = median(with_literals), dp = median(with_params);
  std::printf("(d) 10000 UPDATEs with literal texts: %.4f s, with parameters: %.4f s, ratio %.3f (target <= 1.3)\n", dl,
              dp, dl / dp);
  db.reset();
  std::filesystem::remove_all(dir);
  return 0;
}
