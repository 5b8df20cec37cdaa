// controls.h — the control table: the single description of the window.
//
// Every control of the console with its kind, page, frame, caption,
// tooltip, label and initial text, inert ones included, in the order a
// technician meets them on each page, and the subsystem each one belongs
// to. The Qt view builds its pages from it, `mantora controls` lists it and
// the tests check it.
#pragma once

#include <string>
#include <vector>

namespace mantora::console {

/// Label: a caption of its own on a page, not beside a field (a field's
/// label is in ControlDef::label).
enum class ControlKind { Button, CheckBox, TextField, DatePicker, List, Grid, ProgressBar, Frame, Tabs, Label };

/// The window's caption.
inline constexpr const char* kWindowCaption = "INCIO MANTORA";

const char* kind_name(ControlKind k);

/// The subsystem whose operation a control runs or feeds. A control that
/// runs an operation has it in src/console/operations/<name>.cpp; a field,
/// list, date picker, grid or progress bar has the subsystem of the
/// operation that reads or shows it. Frames, the inner tab control and
/// inert controls run and feed nothing: None.
enum class Subsystem {
  None,
  Window,      // the window itself (Cerrar)
  Settings,    // named settings, configuration reset, modules
  Files,       // compaction and copy of the database file
  Printers,    // the printer test
  Cleanup,     // clearing table groups
  Workday,     // working-day values kept in the control row
  Users,       // the built-in support user
  Ledger,      // sales summary and ledger
  Inventory,   // inventory costs, balances and movements
  Sync,        // the communications queue, uploads, branch registry
  Schema,      // schema upgrade, category panels, import, seed lists
  Accounting,  // the journal
};

/// "settings", "ledger", ... (the operations file's name); "" for None.
const char* subsystem_name(Subsystem s);

struct ControlDef {
  std::string name;  // "BtnCerrar", "cmdPucAB(4)" for an element of a control array
  ControlKind kind;
  std::string page;     // page caption; empty outside the pages (BtnCerrar)
  std::string frame;    // name of the frame (or inner tab control) holding it; empty when none
  std::string caption;  // button / check box / frame / label caption; for Tabs, its page's caption
  std::string tooltip;
  std::string label;          // caption of the label beside a field
  std::string initial_text;   // text field or list text at start
  bool inert = false;         // laid out, does nothing
  bool numeric_keys = false;  // key filter SoloNumeros (digits, comma, Backspace)
  Subsystem subsystem = Subsystem::None;
};

/// Page captions in tab order.
const std::vector<std::string>& page_captions();
/// Every control, pages in tab order, frames before the controls they hold.
const std::vector<ControlDef>& control_table();
/// The definition of a control by name, or nullptr.
const ControlDef* find_control(const std::string& name);

/// The month list's items, "Enero" ... "Diciembre".
const std::vector<std::string>& month_names();

}  // namespace mantora::console
