// operation_recorder.h — OperationRecorder: the Ui between the console and
// the view's Ui that writes the operation log. It hands every call on to
// the view's Ui unchanged; while an operation is being recorded it also
// notes each dialog with the answer given, the values of the window the
// operation reads (told by Inicio), and, told by DAO_General, each
// statement comando ran (rows changed or the failure). end() appends the
// record to the log file beside the database.
//
// Outside an operation (the access password prompt, start-up messages)
// nothing is noted, and the text typed into a masked input box is never
// noted at all. A log that cannot be written never stops an operation: end()
// gives the warning to show the first time only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "console/oplog/operation_log.h"
#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::console::oplog {

class OperationRecorder : public ui::Ui, public data::StatementObserver {
 public:
  explicit OperationRecorder(ui::Ui& real) : real_(real) {}

  /// Where the records go; "" (the default) records nothing.
  void set_log_file(std::string path) { path_ = std::move(path); }
  const std::string& log_file() const { return path_; }

  /// Starts recording the operation of `control` (showing `caption`);
  /// `clock` is the operations' fixed moment, when fixed. Nothing happens
  /// without a log file.
  void begin(const std::string& control, const std::string& caption, std::optional<std::string> clock);
  bool recording() const { return current_.has_value(); }
  /// The recorded operation read the field `name` holding `value` (none:
  /// a value never written to the log); only the first read is kept.
  void field_read(const std::string& name, std::optional<std::string> value);
  /// The error that ended the recorded operation.
  void stopped(int number, const std::string& text);
  /// The recorded long operation was cancelled after `done` of `total` steps.
  void cancelled(int done, int total);
  /// Ends the record and appends it to the log. Returns the warning to show
  /// when the line could not be written, the first time only.
  std::optional<std::string> end();

  // data::StatementObserver
  void statement_done(int32_t rows) override;
  void statement_failed(const engine::EngineError& e) override;

  // ui::Ui: handed on to the view's Ui.
  void message(const std::string& text, const std::string& title, ui::Icon icon) override;
  void failures(const std::vector<std::string>& texts) override;
  bool ask_yes_no(const std::string& text, const std::string& title) override;
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override;
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override;
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override;
  void process_events() override { real_.process_events(); }
  void busy(bool on) override { real_.busy(on); }
  void progress(int done, int total, const std::string& label) override { real_.progress(done, total, label); }
  bool cancel_requested() override { return real_.cancel_requested(); }
  std::vector<std::string> printers() override { return real_.printers(); }
  bool print_empty_line(int index) override { return real_.print_empty_line(index); }

 private:
  ui::Ui& real_;
  std::string path_;
  std::optional<OperationRecord> current_;
  std::chrono::steady_clock::time_point started_;
  bool warned_ = false;

  void note(Dialog dialog);
};

}  // namespace mantora::console::oplog
