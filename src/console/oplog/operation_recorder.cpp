// operation_recorder.cpp — noting an operation's dialogs and statements and
// appending its record to the log.
#include "console/oplog/operation_recorder.h"

namespace mantora::console::oplog {

namespace {

// An icon with no name here, such as Icon::None, gives "", which dialog_json leaves out.
std::string icon_name(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Information: return "information";
    case ui::Icon::Warning: return "warning";
    case ui::Icon::Error: return "error";
    case ui::Icon::Question: return "question";
    default: return "";
  }
}

}  // namespace

void OperationRecorder::begin(const std::string& control, const std::string& caption,
                              std::optional<std::string> clock) {
  // A record left open by an earlier begin without end is dropped. With no log file, current_
  // stays empty, so every other noting call does nothing.
  current_.reset();
  if (path_.empty()) return;
  current_.emplace();
  current_->time = local_time_text();
  current_->clock = std::move(clock);
  current_->control = control;
  current_->caption = caption;
  // The start is taken on the steady clock, so a change of the system time does not alter
  // duration_ms.
  started_ = std::chrono::steady_clock::now();
}

void OperationRecorder::field_read(const std::string& name, std::optional<std::string> value) {
  if (!current_) return;
  // Only the first read of a name is kept, found by a linear search.
  for (const Field& f : current_->fields)
    if (f.name == name) return;
  current_->fields.push_back(Field{name, std::move(value)});
}

void OperationRecorder::stopped(int number, const std::string& text) {
  if (current_) current_->stopped = StatementFailure{number, text};
}

void OperationRecorder::cancelled(int done, int total) {
  if (!current_) return;
  current_->cancelled = true;
  current_->steps_done = done;
  current_->steps_total = total;
}

std::optional<std::string> OperationRecorder::end() {
  if (!current_) return std::nullopt;
  // The record is moved out and current_ is cleared before writing, so the recorder is idle
  // whether or not the write succeeds.
  OperationRecord record = std::move(*current_);
  current_.reset();
  record.duration_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
  std::optional<std::string> why = append_line(path_, record);
  // Only the first failed write returns the warning; later failures and every success return
  // nullopt.
  if (!why || warned_) return std::nullopt;
  warned_ = true;
  return "No se pudo escribir el registro de operaciones " + path_ + " (" + *why +
         "). Las operaciones siguen funcionando, pero no quedan registradas.";
}

void OperationRecorder::statement_done(int32_t rows) {
  if (!current_) return;
  ++current_->statements;
  // Each statement is counted, but only a positive row count adds to rows_affected.
  if (rows > 0) current_->rows_affected += rows;
}

void OperationRecorder::statement_failed(const engine::EngineError& e) {
  if (!current_) return;
  // A failed statement counts among the statements too, besides its entry in failures.
  ++current_->statements;
  current_->failures.push_back(StatementFailure{e.number(), e.what()});
}

void OperationRecorder::note(Dialog dialog) {
  if (current_) current_->dialogs.push_back(std::move(dialog));
}

void OperationRecorder::message(const std::string& text, const std::string& title, ui::Icon icon) {
  // A message is noted before it is shown. Dialogs that return an answer are noted after the real
  // call, once the answer is known.
  note(Dialog{"message", ui::title_or_app(title), text, icon_name(icon), std::nullopt});
  real_.message(text, title, icon);
}

void OperationRecorder::failures(const std::vector<std::string>& texts) {
  // Each failure text becomes a dialog of its own, under the application's title.
  for (const std::string& text : texts) note(Dialog{"failure", ui::kAppTitle, text, "", std::nullopt});
  real_.failures(texts);
}

bool OperationRecorder::ask_yes_no(const std::string& text, const std::string& title) {
  const bool yes = real_.ask_yes_no(text, title);
  note(Dialog{"question", ui::title_or_app(title), text, "", yes ? "yes" : "no"});
  return yes;
}

std::optional<std::string> OperationRecorder::input_box(const std::string& prompt, const std::string& title,
                                                        const std::string& default_text, bool masked) {
  std::optional<std::string> answer = real_.input_box(prompt, title, default_text, masked);
  Dialog d{"input", ui::title_or_app(title), prompt, "", answer};
  if (masked) {
    // What is typed into a masked box (a password) never reaches the log.
    d.answer.reset();
    // hidden is set only when a text was given, so a cancelled masked box still logs a null
    // answer, which is read as cancelled.
    d.hidden = answer.has_value();
  }
  note(std::move(d));
  return answer;
}

std::optional<std::string> OperationRecorder::open_file(const std::string& title, const std::string& filter) {
  std::optional<std::string> path = real_.open_file(title, filter);
  // The filter is kept as the dialog's text, and the answer is none when the dialog was cancelled.
  note(Dialog{"open", ui::title_or_app(title), filter, "", path});
  return path;
}

std::optional<std::string> OperationRecorder::save_file(const std::string& title, const std::string& filter) {
  std::optional<std::string> path = real_.save_file(title, filter);
  note(Dialog{"save", ui::title_or_app(title), filter, "", path});
  return path;
}

}  // namespace mantora::console::oplog
