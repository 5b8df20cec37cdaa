// dao_puab.h — DAO_PuAB: the category panel of the point-of-sale program
// (table PuAB: a code tree of groups, classes and categories, each with a
// name and the number of its key's picture) and the built-in catalogues of
// the five lines of business.
//
// PuAB has no key: loading a catalogue twice without recreating the table
// leaves its rows twice. Each catalogue row is one INSERT with its values
// written into the statement (fixed data, no typed input).
#pragma once

#include <string>
#include <vector>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::schema {

/// A catalogue row; picture kNoPicture is stored as Null.
struct PanelRow {
  const char* codigo;
  const char* nombre;
  int img;
};
inline constexpr int kNoPicture = -1;

class DAO_PuAB {
 public:
  DAO_PuAB(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// The catalogue whose button caption is `caption` ("Panel Restaurante",
  /// "Panel Ferreteria", "Panel Ropa", "Panel Papeleria", "Panel Tienda
  /// Piel"); nullptr for any other caption.
  static const std::vector<PanelRow>* catalogue(const std::string& caption);
  /// The statement that inserts one row.
  static std::string insert_statement(const PanelRow& row);

  /// Drops PuAB and creates it empty.
  void Recrear();
  /// Inserts the catalogue of `caption`, row by row in its order; returns
  /// the rows that went in (0 for a caption with no catalogue).
  int CargarPanel(const std::string& caption);

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;
};

}  // namespace mantora::schema
