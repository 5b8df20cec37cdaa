// datos_insumo.h — what the console holds of one insumo (DatosInsumo), how
// it is read (ObtenerInsumo), and the notes an inventory operation gathers
// about the items it could not treat as written (cycles, zero quantities),
// so that each is shown once at the end of the operation.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/dao_general.h"

namespace mantora::inventory {

/// One insumo as the console holds it. A record whose code was not found has
/// every text empty and every number 0. A recipe line uses the same type:
/// only Codigo, Nombre, Medida, Cantidad and Costo (the cost of that
/// quantity) carry meaning there.
struct DatosInsumo {
  std::string Codigo;  // the row's code as a whole number, written back as text ("0123" -> "123")
  std::string Nombre;
  int16_t Inventario = 0;
  std::string Tipo;
  std::string Categoria;
  std::string Padre;  // the item's own Codigo when the row has none
  std::string Medida;
  double Cantidad = 0;
  double Stock = 0;
  double StockMx = 0;
  double UInvF = 0;  // the last count's date (see ObtenerInsumo when the row holds none)
  double UInvC = 0;
  bool EsProducto = false;
  double CostoEstimado = 0;
  double Costo = 0;
  std::string Prefijo;  // the first four characters of the row's code
};

/// Notes of one operation, each kept once, in the order they were first made.
class Findings {
 public:
  void add(const std::string& note) {
    if (seen_.insert(note).second) notes_.push_back(note);
  }
  const std::vector<std::string>& notes() const { return notes_; }
  void clear() {
    seen_.clear();
    notes_.clear();
  }

 private:
  std::set<std::string> seen_;
  std::vector<std::string> notes_;
};

/// The whole number a code holds ("0123" -> 123), or false when the text is
/// not a whole number within 32 bits (such a code is never found).
bool code_number(const std::string& codigo, int32_t& number);

/// Reads one insumo by its code (bound as a parameter): "SELECT * FROM
/// INSUMOS AS I WHERE i.codigo = ?". No row, or a row whose code is not a
/// whole number, gives the empty record. A row without a last-count date
/// gets 1 January of the year of `today` (the console's clock) as UInvF. A
/// failed read passes to the caller.
DatosInsumo ObtenerInsumo(data::DAO_General& dao, const std::string& codigo, double today);

/// The same read for the recipe explosion and the recipe value, which use
/// no date: UInvF stays 0 when the row holds no date.
DatosInsumo read_insumo(data::DAO_General& dao, const std::string& codigo);

}  // namespace mantora::inventory
