// inicio.h — the console model `Inicio`: start-up, the state of every
// control, and the handlers the controls run.
//
// The model knows no window: every dialog goes through the Ui port, and a
// view (the Qt window, or the command line) shows the control states and
// calls click()/set_text()/... as the technician acts. Each control's
// handler is a named function of src/console/operations/<subsystem>.cpp,
// registered by one row of that file's table (console/operations/
// operations.h); a control without a handler is shown disabled.
#pragma once

#include <ctime>
#include <functional>
#include <typeinfo>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/controls.h"
#include "console/oplog/operation_recorder.h"
#include "data/dao_general.h"
#include "data/settling_ui.h"
#include "engine/error.h"
#include "settings/dao_xx0100.h"
#include "ui/ui.h"

namespace mantora::console {

/// What a control shows now.
struct ControlState {
  std::string caption;
  std::string text;                // text field, list text
  int value = 0;                   // check box 0/1
  std::vector<std::string> items;  // list items
  int selected = -1;               // list selection, -1 none
  double date = 0;                 // date picker (Access day count)
  bool enabled = true;
  bool visible = true;
  int minimum = 0, maximum = 100, progress = 0;  // progress bar
  std::vector<std::string> grid_lines;           // grid: tab-separated cells per line
};

struct StartupOptions {
  std::string home;  // the program's folder ("" = the executable's folder)
  /// The clock (local time) used by the access password; tests set it.
  /// Nothing else reads it.
  std::function<std::tm()> clock;
  /// The operations' clock fixed at this moment (an Access date with its
  /// time); none: the real time.
  std::optional<double> now = std::nullopt;
};

/// Why start() stopped, when it did.
enum class StartResult { Started, PasswordRefused, NoDatabase };

class Inicio {
 public:
  Inicio(ui::Ui& ui, StartupOptions options);
  ~Inicio();

  /// Start-up: access password, `acceso`, the connection, the first page,
  /// the load fills. On failure the reason was shown through the Ui and the
  /// window is closed.
  StartResult start();
  /// The access password prompt; true when the answer was right. A wrong,
  /// empty or cancelled answer shows "La clave Incorrecta" and gives false.
  bool PedirClaveAcceso();
  /// The window became active: origin code and activation fills.
  void activate();

  // What the technician does.
  /// Presses a button or check box. While an operation runs, every click is
  /// refused with a message (see running()).
  void click(const std::string& name);
  void set_text(const std::string& name, const std::string& text);  // typed (key filter applies)
  void set_date(const std::string& name, double date);
  void select_item(const std::string& name, int index);
  /// Check box value set as a user sets it: runs its click handler.
  void check(const std::string& name, int value);
  /// Check box value set from code: runs the click handler only when the
  /// value changes (the fills rely on it).
  void set_value(const std::string& name, int value);
  /// Sets a check box without running its handler (mantora run --set).
  void set_value_silently(const std::string& name, int value);

  const ControlState& state(const std::string& name) const;
  ControlState& mutable_state(const std::string& name);
  void set_caption(const std::string& name, const std::string& caption);  // live: notifies the view
  bool has_handler(const std::string& name) const;
  bool closed() const { return closed_; }
  /// Unloads the window (BtnCerrar): the program ends with it.
  void close() { closed_ = true; }
  int current_page() const { return current_page_; }
  /// Whether a control's operation is running (a view ignores clicks then).
  bool running() const { return running_ > 0; }
  /// Whether the database could only be opened for reading: operations that
  /// write fail, and the fills write nothing back.
  bool read_only() const { return dao_ && dao_->read_only(); }

  // The clock every operation reads (clock.h); the access password does not.
  const Clock& clock() const { return clock_; }
  /// The moment (Access date with the time of day).
  double now() const { return clock_.now(); }
  /// Today's date (midnight).
  double today() const { return clock_.today(); }

  /// Runs a long operation of `count` steps (a day, an invoice, a table):
  /// step(i) for i = 0 .. count-1, each in its own DAO_General::Step, with
  /// the button `button` showing `busy_caption` and the step's label
  /// (step_label(i)) while it runs, and the Ui's progress and cancel in
  /// between (ui::Ui::busy/progress/cancel_requested). A cancel takes effect
  /// between steps: the steps done stay written, and "Proceso cancelado: N
  /// de M pasos completados" is shown. Returns true when every step ran,
  /// false after a cancel (the operation then shows no success message). An
  /// exception inside a step (a failed read, a failure of the environment)
  /// rolls that step back and goes on up to guarded(). The button's caption
  /// and the Ui's busy state are restored on every path.
  bool run_steps(const std::string& button, const std::string& busy_caption, int count,
                 const std::function<std::string(int)>& step_label, const std::function<void(int)>& step);

