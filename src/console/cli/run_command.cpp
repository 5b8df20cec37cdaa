// run_command.cpp — `mantora run` and `mantora controls`.
#include "console/cli/run_command.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "console/cli/terminal_ui.h"
#include "console/clock.h"
#include "console/controls.h"
#include "console/inicio.h"
#include "jet/dates.h"

namespace mantora::console::cli {

namespace {

constexpr const char* kRunUsage =
    "usage: mantora run [CONTROL]... [--password P] [--set NAME=VALUE]... [--answer yes|no]...\n"
    "                   [--input TEXT]... [--file PATH]... [--show NAME[.caption]]... [--home DIR]\n"
    "                   [--now \"yyyy/mm/dd HH:MM:SS\"]\n";

// Collected by parse; run_command then hands answers, inputs and files to TerminalUi as queues,
// each taken in command-line order.
struct RunOptions {
  std::vector<std::string> controls;
  std::optional<std::string> password;
  std::vector<std::pair<std::string, std::string>> sets;
  std::deque<bool> answers;
  // Optional so that the password slot put ahead of these can be empty, which cancels that prompt.
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::string> files;
  std::vector<std::string> shows;
  std::string home;
  std::optional<double> now;
};

// Thrown for a command line that cannot run; the text says why.
struct BadArgument {
  std::string why;
};

// Throws BadArgument for a name not in the control table, so a misspelt control stops the run
// before start-up.
const ControlDef& known_control(const std::string& name) {
  const ControlDef* d = find_control(name);
  if (!d) throw BadArgument{"unknown control '" + name + "'"};
  return *d;
}

// Truncation drops any time of day and keeps the whole day number; parse calls this only to reject
// a bad date, and run_command calls it again to set the picker.
double read_date(const std::string& name, const std::string& text) {
  std::optional<double> date = jet::parse_date(text);
  if (!date) throw BadArgument{name + ": '" + text + "' is not a date (yyyy/mm/dd)"};
  return std::trunc(*date);
}

// Reads the command line and checks every name and value it can before
// anything starts.
RunOptions parse(const std::vector<std::string>& args, const std::string& home) {
  RunOptions o;
  o.home = home;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Consumes the next argument by advancing i, so the loop skips it; an option at the end of the
    // line throws instead.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw BadArgument{a + " needs a value"};
      return args[++i];
    };
    if (a == "--password") {
      o.password = value();
    } else if (a == "--set") {
      const std::string& v = value();
      size_t eq = v.find('=');
      if (eq == std::string::npos) throw BadArgument{"--set " + v + ": expected NAME=VALUE"};
      std::string name = v.substr(0, eq), text = v.substr(eq + 1);
      const ControlDef& d = known_control(name);
      // Only fields, lists, check boxes and date pickers take a value; a list's item text is
      // matched later, against the started window.
      switch (d.kind) {
        case ControlKind::TextField:
        case ControlKind::List: break;
        case ControlKind::CheckBox:
          if (text != "0" && text != "1") throw BadArgument{name + ": a check box takes 0 or 1"};
          break;
        case ControlKind::DatePicker: read_date(name, text); break;
        default: throw BadArgument{name + " is a " + kind_name(d.kind) + ": it has no value to set"};
      }
      o.sets.emplace_back(std::move(name), std::move(text));
    } else if (a == "--answer") {
      const std::string& v = value();
      if (v != "yes" && v != "no") throw BadArgument{"--answer takes yes or no"};
      o.answers.push_back(v == "yes");
    } else if (a == "--input") {
      o.inputs.push_back(value());
    } else if (a == "--file") {
      o.files.push_back(value());
    } else if (a == "--show") {
      std::string v = value();
      // Strips ".caption" only from a longer name, so "A.caption" checks control A while a bare
      // ".caption" is checked as a name itself; the unstripped text is kept for show.
      std::string name = v.size() > 8 && v.ends_with(".caption") ? v.substr(0, v.size() - 8) : v;
      known_control(name);
      o.shows.push_back(v);
    } else if (a == "--now") {
      const std::string& v = value();
      o.now = Clock::parse(v);
      if (!o.now) throw BadArgument{"--now '" + v + "': expected a valid moment \"yyyy/mm/dd HH:MM:SS\""};
    } else if (a == "--home") {
      // Replaces the folder given before the verb, normalised as take_home_option does; main does
      // not enter it for run, so it only reaches the window's start-up options.
      o.home = std::filesystem::absolute(value()).lexically_normal().string();
    } else if (a.rfind("--", 0) == 0) {
      throw BadArgument{"unknown option " + a};
    } else {
      // Any other argument is a control to press, limited to buttons and check boxes.
      const ControlDef& d = known_control(a);
      if (d.kind != ControlKind::Button && d.kind != ControlKind::CheckBox)
        throw BadArgument{a + " is a " + kind_name(d.kind) + ", not a button or check box"};
      o.controls.push_back(a);
    }
  }
  return o;
}

