// console_run.cpp — a press of one operation of the table on its own copy of
// the demo.
#include "reliability/console_run.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/cli/import_access_command.h"
#include "console/controls.h"
#include "jet/dates.h"

namespace mantora::reliability {

namespace {

// A case's database and its import source are both built here; the caller passes seed 1 and seed 2
// so the two hold different data, and -1 days for a new-file case.
posdb::FixtureOptions demo_options(Demo demo, bool encrypted, uint64_t seed, int days, int invoices_per_day) {
  posdb::FixtureOptions o;
  o.shape = demo == Demo::Old ? posdb::Shape::Old : posdb::Shape::Current;
  o.accdb = encrypted;
  o.demo_days = days;
  o.seed = seed;
  o.invoices_per_day = invoices_per_day;
  // Every demo uses the same "today", so runs of one case compare row for row.
  o.today = jet::date_serial(kDemoYear, kDemoMonth, kDemoDay);
  return o;
}

// The local time the access password "0514" is right at.
std::tm password_time() {
  // tm_year 124 and tm_mon 0 give 20 January 2024 at 14:05; minutes then hours gives "0514".
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 0;
  t.tm_mday = 20;
  t.tm_hour = 14;
  t.tm_min = 5;
  return t;
}

// Sets the controls as `mantora run --set` does.
void apply_sets(console::Inicio& w, const OperationCase& c) {
  for (const auto& [name, text] : c.sets) {
    // Each name in c.sets must be a control of the table, since find_control's result is
    // dereferenced.
    switch (console::find_control(name)->kind) {
      // Only the text "1" checks the box; any other text clears it.
      case console::ControlKind::CheckBox: w.set_value_silently(name, text == "1" ? 1 : 0); break;
      // The text must parse as a date, because the parsed value is dereferenced.
      case console::ControlKind::DatePicker: w.set_date(name, *jet::parse_date(text)); break;
      case console::ControlKind::List: {
        const std::vector<std::string>& items = w.state(name).items;
        // Each item equal to the text is selected in turn; text that matches no item leaves the
        // list as it was.
        for (size_t i = 0; i < items.size(); ++i)
          if (items[i] == text) w.select_item(name, static_cast<int>(i));
        break;
      }
      default: w.set_text(name, text); break;
    }
  }
}

// The path of a genuine Access test file, or "" when it is not there.
std::string access_data_file(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(MANTORA_ACCESS_DATA) / name;
  std::error_code ec;
  // The error_code overload makes a missing or unreadable folder yield "" instead of throwing.
  return std::filesystem::is_regular_file(path, ec) ? path.string() : "";
}

// Runs a verb in-process as main() dispatches it; `args` follow the verb.
int run_verb(const std::string& verb, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // import-access is the only verb this dispatch handles; any other throws.
  if (verb == "import-access") return console::cli::import_access_command(args, out, err);
  throw std::logic_error("the reliability tests cannot run the verb " + verb + " in-process");
}

}  // namespace

console::StartupOptions startup_options(const std::string& home) {
  console::StartupOptions options{home, password_time, {}};
  options.now = *jet::parse_date(kNow);
  return options;
}

// A match is a prefix: rfind(s, 0) == 0 holds when text starts with s, so a success text followed
// by a file name still counts, and a case with no success texts never matches.
bool is_success(const OperationCase& c, const std::string& text) {
  for (const std::string& s : c.success)
    if (text.rfind(s, 0) == 0) return true;
  return false;
}

std::string missing_source(const OperationCase& c) {
  // "" when the case needs no Access file or its file is present.
  if (c.access_file.empty() || !access_data_file(c.access_file).empty()) return "";
  return c.access_file + " is not in " + MANTORA_ACCESS_DATA +
         ": the genuine Access files are not part of the repository (set MANTORA_ACCESS_DATA to their folder)";
}

Workspace::Workspace(const OperationCase& c, int demo_days, int invoices_per_day)
    : case_(c), saved_cwd_(std::filesystem::current_path()) {
  // A new file is written into the folder of an empty database.
  fixture_ = std::make_unique<posdb::Fixture>(
      demo_options(c.demo, c.encrypted, 1, c.new_file ? -1 : demo_days, invoices_per_day));
  fixture_->close();
  // A new-file case points at a file not yet written, beside the empty database in the fixture's
  // folder.
  database_ = c.new_file ? fixture_->file(c.encrypted ? "nueva.accdb" : "nueva.mdb") : fixture_->path();
  home_ = fixture_->folder();
  // `acceso` names the database the console opens from this home.
  std::ofstream(home_ + "/acceso") << database_ << "\n";
  if (c.import_source)
    source_ =
        std::make_unique<posdb::Fixture>(demo_options(Demo::Current, c.encrypted, 2, demo_days, invoices_per_day));
}

// The console may change the working directory, so it is put back here.
Workspace::~Workspace() { std::filesystem::current_path(saved_cwd_); }

std::string Workspace::source() const {
  // A genuine Access file takes precedence over the generated source.
  if (!case_.access_file.empty()) return access_data_file(case_.access_file);
  return source_ ? source_->path() : "";
}

bool Workspace::has_database() const {
  std::error_code ec;
  return std::filesystem::exists(database_, ec);
}

StepRows Workspace::steps() const {
  // A new file not yet written has no rows, rather than an error.
  if (!has_database()) return {};
  switch (case_.shape) {
    case StepShape::ByColumn: return read_steps(database_, case_.steps);
    case StepShape::TablePerStep: return read_steps(database_, {{"*", ""}});
    default: return read_steps(database_, {});
  }
}

Outcome Workspace::press(const std::function<void()>& armed, const std::function<void()>& disarmed) {
  if (!case_.command.empty()) return run_command(armed, disarmed);
  return press_case(case_, armed, disarmed);
}

Outcome Workspace::run_command(const std::function<void()>& armed, const std::function<void()>& disarmed) {
  const std::vector<std::string> args = command_arguments();
  std::ostringstream out, err;
  // armed and disarmed bracket only the verb itself.
  if (armed) armed();
  const int status = run_verb(args.front(), {args.begin() + 1, args.end()}, out, err);
  if (disarmed) disarmed();
  Outcome o;
  o.started = true;
  o.lines = out.str() + err.str();
  std::istringstream printed(out.str());
  // Success is looked for on standard output alone, one line at a time.
  for (std::string line; std::getline(printed, line);)
    if (is_success(case_, line)) o.success_shown = true;
  // A failure is reported by the exit status and a reason on the error stream.
  o.failure_shown = status != 0 && err.str().find("mantora: ") != std::string::npos;
  return o;
}

// The other row runs without armed or disarmed callbacks and uses this workspace's source, if any.
Outcome Workspace::press(const OperationCase& other) { return press_case(other, {}, {}); }

Outcome Workspace::press_case(const OperationCase& c, const std::function<void()>& armed,
                              const std::function<void()>& disarmed) {
  ui::ScriptedUi ui;
  // "0514" answers the start-up password prompt; the case's own inputs follow it.
  ui.inputs.push_back("0514");
  for (const std::string& input : c.inputs) ui.inputs.push_back(input);
  for (bool answer : c.answers) ui.answers.push_back(answer);
  // The source path is queued as the answer to a file pick.
  if (source_) ui.files.push_back(source_->path());
  Outcome out;
  {
    console::Inicio w(ui, startup_options(home_));
    out.started = w.start() == console::StartResult::Started;
    if (out.started) {
      w.activate();
      apply_sets(w, c);
      if (armed) armed();
      w.click(c.control);
      if (disarmed) disarmed();
    }
  }
  std::filesystem::current_path(saved_cwd_);
  out.shown = ui.shown();
  for (const std::string& l : ui.lines()) out.lines += l + "\n";
  for (const auto& s : out.shown) {
    if (s.kind != "message") continue;
    if (is_success(c, s.text)) out.success_shown = true;
    // Only message boxes are judged: an error or warning icon counts as a failure reported.
    if (s.icon == ui::Icon::Error || s.icon == ui::Icon::Warning) out.failure_shown = true;
  }
  return out;
}

Outcome Workspace::start_only() {
  // The outcome reports a start, so callers treat command rows like the others.
  if (!case_.command.empty()) {  // a command has no start-up of the console
    Outcome out;
    out.started = true;
    return out;
  }
  ui::ScriptedUi ui;
  ui.inputs.push_back("0514");
  Outcome out;
  {
    console::Inicio w(ui, startup_options(home_));
    out.started = w.start() == console::StartResult::Started;
    if (out.started) w.activate();
  }
  std::filesystem::current_path(saved_cwd_);
  for (const std::string& l : ui.lines()) out.lines += l + "\n";
  return out;
}

std::vector<std::string> Workspace::command_arguments() const {
  std::vector<std::string> args = case_.command;
  for (std::string& a : args) {
    // A placeholder becomes the source (possibly "") or the database path.
    if (a == kSourceArgument) a = source();
    if (a == kDatabaseArgument) a = database_;
  }
  return args;
}

std::vector<std::string> Workspace::run_arguments(const std::string& access_password) const {
  if (!case_.command.empty()) return command_arguments();
  // These arguments mirror press_case: the same controls set, answers, inputs and file, passed as
  // `mantora run` options.
  std::vector<std::string> args = {"run", case_.control, "--home", home_, "--now", kNow, "--password", access_password};
  for (const auto& [name, value] : case_.sets) args.insert(args.end(), {"--set", name + "=" + value});
  for (bool answer : case_.answers) args.insert(args.end(), {"--answer", answer ? "yes" : "no"});
  for (const std::string& input : case_.inputs) args.insert(args.end(), {"--input", input});
  if (source_) args.insert(args.end(), {"--file", source_->path()});
  return args;
}

}  // namespace mantora::reliability
