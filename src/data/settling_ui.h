// settling_ui.h — the Ui the console's operations talk to: it hands every
// call on to the real Ui, and before each dialog (message, question, input
// box, file dialog, printing) settles the open step of DAO_General, so that
// the connection never holds the write lock while the technician reads a
// box, and the boxes of failures reported inside the step come first.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::data {

class SettlingUi : public ui::Ui {
 public:
  explicit SettlingUi(ui::Ui& real) : real_(real) {}
  /// The connection whose step is settled (none until it exists).
  void attach(DAO_General* dao) { dao_ = dao; }
  ui::Ui& real() { return real_; }

  void message(const std::string& text, const std::string& title, ui::Icon icon) override {
    settle();
    real_.message(text, title, icon);
  }
  void failures(const std::vector<std::string>& texts) override {
    settle();
    real_.failures(texts);
  }
  bool ask_yes_no(const std::string& text, const std::string& title) override {
    settle();
    return real_.ask_yes_no(text, title);
  }
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override {
    settle();
    return real_.input_box(prompt, title, default_text, masked);
  }
  std::optional<std::string> open_file(const std::string& title, const std::string& filter) override {
    settle();
    return real_.open_file(title, filter);
  }
  std::optional<std::string> save_file(const std::string& title, const std::string& filter) override {
    settle();
    return real_.save_file(title, filter);
  }
  void process_events() override { real_.process_events(); }
  std::vector<std::string> printers() override { return real_.printers(); }
  bool print_empty_line(int index) override {
    settle();
    return real_.print_empty_line(index);
  }
  void busy(bool on) override { real_.busy(on); }
  void progress(int done, int total, const std::string& label) override { real_.progress(done, total, label); }
  bool cancel_requested() override { return real_.cancel_requested(); }

 private:
  ui::Ui& real_;
  DAO_General* dao_ = nullptr;

  void settle() {
    if (dao_) dao_->settle();
  }
};

}  // namespace mantora::data
