// inicio.cpp — the console model: control states, start-up and how the
// technician's actions reach the handlers.
#include "console/inicio.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "console/fills.h"
#include "engine/error.h"
#include "jet/dates.h"

namespace mantora::console {

namespace {

std::tm local_now() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

bool clickable(ControlKind k) { return k == ControlKind::Button || k == ControlKind::CheckBox; }

}  // namespace

Inicio::Inicio(ui::Ui& ui, StartupOptions options)
    : recorder_(ui), ui_(recorder_), options_(std::move(options)), handlers_(handlers()) {
  if (!options_.clock) options_.clock = local_now;
  if (options_.now) clock_ = Clock(*options_.now);
  const double date = clock_.today();
  for (const ControlDef& d : control_table()) {
    ControlState s;
    s.caption = d.caption;
    s.text = d.initial_text;
    switch (d.kind) {
      case ControlKind::Button:
      case ControlKind::CheckBox:
        // A control that acts needs its handler; an inert one is there and
        // does nothing.
        s.enabled = d.inert || handlers_.count(d.name) > 0;
        break;
      case ControlKind::List:
        if (d.name == "cboMes") s.items = month_names();
        break;
      case ControlKind::DatePicker: s.date = date; break;
      case ControlKind::ProgressBar:
        s.visible = false;  // shown by the operation that uses it
        break;
      default: break;
    }
    states_.emplace(d.name, std::move(s));
  }
}

Inicio::~Inicio() = default;

StartResult Inicio::start() {
  if (!PedirClaveAcceso()) {
    closed_ = true;
    return StartResult::PasswordRefused;
  }
  const std::string folder = RutaAplicacion(options_.home);
  const std::string acceso = folder + "/acceso";
  RutaBD = LeerArchivo(acceso)[0];
  size_t cut = RutaBD.find_last_of("\\/");
  CarpetaBD = cut == std::string::npos ? "" : RutaBD.substr(0, cut + 1);
  ArchivoBD = cut == std::string::npos ? RutaBD : RutaBD.substr(cut + 1);
  dao_ = std::make_unique<data::DAO_General>(ui_.real(), [this] { return ArchivoBD; });
  ui_.attach(dao_.get());

  if (RutaBD.empty()) {
    std::error_code ec;
    bool exists = std::filesystem::is_regular_file(acceso, ec);
    ui_.message(exists ? "El archivo " + acceso + " no indica la ruta de la base de datos en su primera línea"
                       : "No se encontró el archivo acceso en " + folder,
                ui::kAppTitle, ui::Icon::Error);
    closed_ = true;
    return StartResult::NoDatabase;
  }
  try {
    dao_->AbrirConexion(RutaBD);
    // A database of the point of sale has its settings table; anything
    // else is refused before it is read or written any further.
    dao_->Query("SELECT NOMBRE FROM XX0100 WHERE 1 = 0")->close();
  } catch (const engine::EngineError& e) {
    dao_->CerrarConexion();
    ui_.message(open_failure_text(e), ui::kAppTitle, ui::Icon::Error);
    closed_ = true;
    return StartResult::NoDatabase;
  }
  if (dao_->read_only())
    ui_.message("La base de datos " + RutaBD +
                    " es de solo lectura: se puede consultar, pero las operaciones que escriben en ella fallarán",
                ui::kAppTitle, ui::Icon::Warning);
  // Every operation from now on is recorded beside the database.
  std::error_code ec;
  const std::filesystem::path database = std::filesystem::absolute(RutaBD, ec);
  if (!ec) recorder_.set_log_file((database.parent_path() / oplog::kLogFileName).string());
  dao_->observe(&recorder_);
  current_page_ = 0;
  fill_at_load(*this);
  return StartResult::Started;
}

std::string Inicio::open_failure_text(const engine::EngineError& e) const {
  switch (e.number()) {
    case engine::errc::kCannotOpenFile: return "No se encontró la base de datos " + RutaBD;
    case engine::errc::kWrongPassword:
      // Only a file opened with the database password (.accdb) can have the
      // wrong one; a plain file never mentions a password.
      if (dao_ && dao_->provider() == "Microsoft.ACE.OLEDB.12.0")
        return "La base de datos " + RutaBD +
               " no abre con la clave de las bases de datos del punto de venta: la clave no es la correcta o el "
               "archivo no es una base de datos";
      return "El archivo " + RutaBD + " no es una base de datos del punto de venta";
    case engine::errc::kNotADatabase:
    case engine::errc::kUnknownTable:  // a database without the settings table
      return "El archivo " + RutaBD + " no es una base de datos del punto de venta";
    case engine::errc::kLocked:
      return "La base de datos " + RutaBD + " está bloqueada por otro programa: intente de nuevo en unos momentos";
    case 3035: return "El disco de la base de datos " + RutaBD + " está lleno";
    case 3051: return "La base de datos " + RutaBD + " no se puede abrir: el archivo no se puede leer";
    default: return "No se pudo abrir la base de datos " + RutaBD + " (error " + std::to_string(e.number()) + ")";
  }
}

void Inicio::activate() { fill_at_activation(*this); }

const ControlState& Inicio::state(const std::string& name) const {
  auto it = states_.find(name);
  if (it == states_.end()) throw std::out_of_range("no control named " + name);
  if (recorder_.recording()) note_read(name, it->second);
  return it->second;
}

void Inicio::note_read(const std::string& name, const ControlState& s) const {
  const ControlDef* d = find_control(name);
  if (!d) return;
  std::optional<std::string> value;
  switch (d->kind) {
    case ControlKind::TextField:
    case ControlKind::List: value = s.text; break;
    case ControlKind::CheckBox: value = s.value ? "1" : "0"; break;
    case ControlKind::DatePicker: value = jet::date_text_ymd(s.date); break;
    default: return;  // captions, bars and grids are not what the technician gave
  }
  // The system key identifies the shop: its value stays out of the log.
  if (name == "TextClave") value.reset();
  recorder_.field_read(name, std::move(value));
}

ControlState& Inicio::mutable_state(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) throw std::out_of_range("no control named " + name);
  return it->second;
}

