// dao_productos.h — DAO_Productos: the products on sale (PRODUCTOS) and the
// explosion of a product's recipe into the insumos it consumes.
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include <string>
#include <vector>

#include "data/dao_general.h"
#include "inventory/datos_insumo.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_Productos {
 public:
  DAO_Productos(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every product. A failing statement is reported by
  /// DAO_General::comando.
  void limpiarTabla();

  /// The recipe explosion: the insumos one unit of `codigo` consumes, one
  /// line per FIJO recipe row, a prepared item with its own recipe replaced
  /// by the lines of that recipe scaled by NUM / its Cantidad. Callers call
  /// it with esSubReceta false, factor 0 and codigoPadre empty.
  ///
  /// A code already being exploded (a recipe naming itself, or A using B
  /// using A) is cut like a self-reference: a single line with the code and
  /// the quantity `factor`; each such cycle is noted once in findings().
  /// Chains deeper than kMaxDepth are cut the same way. An insumo whose
  /// Cantidad is 0 counts as 1 (the record's default) and is noted; a Null
  /// recipe quantity or cost counts as 0. Codes are bound as parameters.
  /// At most 32,768 lines; more are dropped and noted. A failed read passes
  /// to the caller.
  std::vector<DatosInsumo> DesglosarReceta(const std::string& codigo, bool esSubReceta, double factor,
                                           const std::string& codigoPadre);

  /// What the explosions noted since the last clear.
  Findings& findings() { return findings_; }

  static constexpr size_t kMaxDepth = 32;
  static constexpr size_t kMaxLines = 32768;

 private:
  data::DAO_General& dao_;
  Findings findings_;

  std::vector<DatosInsumo> explode(const std::string& codigo, bool esSubReceta, double factor,
                                   const std::string& codigoPadre, std::vector<std::string>& chain);
  /// `cantidad`, or 1 (noted) when the item's Cantidad is 0.
  double unit_size(const std::string& codigo, const std::string& nombre, double cantidad);
};

}  // namespace mantora::inventory
