// terminal_ui.h — the Ui of `mantora run`: answers from queues given on the
// command line, every dialog printed on standard output as one line as it
// is shown (the lines of ui/queued_ui.h; a line break inside a text is
// printed as the two characters "\n" so that each dialog stays on one
// line). No printer is installed.
//
// Long operations report on the error stream, one line per step
// ("paso 3 de 10: label"), so that standard output keeps only the dialogs.
// While one runs, Ctrl-C (SIGINT) asks it to stop after its current step
// instead of killing the program; the previous handling comes back when it
// ends.
#pragma once

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "ui/queued_ui.h"

namespace mantora::console::cli {

class TerminalUi : public ui::QueuedUi {
 public:
  /// Dialogs go to `out`, progress to `err`.
  TerminalUi(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  ~TerminalUi() override;

  void process_events() override {}
  std::vector<std::string> printers() override { return {}; }
  bool print_empty_line(int index) override { return false; }
  void busy(bool on) override;
  void progress(int done, int total, const std::string& label) override;
  bool cancel_requested() override;

  /// Prints one line as the dialogs are printed.
  void print(const std::string& title, const std::string& text);

 protected:
  void show(const Shown& shown, const std::string& line) override;

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool handling_interrupt_ = false;
  struct sigaction previous_ {};
};

}  // namespace mantora::console::cli
