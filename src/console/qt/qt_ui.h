// qt_ui.h — the Ui port on Qt widgets: message boxes, questions, input
// boxes, file dialogs, pending events and printers for the window.
//
// Dialogs are modal and parented to the main window once it exists (the
// access password prompt comes before it and has no parent).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/ui.h"

class QWidget;
class QString;

namespace mantora::console::qt {

class QtUi : public ui::Ui {
 public:
  /// The window dialogs are centred on; nullptr for none.
  void set_parent(QWidget* parent) { parent_ = parent; }

  void message(const std::string& text, const std::string& title, ui::Icon icon) override;
  bool ask_yes_no(const std::string& text, const std::string& title) override;
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override;
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override;
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override;
  void process_events() override;
  std::vector<std::string> printers() override;
  bool print_empty_line(int index) override;

 private:
  QWidget* parent_ = nullptr;
};

/// A file-dialog filter "Desc|*.a|Other|*.*" in Qt's form
/// "Desc (*.a);;Other (*.*)"; patterns joined by ',' or ';' ("*.mdb,*.accdb")
/// all apply.
QString qt_file_filter(const std::string& filter);

}  // namespace mantora::console::qt
