// catalogo.cpp — the catalogue upload of ingredients, products and recipes.
#include "sync/catalogo.h"

namespace mantora::sync {

SubidaCatalogo::SubidaCatalogo(data::DAO_General& dao, bool todos_los_insumos)
    : insumos_(
          dao.Query(todos_los_insumos ? "SELECT * FROM INSUMOS " : "SELECT * FROM INSUMOS WHERE inventario >= 0 ")),
      productos_(dao.Query("SELECT * FROM productos")),
      recetas_(dao.Query("SELECT * FROM Rzs")) {}

// The erase request of insumos and of products goes in the step of the table's first rows.
bool SubidaCatalogo::subir(DAO_Comunicaciones& cola, const BatchRunner& run) {
  auto borrar = [&cola](int16_t tabla) {
    return [&cola, tabla] { cola.setSolicitud(tabla, "E", kServidor, data::Variant(std::string())); };
  };
  if (!cola.setRegistros(*insumos_, 1, "A", kServidor, run, borrar(1))) return false;
  if (!cola.setRegistros(*productos_, 2, "A", kServidor, run, borrar(2))) return false;
  return cola.setRegistros(*recetas_, 3, "A", kServidor, run);
}

}  // namespace mantora::sync