std::string day_text(double date) {
  jet::DateParts p = jet::date_parts(date);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", p.day, p.month, p.year);
  return text;
}

void show(const Inicio& w, const std::string& what, std::ostream& out) {
  if (what.size() > 8 && what.ends_with(".caption")) {
    out << what << "=" << w.state(what.substr(0, what.size() - 8)).caption << "\n";
    return;
  }
  const ControlState& s = w.state(what);
  // The dereference relies on parse having checked every --show name with known_control.
  switch (find_control(what)->kind) {
    case ControlKind::TextField:
    case ControlKind::List: out << what << "=" << s.text << "\n"; break;
    case ControlKind::CheckBox: out << what << "=" << s.value << "\n"; break;
    case ControlKind::DatePicker: out << what << "=" << day_text(s.date) << "\n"; break;
    case ControlKind::ProgressBar: out << what << "=" << s.progress << "\n"; break;
    case ControlKind::Grid:
      // An empty grid still prints one "NAME=" line, so each --show yields output.
      if (s.grid_lines.empty()) out << what << "=\n";
      for (const std::string& line : s.grid_lines) out << what << "=" << line << "\n";
      break;
    default: out << what << "=" << s.caption << "\n"; break;
  }
}

}  // namespace

std::string take_home_option(std::vector<std::string>& args) {
  // Stopping before the last element leaves a trailing "--home" without a value in args for the
  // verb to reject; only the first pair is removed.
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != "--home") continue;
    std::string home = std::filesystem::absolute(args[i + 1]).lexically_normal().string();
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return home;
  }
  return "";
}

bool enter_home(const std::string& home, std::ostream& err) {
  if (home.empty()) return true;
  if (::chdir(home.c_str()) == 0) return true;
  err << "mantora: cannot enter the folder " << home << "\n";
  return false;
}

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const std::string& home,
                std::function<std::tm()> clock) {
  RunOptions o;
  try {
    o = parse(args, home);
  } catch (const BadArgument& bad) {
    err << "mantora run: " << bad.why << "\n" << kRunUsage;
    return 2;
  }

  TerminalUi ui(out, err);
  // The password goes first because the access prompt is the first input start-up asks for; an
  // empty optional cancels that prompt.
  ui.inputs.push_back(o.password);  // the access password prompt comes first; none given cancels it
  for (auto& input : o.inputs) ui.inputs.push_back(std::move(input));
  ui.answers = std::move(o.answers);
  ui.files = std::move(o.files);

  Inicio window(ui, StartupOptions{o.home, std::move(clock), o.now});
  // Any result other than Started, such as a refused password, ends with status 1 before any --set
  // is applied.
  if (window.start() != StartResult::Started) return 1;
  window.activate();

  // Values are applied after activate, in command-line order; a later --set of the same control
  // overwrites an earlier one.
  for (const auto& [name, text] : o.sets) {
    switch (find_control(name)->kind) {
      case ControlKind::CheckBox: window.set_value_silently(name, text == "1" ? 1 : 0); break;
      case ControlKind::DatePicker: window.set_date(name, read_date(name, text)); break;
      case ControlKind::List: {
        const std::vector<std::string>& items = window.state(name).items;
        int index = -1;
        // The first item whose text equals the value wins; with no match the run stops with status
        // 2 even though the window has already started.
        for (size_t i = 0; i < items.size() && index < 0; ++i)
          if (items[i] == text) index = static_cast<int>(i);
        if (index < 0) {
          err << "mantora run: " << name << " has no item '" << text << "'\n";
          return 2;
        }
        window.select_item(name, index);
        break;
      }
      default: window.set_text(name, text); break;
    }
  }

  for (const std::string& name : o.controls) {
    // Checked before each press, so controls after one that closes the window are skipped and the
    // status is still 0.
    if (window.closed()) break;  // closing the window ends the program
    window.click(name);
  }

  // Shown only after every press, so the values are those the pressed controls left behind.
  for (const std::string& what : o.shows) show(window, what, out);
  return 0;
}

int controls_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) {
    err << "usage: mantora controls\n";
    return 2;
  }
  // The inert column is empty for active controls, keeping nine tab-separated fields on every
  // line.
  for (const ControlDef& d : control_table()) {
    out << d.name << '\t' << kind_name(d.kind) << '\t' << d.page << '\t' << d.frame << '\t' << d.caption << '\t'
        << d.tooltip << '\t' << d.label << '\t' << (d.inert ? "inert" : "") << '\t' << subsystem_name(d.subsystem)
        << "\n";
  }
  return 0;
}

}  // namespace mantora::console::cli
