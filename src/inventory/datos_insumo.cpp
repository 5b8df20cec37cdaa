// datos_insumo.cpp — reading one insumo into its record.
#include "inventory/datos_insumo.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "jet/convert.h"
#include "jet/dates.h"

namespace mantora::inventory {

// Only spaces are trimmed and one leading '+' skipped; from_chars must then consume the rest and
// fit in 32 bits: " +0123 " gives 123, while "12a", "" and "99999999999" give false.
bool code_number(const std::string& codigo, int32_t& number) {
  size_t b = codigo.find_first_not_of(' ');
  size_t e = codigo.find_last_not_of(' ');
  if (b == std::string::npos) return false;
  const char* first = codigo.data() + b;
  const char* last = codigo.data() + e + 1;
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, number);
  return ec == std::errc() && end == last;
}

namespace {

std::string text_or_empty(const data::Variant& v) { return v.is_null() || v.is_empty() ? "" : v.text(); }

double number_or(const data::Variant& v, double fallback) {
  return v.value().is_numeric_type() ? v.value().number() : v.number_or(fallback);
}

// The record of `codigo`; `dated` tells whether the row held a last-count date.
DatosInsumo read_record(data::DAO_General& dao, const std::string& codigo, bool& dated) {
  DatosInsumo d;
  dated = false;
  // Only the first matching row is read.
  auto rs = dao.Query("SELECT * FROM INSUMOS AS I WHERE i.codigo = ?", {data::Variant(codigo)});
  if (rs->eof() || rs->bof() || rs->record_count() < 1) return d;
  const std::string raw = text_or_empty(rs->field("Codigo"));
  int32_t number = 0;
  // The row exists, but the caller sees the same empty record as for a missing code.
  if (!code_number(raw, number)) return d;  // not a whole number: not found
  d.Codigo = std::to_string(number);
  d.Nombre = text_or_empty(rs->field("Nombre"));
  // A 16-bit flag: values beyond its range keep their sign rather than wrap to 0.
  d.Inventario = static_cast<int16_t>(std::clamp(rs->field("Inventario").number_or(0), -32768.0, 32767.0));
  d.Tipo = text_or_empty(rs->field("Tipo"));
  d.Categoria = text_or_empty(rs->field("Categoria"));
  d.Padre = text_or_empty(rs->field("Padre"));
  if (d.Padre.empty()) d.Padre = d.Codigo;
  d.Medida = text_or_empty(rs->field("Medida"));
  data::Variant cantidad = rs->field("Cantidad");
  // A Null or non-numeric Cantidad reads as 1, unlike the other numbers, which fall back to 0.
  d.Cantidad = cantidad.value().is_numeric_type() ? cantidad.value().number() : 1;
  d.Stock = number_or(rs->field("Stock"), 0);
  d.StockMx = number_or(rs->field("StockMx"), 0);
  data::Variant fecha = rs->field("UInvF");
  // A Date value is taken as is and a String is parsed; any other type, or text that is not a
  // date, leaves UInvF 0 and dated false.
  if (fecha.type() == jet::Type::Date) {
    d.UInvF = fecha.value().as_double();
    dated = true;
  } else if (fecha.type() == jet::Type::String) {
    if (std::optional<double> read = jet::parse_date(fecha.text())) {
      d.UInvF = *read;
      dated = true;
    }
  }
  d.UInvC = number_or(rs->field("UInvC"), 0);
  d.EsProducto = rs->field("EsProducto").number_or(0) != 0;
  d.CostoEstimado = number_or(rs->field("CostoEstimado"), 0);
  d.Costo = number_or(rs->field("Costo"), 0);
  // Taken from the raw text, not the normalized code: "001234" gives "0012" while Codigo is
  // "1234".
  d.Prefijo = raw.substr(0, 4);
  return d;
}

}  // namespace

DatosInsumo read_insumo(data::DAO_General& dao, const std::string& codigo) {
  bool dated = false;
  return read_record(dao, codigo, dated);
}

DatosInsumo ObtenerInsumo(data::DAO_General& dao, const std::string& codigo, double today) {
  bool dated = false;
  DatosInsumo d = read_record(dao, codigo, dated);
  // Only a found record gets the 1 January default; the empty record keeps UInvF 0.
  if (!d.Codigo.empty() && !dated) d.UInvF = jet::date_serial(jet::date_parts(today).year, 1, 1);
  return d;
}

}  // namespace mantora::inventory
