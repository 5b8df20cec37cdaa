// ui.h — the Ui port: every message box, question, input box, file dialog,
// printer, progress report and pause for pending window messages goes
// through it.
//
// Three implementations: the Qt window's (console/qt), the terminal's for
// `mantora run` (console/cli) and a scripted one for tests
// (tests/support/ui/scripted_ui.h); the last two share their answer queues
// and line format (QueuedUi).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mantora::ui {

/// The application's own title: message boxes without a title of their own
/// and the access password prompt carry it.
inline constexpr const char* kAppTitle = "Mantora";

enum class Icon { None, Information, Warning, Error, Question };

class Ui {
 public:
  virtual ~Ui() = default;

  /// A message box with an OK button. An empty title means kAppTitle.
  virtual void message(const std::string& text, const std::string& title, Icon icon) = 0;
  /// The statement failures of one operation, gathered (DAO_General::
  /// FailureReport), each the text comando gives a failure. By default one
  /// message box each, as comando shows them; the window shows them in one.
  virtual void failures(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) message(text, "", Icon::None);
  }
  /// A yes/no question; true for yes.
  virtual bool ask_yes_no(const std::string& text, const std::string& title) = 0;
  /// An input box; nullopt when cancelled. `masked` shows '*' for each
  /// character typed.
  virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                               const std::string& default_text, bool masked) = 0;
  /// File dialogs; `filter` in the form "Description|*.ext|Other|*.*".
  /// nullopt when cancelled.
  virtual std::optional<std::string> open_file(const std::string& title, const std::string& filter) = 0;
  virtual std::optional<std::string> save_file(const std::string& title, const std::string& filter) = 0;
  /// Lets the window process pending messages (repaint a caption).
  virtual void process_events() = 0;

  // Long operations (console/long_operation.h).
  /// A long operation starts (true) or ends (false, on every path). The
  /// window shows its progress bar and a way to cancel meanwhile.
  virtual void busy(bool on) {}
  /// Step `done` of `total` is finished (0 before the first); `label` names
  /// the step about to run, or the one just finished when done == total.
  /// Lets the window process pending messages.
  virtual void progress(int done, int total, const std::string& label) { process_events(); }
  /// Whether the technician asked to cancel the running long operation
  /// (Cancel or Esc in the window, Ctrl-C on the terminal). Read between
  /// steps; busy(true) clears an earlier request.
  virtual bool cancel_requested() { return false; }

  // Printers.
  /// Device names of the installed printers, in the platform's order.
  virtual std::vector<std::string> printers() = 0;
  /// Prints one empty line on the printer at `index` and ends the job;
  /// false when it could not print.
  virtual bool print_empty_line(int index) = 0;
};

/// The title to show for a message: kAppTitle when `title` is empty.
inline std::string title_or_app(const std::string& title) { return title.empty() ? kAppTitle : title; }

}  // namespace mantora::ui
