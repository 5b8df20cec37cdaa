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

double today() {
  std::tm t = local_now();
  return jet::date_serial(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

bool clickable(ControlKind k) { return k == ControlKind::Button || k == ControlKind::CheckBox; }

}  // namespace

Inicio::Inicio(ui::Ui& ui, StartupOptions options)
    : ui_(ui), options_(std::move(options)), handlers_(handlers()) {
  if (!options_.clock) options_.clock = local_now;
  const double date = today();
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
      case ControlKind::DatePicker:
        s.date = date;
        break;
      case ControlKind::ProgressBar:
        s.visible = false;  // shown by the operation that uses it
        break;
      default:
        break;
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
  dao_ = std::make_unique<data::DAO_General>(ui_, [this] { return ArchivoBD; });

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
  } catch (const engine::EngineError& e) {
    ui_.message("No se pudo abrir la base de datos " + RutaBD + ": " + e.what(), ui::kAppTitle, ui::Icon::Error);
    closed_ = true;
    return StartResult::NoDatabase;
  }
  current_page_ = 0;
  fill_at_load(*this);
  return StartResult::Started;
}

void Inicio::activate() { fill_at_activation(*this); }

const ControlState& Inicio::state(const std::string& name) const {
  auto it = states_.find(name);
  if (it == states_.end()) throw std::out_of_range("no control named " + name);
  return it->second;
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
  try {
    Depth depth(guard_depth_);
    op();
  } catch (const engine::EngineError& e) {
    ui_.message("Error " + std::to_string(e.number()) + " (" + e.what() + ")", ui::kAppTitle, ui::Icon::Error);
  }
}

void Inicio::click(const std::string& name) {
  ControlState& s = mutable_state(name);
  const ControlDef* d = find_control(name);
  if (closed_ || !s.enabled || !d || !clickable(d->kind)) return;
  if (d->kind == ControlKind::CheckBox) {
    s.value = s.value ? 0 : 1;  // a click toggles the box, then its handler runs
    changed(name);
  }
  run_handler(name);
}

void Inicio::check(const std::string& name, int value) {
  ControlState& s = mutable_state(name);
  s.value = value;
  changed(name);
  run_handler(name);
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
