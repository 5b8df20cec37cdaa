// dao_xx0100.cpp — reading and writing named settings.
#include "settings/dao_xx0100.h"

#include "data/error_text.h"
#include "data/whole_number.h"
#include "engine/error.h"
#include "jet/text.h"

namespace mantora::settings {

using data::DAO_General;
using data::Variant;

namespace {

std::string q(const std::string& text) { return DAO_General::ValidarSql(text); }

}  // namespace

// ---- read idioms ---------------------------------------------------------------

// Top-one read by upper-cased name; `found` tells whether a row exists. A
// null value reads as empty text.
std::string DAO_XX0100::read_top1(const std::string& nombre, bool* found) {
  // UCASE on both sides makes the name match ignore case. top 1 keeps a single row when several
  // names differ only by case.
  auto rs = dao_.Query("select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('" + q(nombre) + "')");
  *found = !rs->eof();
  std::string value = *found ? rs->field("DESCRIPCION").text() : "";
  rs->close();
  return value;
}

// The long-text read: DESCRIPCION followed by VR, nulls as empty text.
std::string DAO_XX0100::read_long(const std::string& nombre) {
  // This is the reading half of write_long: the two columns are joined back together. A
  // 70-character value stored as 50 + 20 reads back as the same 70 characters.
  auto rs = dao_.Query("select top 1 DESCRIPCION, VR from xx0100 WHERE UCASE(NOMBRE) = UCASE('" + q(nombre) + "')");
  std::string value;
  if (!rs->eof()) value = rs->field("DESCRIPCION").text() + rs->field("VR").text();
  rs->close();
  return value;
}

// The first row of "SELECT * ... WHERE NOMBRE = name", column descripcion;
// empty text for a missing row or a null value.
std::string DAO_XX0100::read_row(const std::string& nombre) {
  // There is no UCASE here, so the name is compared as the database compares text, unlike the
  // top-one readers. When several rows match, only the first is read.
  auto rs = dao_.Query("SELECT * FROM XX0100 WHERE NOMBRE = '" + q(nombre) + "'");
  std::string value = rs->eof() ? "" : rs->field("descripcion").text();
  rs->close();
  return value;
}

int16_t DAO_XX0100::read_flag(const std::string& nombre, int16_t missing, int16_t null_value) {
  auto rs = dao_.Query("select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('" + q(nombre) + "')");
  int16_t value = missing;
  if (!rs->eof()) {
    Variant v = rs->field("DESCRIPCION");
    // There are three outcomes: `missing` when no row exists, `null_value` for a null, and 0 for
    // text that is not a whole number. For getNumeracionCuentasAbiertas these give 1, 0 and 0.
    value = v.is_null() ? null_value : data::whole_number<int16_t>(v.text()).value_or(0);
  }
  rs->close();
  return value;
}

// ---- write idioms --------------------------------------------------------------

// Typed values are bound, never pasted into the statement: any character
// (a quote, a NUL) is stored as typed.
void DAO_XX0100::write_literal(const std::string& nombre, const std::string& valor) {
  // A count of 0 means no row has this name, so the setting is inserted with VR '0' and Vr2 0.
  int32_t n = dao_.comando("UPDATE xx0100 SET DESCRIPCION = ? where Nombre = ?", {Variant(valor), Variant(nombre)});
  if (n == 0)
    dao_.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, '0', 0) ",
                 {Variant(nombre), Variant(valor)});
}

void DAO_XX0100::write_long(const std::string& nombre, const std::string& valor) {
  // The value is split by characters rather than bytes, so a multi-byte character is never cut in
  // half. A 60-character value becomes 50 + 10.
  std::string first = jet::char_substr(valor, 0, 50);
  // A value of 50 characters or fewer writes an empty VR, which clears any tail left by a longer
  // earlier value.
  std::string rest = jet::char_length(valor) > 50 ? jet::char_substr(valor, 50) : "";
  int32_t n = dao_.comando("UPDATE xx0100 SET DESCRIPCION = ?,  vr = ? where Nombre = ?",
                           {Variant(first), Variant(rest), Variant(nombre)});
  if (n == 0)
    dao_.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, 0) ",
                 {Variant(nombre), Variant(first), Variant(rest)});
}

void DAO_XX0100::setOperacionActiva(const std::string& nombre, int16_t valor) {
  // Only the flag value is bound. The name is pasted into the statement with its quotes doubled,
  // in both the update and the insert.
  int32_t n = dao_.comando("UPDATE xx0100 SET DESCRIPCION = ? where Nombre = '" + q(nombre) + "'", {Variant(valor)});
  if (n == 0)
    dao_.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('" + q(nombre) + "', ?, '0', 0) ",
                 {Variant(valor)});
}

// ---- the key and the branch ------------------------------------------------------

void DAO_XX0100::SetClave(const std::string& valor) {
  dao_.comando("UPDATE XX0100 SET DESCRIPCION = ? WHERE NOMBRE = 'Clave'", {Variant(valor)});
}

// Both getters use read_row, so a missing row and a null value both read as empty text.
std::string DAO_XX0100::GetClave() { return read_row("Clave"); }
std::string DAO_XX0100::getRegimen() { return read_row("Regimen"); }

