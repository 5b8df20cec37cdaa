// qt_ui.h — the Ui port on Qt widgets: message boxes, questions, input
// boxes, file dialogs, pending events and printers for the window.
//
// Dialogs are modal and parented to the main window once it exists (the
// access password prompt comes before it and has no parent). A long
// operation shows a window-modal progress dialog over the main window: its
// bar follows the steps, its label names the step, and its Cancel button
// (or Esc) asks the operation to stop after the current step; the main
// window takes no clicks meanwhile but keeps repainting.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ui.h"

class QWidget;
class QString;
class QProgressDialog;

namespace mantora::console::qt {

class QtUi : public ui::Ui {
 public:
  QtUi();
  ~QtUi() override;
  /// The window dialogs are centred on; nullptr for none.
  void set_parent(QWidget* parent) { parent_ = parent; }

  void message(const std::string& text, const std::string& title, ui::Icon icon) override;
  /// One box for all the failures of an operation: the first few in its
  /// text, every one of them in its details.
  void failures(const std::vector<std::string>& texts) override;
  bool ask_yes_no(const std::string& text, const std::string& title) override;
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override;
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override;
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override;
  void process_events() override;
  std::vector<std::string> printers() override;
  bool print_empty_line(int index) override;
  void busy(bool on) override;
  void progress(int done, int total, const std::string& label) override;
  bool cancel_requested() override;
  /// The progress dialog of the running long operation, or nullptr.
  QProgressDialog* progress_dialog() const { return progress_.get(); }

 private:
  QWidget* parent_ = nullptr;
  std::unique_ptr<QProgressDialog> progress_;
};

/// A file-dialog filter "Desc|*.a|Other|*.*" in Qt's form
/// "Desc (*.a);;Other (*.*)"; patterns joined by ',' or ';' ("*.mdb,*.accdb")
/// all apply.
QString qt_file_filter(const std::string& filter);

}  // namespace mantora::console::qt
