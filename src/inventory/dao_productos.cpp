// dao_productos.cpp — the products on sale (PRODUCTOS) and the recipe
// explosion.
#include "inventory/dao_productos.h"

#include <algorithm>

namespace mantora::inventory {

namespace {

// Null and Empty fields both read as "", so a missing code or name never reaches text().
std::string text_or_empty(const data::Variant& v) { return v.is_null() || v.is_empty() ? "" : v.text(); }

// A line that only carries a code and a quantity (a cut recursion).
DatosInsumo code_line(const std::string& codigo, double cantidad) {
  DatosInsumo line;
  line.Codigo = codigo;
  line.Cantidad = cantidad;
  return line;
}

// Renders the cycle from the first place codigo appears on the chain back to codigo: chain {P, A,
// B} with codigo A gives "A -> B -> A".
std::string chain_text(const std::vector<std::string>& chain, const std::string& codigo) {
  std::string text;
  auto from = std::find(chain.begin(), chain.end(), codigo);
  for (auto it = from; it != chain.end(); ++it) text += *it + " -> ";
  return text + codigo;
}

}  // namespace

void DAO_Productos::limpiarTabla() { dao_.comando("DELETE FROM PRODUCTOS "); }

std::vector<DatosInsumo> DAO_Productos::DesglosarReceta(const std::string& codigo, bool esSubReceta, double factor,
                                                        const std::string& codigoPadre) {
  std::vector<std::string> chain;
  // Seeding the chain with the parent lets a recipe that leads back to codigoPadre be cut as a
  // cycle; with the usual empty parent the chain starts empty.
  if (!codigoPadre.empty()) chain.push_back(codigoPadre);
  return explode(codigo, esSubReceta, factor, codigoPadre, chain);
}

double DAO_Productos::unit_size(const std::string& codigo, const std::string& nombre, double cantidad) {
  // Findings keeps each note once, so an item with Cantidad 0 met in many recipes is reported a
  // single time.
  if (cantidad != 0) return cantidad;
  findings_.add("El insumo " + codigo + " (" + nombre + ") tiene Cantidad 0: se toma 1");
  return 1;
}

std::vector<DatosInsumo> DAO_Productos::explode(const std::string& codigo, bool esSubReceta, double factor,
                                                const std::string& codigoPadre, std::vector<std::string>& chain) {
  // Only a top-level call can stop here: a found insumo with a nonzero Inventario whose normalized
  // code differs from the text passed (" 0123" reads back as "123") gives one line with its own
  // Cantidad, Nombre and Medida.
  if (codigoPadre.empty() && !esSubReceta) {
    DatosInsumo own = read_insumo(dao_, codigo);
    if (own.Codigo != codigo && own.Inventario != 0) {
      DatosInsumo line = code_line(codigo, own.Cantidad);
      line.Nombre = own.Nombre;
      line.Medida = own.Medida;
      return {line};
    }
  }
  // A code already on the chain being exploded: cut as a recipe naming
  // itself. A self-reference is the Part's own rule; a longer cycle is noted.
  if (std::find(chain.begin(), chain.end(), codigo) != chain.end()) {
    // When the parent is the code itself the cut is silent; the returned quantity is the caller's
    // factor, which the caller scales again by num / size.
    if (codigoPadre != codigo) findings_.add("Receta circular: " + chain_text(chain, codigo));
    return {code_line(codigo, factor)};
  }
  // The chain also holds the seeded parent, so kMaxDepth counts it as a level.
  if (chain.size() >= kMaxDepth) {
    findings_.add("Receta con más de " + std::to_string(kMaxDepth) + " niveles cortada en " + codigo);
    return {code_line(codigo, factor)};
  }
  // Pushed before the read and popped on both normal exits, so sibling rows may name the same code
  // without being taken for a cycle.
  chain.push_back(codigo);

  // The Part's read divides R.CANTIDAD by I.CANTIDAD in the statement; a
  // zero Cantidad fails the whole read there, so the division is made here.
  auto rs = dao_.Query(
      "SELECT I.CODIGO, R.CANTIDAD AS RCANTIDAD, I.COSTO, I.INVENTARIO, I.CANTIDAD, I.MEDIDA, I.NOMBRE  FROM "
      "INSUMOS AS I INNER JOIN RZS AS R ON I.CODIGO = R.IDINSUMO WHERE R.IDProducto = ? AND R.TIPO = 'FIJO'",
      {data::Variant(codigo)});
  std::vector<DatosInsumo> lines;
  // No FIJO rows: the code is treated as a plain insumo; an unknown code yields one empty line
  // rather than an empty vector, and that empty Nombre is what DAO_Rzs::ValorReceta tests.
  if (rs->eof() || rs->bof() || rs->record_count() < 1) {
    chain.pop_back();
    DatosInsumo own = read_insumo(dao_, codigo);
    if (own.Codigo.empty()) return {DatosInsumo{}};
    DatosInsumo line = code_line(codigo, own.Cantidad);
    line.Nombre = own.Nombre;
    line.Medida = own.Medida;
    return {line};
  }
  // Lines past kMaxLines are dropped; the note text is identical for every dropped line, so
  // Findings keeps it once per recipe.
  auto add = [&](DatosInsumo line) {
    if (lines.size() < kMaxLines) {
      lines.push_back(std::move(line));
    } else {
      findings_.add("La receta " + codigo + " pasa de " + std::to_string(kMaxLines) + " líneas: se corta");
    }
  };
  for (; !rs->eof(); rs->move_next()) {
    const std::string row_codigo = text_or_empty(rs->field("CODIGO"));
    const std::string nombre = text_or_empty(rs->field("NOMBRE"));
    // A Null Cantidad counts as 1; a 0 passes through unit_size, which also turns it into 1.
    const double row_cantidad = unit_size(row_codigo, nombre, rs->field("CANTIDAD").number_or(1));
    // num is the recipe quantity in units of the item: RCANTIDAD 250 with CANTIDAD 1000 gives
    // 0.25.
    const double num = rs->field("RCANTIDAD").number_or(0) / row_cantidad;
    const double costo = rs->field("COSTO").number_or(0);
    const double inventario = rs->field("INVENTARIO").number_or(0);
    // An item with Inventario 0 is expanded only when RZS holds rows for it under any TIPO;
    // otherwise it falls through to a plain line.
    if (inventario == 0) {
      DatosInsumo sub = read_insumo(dao_, row_codigo);
      auto has_recipe = dao_.Query("SELECT PRODUCTO FROM RZS WHERE IDPRODUCTO = ?", {data::Variant(sub.Codigo)});
      if (!(has_recipe->eof() || has_recipe->bof() || has_recipe->record_count() < 1)) {
        const double size = unit_size(sub.Codigo, sub.Nombre, sub.Cantidad);
        for (const DatosInsumo& inner : explode(sub.Codigo, true, num, codigo, chain)) {
          DatosInsumo line;
          if (!inner.Codigo.empty()) {
            line.Codigo = inner.Codigo;
            line.Nombre = inner.Nombre;
            line.Medida = inner.Medida;
            // Each inner line is scaled by num / size: num 0.5, size 2 and an inner Cantidad of 4
            // give 1. Empty inner lines stay empty but still take a slot.
            line.Cantidad = (num * inner.Cantidad) / size;
            line.Costo = inner.Costo * (num / size);
          }
          add(std::move(line));
        }
        continue;
      }
    }
    DatosInsumo line;
    if (!row_codigo.empty()) {
      line.Codigo = row_codigo;
      // row_cantidad * num gives back RCANTIDAD (250 in the example above) and the cost is that
      // quantity times COSTO; a row without a code is kept as an empty line.
      line.Cantidad = row_cantidad * num;
      line.Costo = row_cantidad * num * costo;
      line.Nombre = nombre;
      line.Medida = text_or_empty(rs->field("MEDIDA"));
      // A Null MEDIDA becomes "Unidad"; an empty text stays empty.
      if (rs->field("MEDIDA").is_null()) line.Medida = "Unidad";
    }
    add(std::move(line));
  }
  chain.pop_back();
  return lines;
}

}  // namespace mantora::inventory
