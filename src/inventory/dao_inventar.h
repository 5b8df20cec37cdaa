// dao_inventar.h — DAO_Inventar: the inventory items (INVENTAR), the
// ingredients of the recipes (INGREDIENTES) and the insumos (INSUMOS).
//
// This class is the whole home of the table group: every operation on its
// tables is added here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/dao_general.h"
#include "inventory/datos_insumo.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_Inventar {
 public:
  DAO_Inventar(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// Deletes every inventory item but the two cash items ("ENTREGAR
  /// EFECTIVO", "RECIBIR EFECTIVO") and those with the lowest IDRG (an item
  /// without a name goes too), every ingredient but those with the lowest
  /// IDRG, and every insumo whose code is longer than 5 characters. A
  /// failure of the data, reading queries included, does not stop it: it
  /// goes on with the next table (comando reports its own failures).
  void limpiarTabla();

  /// Reads one insumo (datos_insumo.h); `today` is the console's date.
  DatosInsumo ObtenerInsumo(const std::string& codigo, double today);

  /// The cost recalculation: costs made positive, summary lines coded by
  /// insumo name, costs from COSTOFINALINSUMOS, parents from their children,
  /// recipe products from their recipes, then the summary's sales lines take
  /// the insumos' costs. Codes and costs are bound as parameters. A child or
  /// product whose Cantidad is 0 gets no cost written (noted); what was
  /// noted is returned, each once. A failing statement is reported by
  /// comando and the recalculation goes on; a failed read passes to the
  /// caller.
  std::vector<std::string> ActualizaCostos();

  /// What a rebuild of many days carries from one day to the next: the
  /// recipe explosions, made once per product for the whole run (the
  /// rebuild writes only movements, so recipes and insumos stay as they
  /// were), and the notes of the run.
  struct RebuildRun {
    std::map<std::string, std::vector<DatosInsumo>> explosions;
    Findings findings;
  };

  /// Rebuilds the sale movements of one day (`fecha`, an Access date): the
  /// movements an earlier rebuild wrote for that day ("Producto Vendido",
  /// "Producto Preparado para la Venta" and their courtesy forms, item 3 or
  /// 4, by "Sistema Brivel") are deleted, then every sales or courtesy line
  /// of the summary writes its own movement and, for a prepared item or a
  /// finished product, one per recipe line; twice is once. `hora` is the
  /// time written on each movement. Explosions are taken from `run` (and
  /// added to it). A code that is not a whole number writes nothing (noted
  /// in run.findings). A failed read passes to the caller.
  void Actuainventarios(double fecha, double hora, RebuildRun& run);

  /// What the balance correction found when it began.
  enum class AuxState { Absent, WorkTableDropped, Foreign };
  /// The balance correction's statements, from its first CREATE TABLE AUX
  /// to its last DROP. A table AUX left by an interrupted run (one of the
  /// two work shapes) is dropped first; any other table AUX stops it before
  /// anything is written (Foreign). A failing statement is reported by
  /// comando and the correction goes on.
  AuxState CorregirConsultaSaldos();

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;
};

}  // namespace mantora::inventory
