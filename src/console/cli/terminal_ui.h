// terminal_ui.h — the Ui of `mantora run`: answers from queues given on the
// command line, every dialog printed as one line as it is shown.
//
// Lines have the forms of the scripted Ui:
//   "[title] text" for a message, "[title] text -> yes|no" for a question,
//   "[title] prompt -> answer" (masked boxes print one '*' per character,
//   a cancelled box "-> (cancelled)"), "[title] file -> path" for a file
//   dialog. A line break inside a text is printed as the two characters
//   "\n" so that each dialog stays on one line.
// Questions without a queued answer get "no"; input boxes and file dialogs
// without one are cancelled. No printer is installed.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace mantora::console::cli {

class TerminalUi : public ui::Ui {
 public:
  explicit TerminalUi(std::ostream& out) : out_(out) {}

  std::deque<bool> answers;                       // questions
  std::deque<std::optional<std::string>> inputs;  // input boxes; nullopt cancels that box
  std::deque<std::string> files;                  // file dialogs

  void message(const std::string& text, const std::string& title, ui::Icon icon) override;
  bool ask_yes_no(const std::string& text, const std::string& title) override;
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override;
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override;
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override;
  void process_events() override {}
  std::vector<std::string> printers() override { return {}; }
  bool print_empty_line(int index) override { return false; }

  /// Prints one line as the dialogs are printed.
  void print(const std::string& title, const std::string& text);

 private:
  std::ostream& out_;
  std::optional<std::string> take_file();
};

}  // namespace mantora::console::cli