  /// Called after a control's state changed (the view repaints it).
  std::function<void(const std::string&)> on_change;
  /// Tells the view that a control's state was changed directly (through
  /// mutable_state).
  void changed(const std::string& name);
  /// Puts the keyboard focus on a control (a field whose value was refused).
  void focus(const std::string& name) {
    focused_ = name;
    if (on_focus) on_focus(name);
  }
  /// The control that last asked for the focus.
  const std::string& focused() const { return focused_; }
  /// Called when a handler puts the focus on a control.
  std::function<void(const std::string&)> on_focus;

  // Values held by the window.
  std::string RutaBD, CarpetaBD, ArchivoBD, CodigoOrigen;
  /// The printer settings shown in cboImpresora (rebuilt at activation).
  std::vector<settings::DatosImpresora> impresoras;
  /// The Ui every operation uses: the view's, settling the open step
  /// before each dialog (data/settling_ui.h) and noted in the operation log
  /// (console/oplog/operation_recorder.h).
  ui::Ui& ui() { return ui_; }
  data::DAO_General& dao() { return *dao_; }

  /// The table-group object of type T (constructed from the shared
  /// DAO_General and the Ui), created on first use and kept until the
  /// window closes.
  template <class T>
  T& group() {
    auto it = groups_.find(typeid(T).name());
    if (it == groups_.end())
      it = groups_.emplace(typeid(T).name(), std::shared_ptr<void>(std::make_shared<T>(*dao_, ui_))).first;
    return *static_cast<T*>(it->second.get());
  }

  /// Runs `op` as one step of DAO_General (its writes are one unit between
  /// dialogs). A read that fails inside it abandons it with a message giving
  /// the error's number and description; a failure of the environment
  /// (data/environment.h) rolls the step back and shows one message saying
  /// so. Either way nothing more of `op` runs, so no success message.
  void guarded(const std::function<void()>& op);

  using Handler = std::function<void(Inicio&)>;
  using HandlerTable = std::map<std::string, Handler>;
  /// The handler table: control name -> handler, gathered from the tables
  /// of the operations files (console/operations/registry.cpp).
  static const HandlerTable& handlers();
  /// Adds or replaces the handler of one control of this window only (the
  /// control becomes enabled); tests use it to watch what runs.
  void set_handler(const std::string& name, Handler handler);

  /// The operation log's file (beside the database; "" before start-up
  /// found the database).
  const std::string& log_file() const { return recorder_.log_file(); }

 private:
  mutable oplog::OperationRecorder recorder_;  // between ui_ and the view's Ui; state() tells it what is read
  data::SettlingUi ui_;
  StartupOptions options_;
  Clock clock_;
  int running_ = 0;  // nesting of handlers started by the technician
  std::unique_ptr<data::DAO_General> dao_;
  std::map<std::string, ControlState> states_;
  HandlerTable handlers_;  // this window's copy of handlers()
  int guard_depth_ = 0;    // nesting of guarded(): only the outermost catches
  std::map<std::string, std::shared_ptr<void>> groups_;
  bool closed_ = false;
  int current_page_ = 0;
  std::string focused_;

  void run_handler(const std::string& name);
  /// Runs the handler of a control the technician acted on, recorded in
  /// the operation log.
  void run_user_handler(const std::string& name);
  /// Ends the record of the operation and shows the log's warning, if any.
  void end_record();
  /// Tells the recorder the value of a field, list, date or check box that
  /// the running operation reads.
  void note_read(const std::string& name, const ControlState& s) const;
  /// True, after a message, when an operation is running: the technician's
  /// action is refused.
  bool refused_while_running();
  /// The start-up message for a database that did not open, or that is not
  /// the point of sale's (no settings table): what is wrong with that file.
  std::string open_failure_text(const engine::EngineError& e) const;
};

// Module functions.
/// The program's folder (no trailing separator), made the current directory.
std::string RutaAplicacion(const std::string& home_override = "");
/// Lines of a text file plus one empty entry; three empty entries when the
/// file cannot be read. UTF-8, else Windows-1252.
std::vector<std::string> LeerArchivo(const std::string& path);
/// Key filter: digits, the comma and Backspace (8) pass; others become 0.
bool SoloNumeros(int& key);

}  // namespace mantora::console