void Inicio::changed(const std::string& name) {
  if (on_change) on_change(name);
}

bool Inicio::has_handler(const std::string& name) const { return handlers_.count(name) > 0; }

void Inicio::set_handler(const std::string& name, Handler handler) {
  ControlState& s = mutable_state(name);
  handlers_[name] = std::move(handler);
  s.enabled = true;
  changed(name);
}

void Inicio::run_handler(const std::string& name) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return;
  Handler handler = it->second;  // a copy: the handler may replace the table's entry
  guarded([&] { handler(*this); });
}

bool Inicio::refused_while_running() {
  if (running_ == 0) return false;
  // A loop that let a second operation in could drop a table under itself.
  ui_.message("Hay una operación en curso: espere a que termine o cancélela", ui::kAppTitle, ui::Icon::Warning);
  return true;
}

void Inicio::run_user_handler(const std::string& name) {
  // A fixed clock is part of what the operation saw.
  std::optional<std::string> fixed;
  if (clock_.fixed()) {
    const std::string s = clock_.file_stamp();  // yyyymmdd_HHMMSS
    fixed = s.substr(0, 4) + "/" + s.substr(4, 2) + "/" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" +
            s.substr(11, 2) + ":" + s.substr(13, 2);
  }
  recorder_.begin(name, state(name).caption, std::move(fixed));
  {
    ++running_;
    struct Done {
      int& n;
      ~Done() { --n; }
    } done{running_};
    try {
      run_handler(name);
    } catch (const std::exception& e) {
      recorder_.stopped(0, e.what());
      end_record();
      throw;
    }
  }
  end_record();
}

void Inicio::end_record() {
  if (std::optional<std::string> warning = recorder_.end()) ui_.message(*warning, ui::kAppTitle, ui::Icon::Warning);
}

void Inicio::guarded(const std::function<void()>& op) {
  // Inside another guarded operation the failure goes on up: it ends the
  // whole operation and is reported once.
  if (guard_depth_ > 0) {
    op();
    return;
  }
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  };
  Depth depth(guard_depth_);
  try {
    // The operation's writes are one step: a failure of the environment
    // leaves none of them (the step's destructor rolls back before the
    // message below is shown).
    std::optional<data::DAO_General::Step> step;
    if (dao_) step.emplace(*dao_);
    op();
    if (step) step->commit();
  } catch (const data::EnvironmentFailure& e) {
    recorder_.stopped(e.number(), e.what());
    ui_.message(data::environment_failure_text(e.number()), ui::kAppTitle, ui::Icon::Error);
  } catch (const engine::EngineError& e) {
    recorder_.stopped(e.number(), e.what());
    if (e.environmental()) ui_.message(data::environment_failure_text(e.number()), ui::kAppTitle, ui::Icon::Error);
    else ui_.message("Error " + std::to_string(e.number()) + " (" + e.what() + ")", ui::kAppTitle, ui::Icon::Error);
  }
}

void Inicio::click(const std::string& name) {
  ControlState& s = mutable_state(name);
  const ControlDef* d = find_control(name);
  if (closed_ || !s.enabled || !d || !clickable(d->kind)) return;
  if (refused_while_running()) return;
  if (d->kind == ControlKind::CheckBox) {
    s.value = s.value ? 0 : 1;  // a click toggles the box, then its handler runs
    changed(name);
  }
  run_user_handler(name);
}

void Inicio::check(const std::string& name, int value) {
  ControlState& s = mutable_state(name);
  if (refused_while_running()) return;
  s.value = value;
  changed(name);
  run_user_handler(name);
}

void Inicio::set_value(const std::string& name, int value) {
  ControlState& s = mutable_state(name);
  if (s.value == value) return;
  s.value = value;
  changed(name);
  run_handler(name);
}

void Inicio::set_value_silently(const std::string& name, int value) {
  mutable_state(name).value = value;
  changed(name);
}

void Inicio::set_text(const std::string& name, const std::string& text) {
  ControlState& s = mutable_state(name);
  const ControlDef* d = find_control(name);
  std::string typed = text;
  if (d && d->numeric_keys) {
    // Each character goes through the key filter as it is typed: refused
    // keys never reach the field, Backspace removes the last character.
    typed.clear();
    for (unsigned char c : text) {
      int key = c;
      if (!SoloNumeros(key)) continue;
      if (key == 8) {
        if (!typed.empty()) typed.pop_back();
      } else {
        typed += static_cast<char>(key);
      }
    }
  }
  // The view is told when the field differs from what it holds or from
  // what was typed (a dropped key must disappear from the view too).
  if (s.text == typed && typed == text) return;
  s.text = std::move(typed);
  changed(name);
}

void Inicio::set_date(const std::string& name, double date) {
  ControlState& s = mutable_state(name);
  if (s.date == date) return;
  s.date = date;
  changed(name);
}

void Inicio::select_item(const std::string& name, int index) {
  ControlState& s = mutable_state(name);
  if (index < -1 || index >= static_cast<int>(s.items.size()))
    throw std::out_of_range(name + " has no item " + std::to_string(index));
  s.selected = index;
  s.text = index >= 0 ? s.items[index] : "";
  changed(name);
  run_handler(name);  // a list's click runs when its selection is set, by hand or from code
}

void Inicio::set_caption(const std::string& name, const std::string& caption) {
  mutable_state(name).caption = caption;
  changed(name);
}

}  // namespace mantora::console
