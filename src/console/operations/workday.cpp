// workday.cpp — operations on the working day kept in the order lines
// (opening cash, working date, first invoice), the sales-by-hour/table
// lines and two small repairs of the day's tables.
#include "cleanup/dao_comandas.h"
#include "console/operations/messages.h"
#include "console/operations/operations.h"
#include "data/whole_number.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "settings/dao_xx0100.h"

namespace mantora::console::operations {

namespace {

using cleanup::DAO_Comandas;
using ui::Icon;

// "Establecer saldo de caja": stores the opening cash typed in the control row.
void BtnSaldoCaja(Inicio& w) {
  auto saldo = jet::parse_number(w.state("TextBaseCaja").text);
  if (!saldo) return w.ui().message("El valor ingresado como saldo no es valido", "Error en Datos", Icon::Error);
  w.group<DAO_Comandas>().CambiarSaldoInicial(*saldo);
}
// "Establecer fecha de trabajo": gives every order line and every purchase
// and expense line the date picked.
void BtnCAmbiaFecha(Inicio& w) {
  std::string fecha = jet::date_text(w.state("fecha").date);
  if (!w.group<DAO_Comandas>().CambiarFecha(fecha))
    return w.ui().message("La fecha de trabajo no es una fecha valida", kInvalidDataTitle, Icon::Error);
  w.ui().message("Fecha Actualizada", "", Icon::Information);
}
// "Establecer factura inicial": renumbers the day's invoices from the number
// typed, a 32-bit whole number (anything else is refused).
void BtnFacturaInicial(Inicio& w) {
  auto n = data::whole_number<int32_t>(w.state("TextIdFactura").text);
  if (!n) return show_invalid_data(w);
  w.group<DAO_Comandas>().InicializarIdFactura(*n);
}
// "Ventas Hora/Mesa": adds the sales-by-hour and by-table summary lines and
// queues them for the server.
void Command1(Inicio& w) {
  w.group<DAO_Comandas>().setVentaHoraMesa(w.group<settings::DAO_XX0100>().GetIdSyA());
  w.ui().message("Proceso finalizado", "", Icon::None);
}
// "Unificar hora": sets the time of every order line to 10:00:00.
void Command17(Inicio& w) { w.dao().comando("update comandas set hora = '10:00:00'"); }
// "Bolera": the bowling alley's occupied lanes ('ESPACIO OCUPADO') booked for
// 11 get the length 12.
void Command35(Inicio& w) {
  w.dao().comando("update reservas set duracion = 12 where Nombre = 'ESPACIO OCUPADO' and duracion = 11");
  w.ui().message("proceso Completo", "", Icon::None);
}

constexpr Operation kOperations[] = {
    {"BtnSaldoCaja", BtnSaldoCaja}, {"BtnCAmbiaFecha", BtnCAmbiaFecha}, {"BtnFacturaInicial", BtnFacturaInicial},
    {"Command1", Command1},         {"Command17", Command17},           {"Command35", Command35},
};

}  // namespace

OperationFile workday_operations() { return {Subsystem::Workday, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
