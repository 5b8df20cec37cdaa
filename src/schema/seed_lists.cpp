// seed_lists.cpp — the expense list and the ledger's return lines.
#include "schema/seed_lists.h"

#include <cctype>
#include <limits>

#include "jet/convert.h"

namespace mantora::schema {

namespace {

// The list was first written with the dates 25/07/16 and 01/01/01 (day,
// month, two-digit year); both are stored as those days.
constexpr const char* kFirstOf2001 = "2001/01/01";
constexpr const char* kJuly25Of2016 = "2016/07/25";

const std::vector<ExpenseItem> kExpenseItems = {
    {513525001, 2, "ACUEDUCTO Y ALCANATARILLADO", "GASTOS", kFirstOf2001},
    {510568001, 29, "APORTES ARP", "GASTOS", kFirstOf2001},
    {510572001, 24, "APORTES CAJA DE COMPENSACION FAMILIAR", "GASTOS", kJuly25Of2016},
    {510569001, 38, "APORTES EPS", "GASTOS", kJuly25Of2016},
    {510575001, 84, "APORTES ICBF", "GASTOS", kFirstOf2001},
    {510570001, 37, "APORTES PENSIONES Y CESANTIAS", "GASTOS", kJuly25Of2016},
    {515005001, 83, "ARREGLO CONSTRUCCIONES Y EDIFICACIONES", "GASTOS", kJuly25Of2016},
    {515005001, 83, "ARREGLO INSTALACIONES ELECTRICAS", "GASTOS", kJuly25Of2016},
    {515010001, 83, "ARREGLO MAQUINARIA Y EQUIPOS", "GASTOS", kJuly25Of2016},
    {512035001, 1, "ARRENDAMIENTO EQUIPO DE COMPUTO", "GASTOS", kFirstOf2001},
    {512010001, 4, "ARRENDAMIENTO LOCAL", "GASTOS", kFirstOf2001},
    {513505001, 88, "ASEO Y VIGILANCIA", "GASTOS", kJuly25Of2016},
    {511035001, 83, "ASESORIA TECNICA", "GASTOS", kJuly25Of2016},
    {519515001, 42, "CANTANTES Y MUSICOS", "GASTOS", kFirstOf2001},
    {510563001, 57, "CAPACITACION PERSONAL", "GASTOS", kJuly25Of2016},
    {519560001, 21, "COMIDA EMPLEADOS", "GASTOS", kJuly25Of2016},
    {513550001, 14, "Comision Cambio sencillo", "GASTOS", kFirstOf2001},
    {510518001, 7, "COMISIONES", "GASTOS", kFirstOf2001},
    {510566001, 31, "DEPORTIVOS Y RECREACION", "GASTOS", kFirstOf2001},
    {510551001, 26, "DOTACIONES Y UNIFORMES", "GASTOS", kJuly25Of2016},
    {519525001, 77, "Elementos de aseo y cafetería", "GASTOS", kJuly25Of2016},
    {920000001, 0, "ENTREGAR EFECTIVO", "FIJO", kFirstOf2001},
    {519540001, 62, "Envases y empaques", "GASTOS", kFirstOf2001},
    {513555001, 15, "GAS NATURAL", "GASTOS", kFirstOf2001},
    {511095001, 86, "Honorarios por Servicios", "GASTOS", kJuly25Of2016},
    {510515001, 32, "HORAS EXTRAS", "GASTOS", kFirstOf2001},
    {510506001, 12, "NOMINA", "GASTOS", kFirstOf2001},
    {237095001, 13, "PROPINA EMPLEADOS", "GASTOS", kJuly25Of2016},
    {920000002, 0, "RECIBIR EFECTIVO", "FIJO", kFirstOf2001},
    {515015001, 83, "REPARACIONES LOCATIVAS", "GASTOS", kFirstOf2001},
    {519520001, 44, "REPRESENTACION Y RELACIONES PUBLICAS", "GASTOS", kJuly25Of2016},
    {510578001, 85, "SENA", "GASTOS", kFirstOf2001},
    {513530001, 16, "SERVICIO DE ENERGIA", "GASTOS", kFirstOf2001},
    {519545001, 65, "Taxis y buses", "GASTOS", kFirstOf2001},
    {513535001, 18, "TELEFONO E INTERNET", "GASTOS", kJuly25Of2016},
    {513550001, 47, "Transporte, fletes y acarreos", "GASTOS", kFirstOf2001},
    {519530001, 73, "Útiles, papelería y fotocopias", "GASTOS", kJuly25Of2016},
};

}  // namespace

const std::vector<ExpenseItem>& SeedLists::expense_items() { return kExpenseItems; }

std::string SeedLists::insert_statement(const ExpenseItem& item) {
  // Builds one INSERT by pasting the item's fields into the statement text. The first item gives
  // VALUES(513525001, 2, 'ACUEDUCTO Y ALCANATARILLADO', 'UNIDAD', 1, 'UNIDAD', 'GASTOS',
  // '2001/01/01', 0). Every item starts with measure 'UNIDAD', a measure amount of 1 and a
  // quantity of 0.
  return "insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) "
         "VALUES(" +
         std::to_string(item.codigo) + ", " + std::to_string(item.control) + ", '" + item.nombre +
         "', 'UNIDAD', 1, 'UNIDAD', '" + item.tipo + "', '" + item.fecha + "', 0)";
}

void SeedLists::CargarListaEgresos() {
  // Every existing row is deleted before the list is written, so a second run leaves the same 37
  // rows, not two copies. Two pairs of items share a codigo (515005001 and 513550001), and both
  // items of each pair are inserted.
  dao_.comando("delete from inventar");
  for (const ExpenseItem& item : kExpenseItems) dao_.comando(insert_statement(item));
}

std::optional<int32_t> SeedLists::invoice_number(const data::Variant& text) {
  // A null or empty value is rejected before any text is read.
  if (text.is_null() || text.is_empty()) return std::nullopt;
  std::string s = text.text();
  // Leading and trailing whitespace is trimmed first, because the detail text read from position
  // 22 starts with the blank before the number.
  size_t begin = 0, end = s.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  // Text that is all blanks names no invoice.
  if (begin == end) return std::nullopt;
  int64_t n = 0;
  for (size_t i = begin; i < end; ++i) {
    // Any character that is not a digit rejects the whole text: "12a" and "-5" give nothing, and
    // only "123" gives 123.
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    n = n * 10 + (s[i] - '0');
    // The check runs after each digit, so n never goes far past the 32-bit limit. "2147483647" is
    // accepted, and "2147483648" is rejected on its last digit.
    if (n > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(n);
}

std::string SeedLists::return_line_statement(const data::Variant& cantidad, const std::string& mesero) {
  // The quantity is pasted as number text in four places: as Cantidad, and as the multiplier of
  // the per-unit Valor, BImp and ImpVr. For example, a source line with CANTIDAD 4 and Valor
  // 10000, returned with quantity 1, gives Valor (10000 / 4) * 1 = 2500.
  const std::string q = jet::to_invariant_text(cantidad.value());
  return "insert into congen (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, "
         "IdFactura, Concepto, ok, idproducto, detalle, detalle1, Detalle2, Imp, TDC, TDM, CodigoAB, Impx, BImp, ImpVr, "
         "Tercero, Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido) select top 1 IdMesa, "
         "NombreProducto, " +
         q + ", (Valor / CANTIDAD) * " + q + ", Fecha, Hora, '" + data::DAO_General::ValidarSql(mesero) +
         "', Especie, Estado, IdFactura, 'Devolucion', ok, idproducto, detalle, detalle1, Detalle2, [Imp], TDC, TDM, "
         "CodigoAB, Impx, (BImp / CANTIDAD) * " +
         q + ", (ImpVr / CANTIDAD) * " + q +
         ", Tercero, Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido from congen where "
         "NombreProducto = ? and idFactura = ? ";
}

int SeedLists::CodigosKaveron() {
  struct Return {
    std::string producto, mesero;
    data::Variant cantidad;
    int32_t factura;
  };
  std::vector<Return> returns;
  // The invoice number is cut from detalle at the position equal to the length of 'Devolucion
  // Factura No ', so it keeps its leading blank. invoice_number trims that blank off.
  auto rs = dao_.Query(
      "select NombreProducto, cantidad, valor, mid(detalle, len('Devolucion Factura No ')) as idFactura, Mesero "
      "from congen where concepto = 'Devolucion Mercancia'");
  // The loop runs only when the recordset holds at least one row.
  if (!(rs->eof() || rs->bof() || rs->record_count() < 1)) {
    for (; !rs->eof(); rs->move_next()) {
      std::optional<int32_t> factura = invoice_number(rs->field("idFactura"));
      data::Variant cantidad = rs->field("cantidad");
      // An invoice text that is no whole number, or 0, names no invoice; a
      // return without a numeric quantity has nothing to scale by (and only
      // a number is written into the statement).
      if (!factura || *factura == 0 || !cantidad.value().is_numeric_type()) continue;
      returns.push_back(
          {rs->field("NombreProducto").text(), rs->field("Mesero").text(), data::Variant(cantidad.value()), *factura});
    }
  }
  // Every return is gathered and the recordset is closed before the first insert into congen, the
  // table being read.
  rs->close();
  int written = 0;
  for (const Return& r : returns) {
    const std::string sql = return_line_statement(r.cantidad, r.mesero);
    // The product name and invoice number are bound to the two ? marks of the select. A return
    // with no line of the same product and invoice copies nothing and adds nothing to the total.
    int32_t n = dao_.comando(sql, {data::Variant(r.producto), data::Variant(r.factura)});
    // Only a positive row count is added to the total.
    if (n > 0) written += n;
  }
  return written;
}

}  // namespace mantora::schema
