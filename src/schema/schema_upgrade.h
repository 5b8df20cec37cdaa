// schema_upgrade.h — SchemaUpgrade: the statements that carry an older
// point-of-sale database to the current shape, and the four small one-shot
// upgrades (ratings table, clothing-shop columns, retail column change,
// hardware-store catalogue with its inventory groups).
//
// Nothing here looks at the database's shape first: every statement is run,
// and one that no longer applies (a column already there, a table already
// created, a column already gone) is refused by the database and reported by
// DAO_General::comando; the next statement runs anyway. Re-running repeats
// the data repairs and inserts the four function grants again.
#pragma once

#include <string>
#include <vector>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::schema {

class SchemaUpgrade {
 public:
  SchemaUpgrade(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// The general upgrade script, one statement each, in the order it runs:
  /// the 72 steps (steps 59 and 60 are 40 and 60 statements), with two
  /// order repairs: the customer copy onto the order lines (step 20) runs
  /// after step 35 has added comandas.Documento, and ComandaHistorica, made
  /// from comandas at step 23, gets Documento and Referido once comandas has
  /// them (after step 39). 172 statements.
  static const std::vector<std::string>& general_script();
  /// The summary's area and category columns and their fill (the summary
  /// breakdown's setAreaCategoria), run before the script.
  static const std::vector<std::string>& area_category_statements();
  /// The ratings table's CREATE (step 62 of the script).
  static const std::string& create_ratings_table();

  /// Summary area and category (area_category_statements, in order).
  void setAreaCategoria();
  /// Ratings table: drops calificacion and creates it empty.
  void CrearCalificacion();
  /// Clothing-shop columns on comandas and congen, and removes the payables
  /// that belong to no employee.
  void ActualizarRopa();
  /// Retail: comancyg.ImpVr becomes SINGLE.
  void ActualizarRetail();
  /// Hardware-store catalogue table marfil (recreated empty) and one
  /// inventory group per product category ("Inventario1", "Inventario2"...
  /// in category order), given to the insumos that are products. The
  /// categories are read before anything changes: a failed read changes
  /// nothing.
  void ActualizarFerreterias();

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;
};

}  // namespace mantora::schema
