// handlers_workday.cpp — the working day (opening cash, working date,
// first invoice), the sales-by-hour/table lines, two small repairs of the
// day's tables, and the support user.
#include <cmath>

#include "cleanup/dao_comandas.h"
#include "cleanup/dao_pw.h"
#include "console/handlers.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "settings/dao_xx0100.h"

namespace mantora::console {

using cleanup::DAO_Comandas;
using ui::Icon;

void add_workday_handlers(Inicio::HandlerTable& t) {
  t["BtnSaldoCaja"] = [](Inicio& w) {
    auto saldo = jet::parse_number(w.state("TextBaseCaja").text);
    // An unparsable value shows the message and stops. Otherwise the parsed number, not the text,
    // is passed on.
    if (!saldo) return w.ui().message("El valor ingresado como saldo no es valido", "Error en Datos", Icon::Error);
    w.group<DAO_Comandas>().CambiarSaldoInicial(*saldo);
  };
  t["BtnCAmbiaFecha"] = [](Inicio& w) {
    std::string fecha = jet::date_text(w.state("fecha").date);
    // The picker's date is sent as text, and a false result from CambiarFecha is reported as an
    // invalid date.
    if (!w.group<DAO_Comandas>().CambiarFecha(fecha))
      return w.ui().message("La fecha de trabajo no es una fecha valida", "Error en los datos", Icon::Error);
    w.ui().message("Fecha Actualizada", "", Icon::Information);
  };
  t["BtnFacturaInicial"] = [](Inicio& w) {
    auto n = jet::parse_number(w.state("TextIdFactura").text);
    double r = n ? jet::round_half_even(*n, 0) : 0;
    // The same rounding as the F2 number applies, but with the 32-bit range, so 2147483647.5
    // rounds to 2147483648 and is refused.
    if (!n || r < -2147483648.0 || r > 2147483647.0)
      return w.ui().message("El datos introducido no es valido", "Error en los datos", Icon::Error);
    w.group<DAO_Comandas>().InicializarIdFactura(static_cast<int32_t>(r));
  };
  t["Command1"] = [](Inicio& w) {
    // The settings group and the comandas group share the window's one DAO_General.
    w.group<DAO_Comandas>().setVentaHoraMesa(w.group<settings::DAO_XX0100>().GetIdSyA());
    w.ui().message("Proceso finalizado", "", Icon::None);
  };
  // With no WHERE clause, every row of comandas gets this hour, and no message is shown.
  t["Command17"] = [](Inicio& w) { w.dao().comando("update comandas set hora = '10:00:00'"); };
  t["Command35"] = [](Inicio& w) {
    // Only rows that match both the name and duracion 11 change, so running it again changes
    // nothing more.
    w.dao().comando("update reservas set duracion = 12 where Nombre = 'ESPACIO OCUPADO' and duracion = 11");
    w.ui().message("proceso Completo", "", Icon::None);
  };
  t["BtnUsuarioSihempre"] = [](Inicio& w) { w.group<cleanup::Dao_Pw>().PrimerUsuario(); };
}

}  // namespace mantora::console
