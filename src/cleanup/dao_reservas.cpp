// dao_reservas.cpp — the reservations (RESERVAS).
#include "cleanup/dao_reservas.h"

#include "data/table_clear.h"

namespace mantora::cleanup {

using data::keep_lowest_key;

// Rows sharing the lowest code all survive, since the delete removes only the codes that differ
// from it.
void DAO_Reservas::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(IDCODIGO) AS ID FROM RESERVAS", "ID", "DELETE FROM RESERVAS WHERE IDCODIGO <> ?");
}

}  // namespace mantora::cleanup
