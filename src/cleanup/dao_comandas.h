// dao_comandas.h — DAO_Comandas: the order lines of the open working day
// (COMANDAS) and the control row "Registro de Control" that holds the
// working day's state: working date (Fecha), opening cash (Valor), next
// invoice number (IdFactura) and first invoice of the day (IdProducto).
#pragma once

#include <cstdint>
#include <string>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_Comandas {
 public:
  DAO_Comandas(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// Deletes every order line but the control row(s); a line without a
  /// name goes too.
  void limpiarTabla();
  /// The working date as "yyyy/mm/dd", or "" without a control row.
  std::string fechaTrabajo();
  /// Sets the opening cash of the control row (nothing without one).
  void CambiarSaldoInicial(double saldo);
  /// Puts every order line and purchase line on the date `fecha`, which is
  /// rewritten as its date text "yyyy/mm/dd". A text that is not a date
  /// changes nothing and returns false.
  bool CambiarFecha(std::string& fecha);
  /// Renumbers the day's invoices so that the first one is `idFactura`,
  /// and shows the outcome. A renumbering that would take any number past
  /// the Long range is refused before anything changes; the statements are
  /// one step, so a failing one leaves every number as it was and no
  /// success is shown.
  void InicializarIdFactura(int32_t idFactura);
  /// Adds the sales-by-hour and sales-by-table lines to the summary and
  /// queues every such line of the summary for the server under the branch
  /// code `codigo_sucursal`, encoded as every upload encodes its rows
  /// (sync::DAO_Comunicaciones::setRegistros), in one step.
  void setVentaHoraMesa(const std::string& codigo_sucursal);

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;

  /// Whether shifting the day's invoice numbers by `shift` keeps every one,
  /// and the control row's next number, within the Long range.
  bool renumbering_fits(int64_t shift);
};

/// The date text of a date typed or shown in any accepted form:
/// "yyyy/mm/dd", or "" when it is not a date.
std::string texto_fecha(const std::string& fecha);

}  // namespace mantora::cleanup
