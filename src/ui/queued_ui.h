// queued_ui.h — a Ui that answers from queues and shows each dialog as one
// line; the terminal's Ui (`mantora run`) and the tests' scripted Ui are
// two of its kind.
//
// Questions take the queued answers in order and, when none is left, "no"
// (nothing is destroyed without an explicit yes); input boxes and file
// dialogs take theirs in order and are otherwise cancelled (a queued
// nullopt cancels that one box). Each dialog is one line:
//   "[title] text" for a message, "[title] text -> yes|no" for a question,
//   "[title] prompt -> answer" for an input box (a masked one shows one '*'
//   per character, a cancelled one "-> (cancelled)"),
//   "[title] file -> path" (or "-> (cancelled)") for a file dialog.
// An empty title is shown as the application's (kAppTitle).
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ui/ui.h"

namespace mantora::ui {

class QueuedUi : public Ui {
 public:
  /// One dialog as it was shown.
  struct Shown {
    std::string kind;  // "message", "question", "input", "open", "save"
    std::string title, text;
    Icon icon = Icon::None;
    std::string answer;
  };

  std::deque<bool> answers;                       // questions
  std::deque<std::optional<std::string>> inputs;  // input boxes
  std::deque<std::string> files;                  // file dialogs

  void message(const std::string& text, const std::string& title, Icon icon) override;
  bool ask_yes_no(const std::string& text, const std::string& title) override;
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override;
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override;
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override;

 protected:
  /// Called once per dialog, with its line.
  virtual void show(const Shown& shown, const std::string& line) = 0;

 private:
  std::optional<std::string> file_dialog(const char* kind, const std::string& title, const std::string& filter);
};

}  // namespace mantora::ui
