// dao_pw.h — Dao_Pw: the users of the point-of-sale program (PW, each also
// a third party of TERCEROS) and the support technicians' own user.
#pragma once

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class Dao_Pw {
 public:
  Dao_Pw(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// Deletes every user but those with the lowest IDTERCERO, then makes
  /// the one left the support user (PrimerUsuario, with its message). A
  /// failing read passes to the caller.
  void limpiarTabla();
  /// Creates the support user BRIVEL (third party 2) when PW is empty, or
  /// rewrites the user with the lowest IDTERCERO as the support user; then
  /// says so in "Creacion de Usuario".
  void PrimerUsuario();

  /// Queues the users (table code 25) for the server through `cola`, one data row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;
};

}  // namespace mantora::cleanup
