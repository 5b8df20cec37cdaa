// dao_comunicaciones.cpp — the queue rows of the synchronizer: request rows,
// data rows with their value encoding, re-sending and emptying the queue.
#include "sync/dao_comunicaciones.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "jet/dates.h"
#include "jet/numbers.h"

namespace mantora::sync {

using data::DAO_General;
using data::Recordset;
using data::Variant;
using jet::Type;
using jet::Value;

namespace {

// Each quote is doubled inside the surrounding quotes, so O'Neil becomes 'O''Neil'.
void append_quoted(std::string& out, const std::string& text) {
  out += '\'';
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
}

// A date's item: its day as 'dd/mm/yyyy' when its text form (jet::date_text) has one, that is every day but 30
// December 1899, where a time alone is kept; else its time as 'HH:MM:SS'.
void append_date(std::string& out, double d) {
  const jet::DateParts p = jet::date_parts(d);
  char text[24];
  // Only a value whose day part is 30/12/1899 is sent as its time. Every other date is sent as its
  // day, and its time is dropped.
  const bool time_only = p.year == 1899 && p.month == 12 && p.day == 30;
  const int n = time_only ? std::snprintf(text, sizeof text, "'%02d:%02d:%02d'", p.hour, p.minute, p.second)
                          : std::snprintf(text, sizeof text, "'%02d/%02d/%04d'", p.day, p.month, p.year);
  // snprintf's count excludes the terminating NUL, so only the formatted characters are appended.
  out.append(text, static_cast<size_t>(n));
}

}  // namespace

void encode_item(std::string& out, const Value& v, Type column) {
  // Binary is tested before everything else, so a binary value with content still sends ''. Empty
  // text is also tested before the yes/no rule, so empty text in a Boolean column sends '' rather
  // than 0.
  if (column == Type::Binary || v.type() == Type::Binary || v.is_nothing() ||
      (v.type() == Type::String && v.as_string().empty())) {
    out += "''";
    return;
  }
  if (v.type() == Type::Boolean || column == Type::Boolean) {
    // In a Boolean column any non-empty text counts as true, so the text "0" is sent as 1. Any
    // other type is true when its number is not zero.
    const bool b = v.type() == Type::String ? !v.as_string().empty() : v.number() != 0;
    out += b ? '1' : '0';
    return;
  }
  switch (v.type()) {
    case Type::Date: append_date(out, v.as_double()); return;
    case Type::Single: append_quoted(out, jet::invariant_single_text(v.as_double())); return;
    case Type::String:
      // Text that parses as a number is sent as the number's invariant text. Text that does not
      // parse is sent as typed, its quotes doubled.
      if (std::optional<double> n = jet::parse_number(v.as_string()))
        append_quoted(out, jet::invariant_number_text(*n));
      else append_quoted(out, v.as_string());
      return;
    // Every remaining type is sent through its numeric value in invariant text, quoted.
    default: append_quoted(out, jet::invariant_number_text(v.number())); return;
  }
}

void DAO_Comunicaciones::setSolicitud(int16_t tabla, const std::string& funcion, const std::string& destino,
                                      const Variant& campo2) {
  if (destino.empty()) return;
  // Querying the bare table name gives a result set that accepts add_new and update. Together they
  // append exactly one row.
  std::unique_ptr<Recordset> rs = dao_.Query("Comunicaciones");
  rs->add_new();
  rs->set_field("Servicio", Variant(int16_t{1}));
  rs->set_field("Tabla", Variant(tabla));
  rs->set_field("Origen", Variant(origen_));
  rs->set_field("Destino", Variant(destino));
  rs->set_field("Funcion", Variant(funcion));
  rs->set_field("Campo1", Variant(std::string()));
  rs->set_field("Campo2", campo2);
  rs->update();
  rs->close();
}

std::string DAO_Comunicaciones::prefijo(int columnas, int16_t tabla, const std::string& funcion,
                                        const std::string& destino) const {
  std::string sql = "INSERT INTO comunicaciones (Servicio, Tabla, Origen, Destino, Funcion ";
  // One Campo column per source column: with 3 columns the list ends ", Campo1, Campo2, Campo3".
  for (int i = 1; i <= columnas; ++i) sql += ", Campo" + std::to_string(i);
  // Servicio 2 marks a data row. The VALUES list is left open: append_row adds ",item" for each
  // value and then closes it with ") ".
  sql += ") VALUES (2, " + std::to_string(tabla) + ", ";
  append_quoted(sql, origen_);
  sql += ", ";
  append_quoted(sql, destino);
  sql += ", ";
  append_quoted(sql, funcion);
  return sql;
}

void DAO_Comunicaciones::append_row(std::string& out, Recordset& fuente) {
  const std::vector<Value>& row = fuente.values();
  for (size_t i = 0; i < row.size(); ++i) {
    out += ',';
    // The declared column type is passed along, so encode_item applies the Binary and Boolean
    // column rules.
    encode_item(out, row[i], fuente.field_type(static_cast<int>(i)));
  }
  out += ") ";
}

std::string DAO_Comunicaciones::sentencia_registro(Recordset& fuente, int16_t tabla, const std::string& funcion,
                                                   const std::string& destino) const {
  std::string sql = prefijo(fuente.field_count(), tabla, funcion, destino);
  append_row(sql, fuente);
  return sql;
}

void DAO_Comunicaciones::escribir(Recordset& fuente, long filas, int16_t tabla, const std::string& funcion,
                                  const std::string& destino) {
  const std::string inicio = prefijo(fuente.field_count(), tabla, funcion, destino);
  std::string sql;
  // Stops after `filas` rows or at the end of the source. `fuente` is left on the next unwritten
  // row, where the following batch resumes.
  for (long k = 0; k < filas && !fuente.eof(); ++k) {
    sql.assign(inicio);
    append_row(sql, fuente);
    dao_.comando(sql);
    fuente.move_next();
  }
}

bool DAO_Comunicaciones::setRegistros(Recordset& fuente, int16_t tabla, const std::string& funcion,
                                      const std::string& destino, const BatchRunner& run,
                                      const std::function<void()>& antes) {
  // Even with no rows, `antes` still runs, so the erase requests are queued on their own.
  if (destino.empty() || fuente.eof() || fuente.bof() || fuente.record_count() < 1) {
    if (antes) antes();
    return true;
  }
  const long filas = fuente.record_count();
  // Ceiling division: 12001 rows give (12001 + 4999) / 5000 = 3 batches.
  const int lotes = static_cast<int>((filas + kFilasPorLote - 1) / kFilasPorLote);
  // Rewound before writing, because each batch continues from wherever the previous escribir
  // stopped.
  fuente.move_first();
  auto lote = [&](int i) {
    if (i == 0 && antes) antes();
    escribir(fuente, kFilasPorLote, tabla, funcion, destino);
  };
  bool completo = true;
  if (run) {
    completo = run(lotes, lote);
  } else {
    for (int i = 0; i < lotes; ++i) lote(i);
  }
  fuente.move_first();
  return completo;
}

bool DAO_Comunicaciones::setRegistros(const FuentePorClave& fuente, int16_t tabla, const std::string& funcion,
                                      const std::string& destino, const BatchRunner& run,
                                      const std::function<void()>& antes) {
  // With a condition, it is wrapped in parentheses so that an OR inside it cannot escape the range
  // test: " WHERE (a OR b) AND key ...".
  const std::string donde = fuente.condicion.empty() ? " WHERE " : " WHERE (" + fuente.condicion + ") AND ";
  // The keys are read through the condition's own index and sorted here (8 bytes a row).
  std::vector<double> claves;
  long sin_clave = 0;
  Type tipo = Type::Double;
  // With an empty destination no keys are read. Both counts stay zero, which makes lotes 0, so
  // only `antes` runs.
  if (!destino.empty())
    dao_.QueryEach(
        "SELECT " + fuente.clave + " FROM " + fuente.tabla +
            (fuente.condicion.empty() ? "" : " WHERE " + fuente.condicion),
        {}, [](const std::vector<std::string>&) {},
        [&](const std::vector<Value>& row) {
          const Value& clave = row.at(0);
          if (clave.is_nothing()) {
            ++sin_clave;
            return;
          }
          // Holds the type of the last non-null key. limite uses it to rebuild bounds as dates
          // when the key column is a date.
          tipo = clave.type();
          claves.push_back(clave.number());
        });
  std::sort(claves.begin(), claves.end());
  // A batch ends at every kFilasPorLote-th key and at the last; rows that share the key it ends at go with it.
  std::vector<Variant> limites;
  auto limite = [tipo](double clave) {
    return Variant(tipo == Type::Date ? Value::date(clave) : Value::double_(clave));
  };
  // Example with 12000 keys: k = 5000 and k = 10000 give bounds at claves[4999] and claves[9999].
  // When both hold the same value, the second is skipped, since bounds must strictly increase.
  for (size_t k = kFilasPorLote; k <= claves.size(); k += kFilasPorLote)
    if (limites.empty() || claves[k - 1] > limites.back().value().number()) limites.push_back(limite(claves[k - 1]));
  // The final bound is added only when it exceeds the last one. With exactly 10000 distinct keys
  // the loop already ended on the last key.
  if (!claves.empty() && (limites.empty() || claves.back() > limites.back().value().number()))
    limites.push_back(limite(claves.back()));
  claves = {};
  // Rows without a key go first, in a batch of their own.
  const int primero = sin_clave > 0 ? -1 : 0;
  const int lotes = static_cast<int>(limites.size()) - primero;
  if (lotes == 0) {
    if (antes) antes();
    return true;
  }
  const std::string columnas = "SELECT " + fuente.columnas + " FROM " + fuente.tabla + donde;
  const std::string orden = fuente.clave + " <= ? ORDER BY " + fuente.clave;
  auto lote = [&](int n) {
    if (n == 0 && antes) antes();
    const int i = n + primero;
    // Batch i reads the rows whose key is greater than bound i-1 and at most bound i. The first
    // range has no lower bound.
    std::unique_ptr<Recordset> rs =
        i < 0    ? dao_.Query(columnas + fuente.clave + " IS NULL")
        : i == 0 ? dao_.Query(columnas + orden, {limites[0]})
                 : dao_.Query(columnas + fuente.clave + " > ? AND " + orden, {limites[i - 1], limites[i]});
    // Every row of the range: one the point of sale changed to match meanwhile goes too.
    escribir(*rs, std::numeric_limits<long>::max(), tabla, funcion, destino);
    rs->close();
  };
  // Each batch opens and closes its own result set, so nothing needs rewinding afterwards.
  if (run) return run(lotes, lote);
  for (int n = 0; n < lotes; ++n) lote(n);
  return true;
}

void DAO_Comunicaciones::reenviar() {
  // No WHERE clause: sent and unsent rows alike are marked unsent, and all of them take the
  // current origin.
  std::string sql = "UPDATE COMUNICACIONES SET ENVIADO = FALSE ,origen = ";
  append_quoted(sql, origen_);
  dao_.comando(sql + " ");
}

void DAO_Comunicaciones::borrarCola() { dao_.comando("delete from comunicaciones"); }

}  // namespace mantora::sync
