// main_window.h — the window "INCIO MANTORA": a thin Qt view over the
// console model `Inicio`.
//
// Built from the control table: six tabbed pages (opening on the model's
// current page), frames as group boxes, fields with their labels, BtnCerrar
// under the pages. Each widget's objectName is its control's name. Every
// change the technician makes goes to the model (click, check, set_text,
// set_date, select_item); the model's on_change(name) repaints that widget
// from state(name). When the model says closed() the window closes. The
// first time the window becomes active it runs the model's activation
// fills; returning from one of its own dialogs is not an activation (the
// window is the program's only one).
//
// The model must outlive the window; the window takes over on_change while
// it exists.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QWidget>

class QBoxLayout;
class QTabWidget;

namespace mantora::console {
class Inicio;
struct ControlDef;
}  // namespace mantora::console

namespace mantora::console::qt {

class MainWindow : public QWidget {
 public:
  explicit MainWindow(Inicio& model, QWidget* parent = nullptr);
  ~MainWindow() override;

  /// The widget of a control by name, or nullptr.
  QWidget* control(const std::string& name) const;
  /// The six pages.
  QTabWidget* pages() const { return pages_; }
  /// Shows `name` as the model has it now.
  void refresh(const std::string& name);
  /// Whether the activation fills have run.
  bool activated() const { return activated_; }
  /// Runs the activation fills unless they already ran.
  void activate_once();

  /// Saves a picture of the window with each page in front, as
  /// DIR/1-<page>.png ... DIR/6-<page>.png; false when one could not be written.
  bool save_page_pictures(const QString& dir);

 protected:
  bool event(QEvent* e) override;

 private:
  QWidget* build_control(const ControlDef& def, QWidget* parent);
  QWidget* build_box(const ControlDef& def, QWidget* parent);
  void build_section(QBoxLayout* into, const std::vector<std::string>& names, int columns, QWidget* parent);
  QWidget* build_page(const std::string& page);
  void run(const std::function<void()>& action);
  void refresh_all();

  Inicio& model_;
  QTabWidget* pages_ = nullptr;
  std::map<std::string, QWidget*> widgets_;
  bool activated_ = false;
};

}  // namespace mantora::console::qt