std::string DAO_XX0100::GetIdSyA() {
  try {
    auto rs = dao_.Query("SELECT * FROM XX0100 WHERE NOMBRE = 'Codigo Sucursales y Agencias'");
    Variant v = rs->field("descripcion");
    rs->close();
    // A null is turned into engine error 94, so it is reported through the same message box as a
    // read failure, and the result is empty text.
    if (v.is_null()) throw engine::EngineError(94, "Invalid use of Null");
    return v.text();
  } catch (const engine::EngineError& e) {
    ui_.message(data::failure_text(e, "GetIdSyA", "DAO_XX0100"), "", ui::Icon::None);
    return "";
  }
}

void DAO_XX0100::setCodigoSyA(const std::string& valor) { write_literal("Codigo Sucursales y Agencias", valor); }
std::string DAO_XX0100::getCodigoSyA() {
  // The found flag is ignored, so a missing row and a null both give empty text.
  bool found;
  return read_top1("Codigo Sucursales y Agencias", &found);
}
void DAO_XX0100::setNombreSyA(const std::string& valor) { write_literal("Nombre Sucursales y Agencias", valor); }
std::string DAO_XX0100::getNombreSyA() {
  bool found;
  return read_top1("Nombre Sucursales y Agencias", &found);
}

// ---- generic and named settings ----------------------------------------------------

void DAO_XX0100::setVariable(const std::string& nombre, const std::string& valor) { write_literal(nombre, valor); }

std::string DAO_XX0100::getVariable(const std::string& nombre) {
  // The name is upper-cased here and bound as a parameter, instead of being pasted into the
  // statement inside UCASE.
  auto rs = dao_.Query("select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = ?", {Variant(jet::upper(nombre))});
  std::string value = rs->eof() ? "" : rs->field("DESCRIPCION").text();
  rs->close();
  return value;
}

int16_t DAO_XX0100::getOperacionActiva(const std::string& nombre) { return read_flag(nombre, 0, 0); }

void DAO_XX0100::setComandaTablet(const std::string& valor) { write_literal("Comanda Tablet", valor); }
void DAO_XX0100::setNumeracionCuentasAbiertas(const std::string& valor) {
  write_literal("Numeracion Cuentas Abiertas", valor);
}
void DAO_XX0100::setValePromocion(const std::string& valor) {
  // This is the same update-then-insert as write_literal, with the name fixed inside the statement
  // text.
  int32_t n = dao_.comando("UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Vale Promocion'", {Variant(valor)});
  if (n == 0)
    dao_.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Vale Promocion', ?, '0', 0) ",
                 {Variant(valor)});
}
int16_t DAO_XX0100::getComandaTablet() { return read_flag("Comanda Tablet", 0, 0); }
// A missing row counts as 1, but a null or non-number value counts as 0.
int16_t DAO_XX0100::getNumeracionCuentasAbiertas() { return read_flag("Numeracion Cuentas Abiertas", 1, 0); }
int16_t DAO_XX0100::getValePromocion() { return read_flag("Vale Promocion", 0, 0); }
// 1 for both a missing row and a null, 0 only for non-number text.
int16_t DAO_XX0100::getConsultaWeb() { return read_flag("Consulta Web", 1, 1); }

void DAO_XX0100::setNombreSincronizador(const std::string& valor) { write_long("Nombre Sincronizador", valor); }
void DAO_XX0100::setDireccionTeamViewer(const std::string& valor) { write_long("Direccion TeamViewer", valor); }
void DAO_XX0100::setDireccionWamp(const std::string& valor) { write_long("Direccion Wamp", valor); }
std::string DAO_XX0100::getDireccionTeamViewer() { return read_long("Direccion TeamViewer"); }
std::string DAO_XX0100::getDireccionWamp() { return read_long("Direccion Wamp"); }

// ---- numbering ------------------------------------------------------------------------

int32_t DAO_XX0100::getIdFacturaSiguiente() {
  // The next invoice id is kept on the 'Registro de Control' line of comandas. A missing line or a
  // non-number id gives 1.
  auto rs = dao_.Query("select idfactura from comandas where nombreProducto = 'Registro de Control'");
  int32_t value = rs->eof() ? 1 : data::whole_number<int32_t>(rs->field("idfactura").text()).value_or(1);
  rs->close();
  return value;
}

int32_t DAO_XX0100::getDocumentoFacturaF2() {
  auto rs = dao_.Query("select top 1 descripcion from xx0100 where nombre = 'Factura Documento 1'");
  // A missing row is created with 1 and 1 is returned, so later reads find the stored number.
  if (rs->eof()) {
    rs->close();
    dao_.comando("insert into xx0100 (Nombre, Descripcion) values (?, ?)",
                 {Variant("Factura Documento 1"), Variant(int16_t{1})});
    return 1;
  }
  // A stored value that is not a whole number reads as 1, but unlike a missing row it is not
  // rewritten.
  int32_t value = data::whole_number<int32_t>(rs->field("descripcion").text()).value_or(1);
  rs->close();
  return value;
}

void DAO_XX0100::setDocumentoFacturaF2(int16_t numero) {
  int32_t n =
      dao_.comando("update xx0100 set descripcion = ? where nombre = 'Factura Documento 1' ", {Variant(numero)});
  // The numero parameter is 16-bit, so the stored document number is at most 32767.
  if (n == 0)
    dao_.comando("insert into xx0100 (Nombre, Descripcion) values (?, ?)",
                 {Variant("Factura Documento 1"), Variant(numero)});
}

void DAO_XX0100::setNumeroDevolucion(const std::string& numero) { write_literal("Numero Devolucion", numero); }

}  // namespace mantora::settings
