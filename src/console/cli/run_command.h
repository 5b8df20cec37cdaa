// run_command.h — the console's verbs of the command line.
//
//   mantora run [CONTROL]... [--password P] [--set NAME=VALUE]...
//               [--answer yes|no]... [--input TEXT]... [--file PATH]...
//               [--show NAME[.caption]]... [--home DIR] [--now "yyyy/mm/dd HH:MM:SS"]
//   mantora controls
//
// `run` starts the console as the window does (the access password comes
// from --password; without it the prompt is cancelled and refused), sets
// the controls named by --set as a technician would (text fields typed,
// check boxes 0/1 set without running their handlers, date pickers from
// "yyyy/mm/dd", lists by the text of an item), presses each CONTROL in
// order and prints every dialog as one line as it is shown (see
// terminal_ui.h). Then each --show prints "NAME=value": the text of a field
// or list, 0/1 for a check box, "dd/mm/yyyy" for a date picker, the caption
// of a button, frame or label, one line per row of a grid; "NAME.caption"
// prints "NAME.caption=caption". --now fixes the clock every operation reads
// at that moment for the run (the access password still follows the real
// time). Long operations report their steps on the error stream.
// Exit status: 0 when every control was pressed; 1 when the password is
// refused or start-up fails; 2 for a bad argument.
//
// `controls` prints the control table, one line per control with the
// tab-separated fields name, kind, page, frame, caption, tooltip, label,
// "inert" for a control that does nothing (empty otherwise) and the
// control's subsystem, which names its operations file (empty for frames and
// inert controls).
#pragma once

#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace mantora::console::cli {

/// `mantora run`; `args` follow the verb. `home` is the program's folder
/// given before the verb ("" = none); a --home among `args` wins. `clock`
/// is the local time the access password is checked against (default: now).
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::string& home = "", std::function<std::tm()> clock = nullptr);

/// `mantora controls`.
int controls_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// Takes "--home DIR" out of `args` and returns DIR as an absolute path;
/// "" when the option is not there.
std::string take_home_option(std::vector<std::string>& args);

/// Makes `home` the current directory (nothing for ""); false, after a line
/// on `err`, when it cannot be entered.
bool enter_home(const std::string& home, std::ostream& err);

}  // namespace mantora::console::cli
