// catalogo.h — the catalogue upload: ingredients and supplies (INSUMOS,
// table code 1), products (2) and recipes (Rzs, 3), each ingredient and
// product table preceded by an "E" request so that the server replaces its
// copy, for the installation itself or on behalf of every branch of its key.
#pragma once

#include <memory>
#include <string>

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"

namespace mantora::sync {

class SubidaCatalogo {
 public:
  /// Opens the three sources before anything is queued (a source that
  /// cannot be read fails here and nothing is written). `todos_los_insumos`:
  /// every ingredient; otherwise only those whose stock is 0 or more (a
  /// negative or Null stock is not sent).
  SubidaCatalogo(data::DAO_General& dao, bool todos_los_insumos);

  /// Queues, under `cola`'s origin: the "E" request of table 1, the
  /// ingredients, the "E" request of table 2, the products, the recipes.
  /// Returns false when `run` was cancelled (what was written stays).
  bool subir(DAO_Comunicaciones& cola, const BatchRunner& run);

 private:
  std::unique_ptr<data::Recordset> insumos_, productos_, recetas_;
};

}  // namespace mantora::sync
