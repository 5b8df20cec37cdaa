// scripted_ui.h — a Ui that answers from queues and records every dialog.
//
// Used by tests and by `mantora run`: questions take the queued answers in
// order and, when none is left, "no" (nothing is destroyed without an
// explicit yes); input boxes and file dialogs take theirs in order and are
// otherwise cancelled. Each dialog is recorded as one line:
//   "[title] text" for a message, "[title] text -> yes|no" for a question,
//   "[title] prompt -> answer" (or "-> (cancelled)") for an input box,
//   "[title] file -> path" (or "-> (cancelled)") for a file dialog.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace mantora::ui {

class ScriptedUi : public Ui {
 public:
  struct Shown {
    std::string kind;  // "message", "question", "input", "open", "save"
    std::string title, text;
    Icon icon = Icon::None;
    std::string answer;
  };

  std::deque<bool> answers;               // questions
  std::deque<std::string> inputs;         // input boxes
  std::deque<std::string> files;          // file dialogs
  std::vector<std::string> printer_names = {"Impresora 1"};
  std::set<int> failing_printers;         // indexes that fail to print
  std::vector<int> printed;               // indexes printed on, in order

  void message(const std::string& text, const std::string& title, Icon icon) override;
  bool ask_yes_no(const std::string& text, const std::string& title) override;
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override;
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override;
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override;
  void process_events() override { ++events_processed; }
  std::vector<std::string> printers() override { return printer_names; }
  bool print_empty_line(int index) override;

  /// Everything shown so far, one line each, in order.
  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<Shown>& shown() const { return shown_; }
  void clear() { lines_.clear(); shown_.clear(); }
  int events_processed = 0;

 private:
  std::vector<std::string> lines_;
  std::vector<Shown> shown_;
};

}  // namespace mantora::ui
