// long_operation.cpp — the runner of long operations (Inicio::run_steps):
// one step transaction per step, progress and cancel through the Ui, the
// busy caption on the operation's button, every other action refused.
#include <stdexcept>
#include <string>

#include "console/inicio.h"

namespace mantora::console {

namespace {

// The operation's button shows the busy caption while the operation runs,
// the Ui is busy, and other actions are refused; all of it is put back on
// every path out, failures included.
class BusyScope {
 public:
  BusyScope(Inicio& w, ui::Ui& ui, int& running, const std::string& button)
      : w_(w), ui_(ui), running_(running), button_(button), caption_(w.state(button).caption) {
    ++running_;
    ui_.busy(true);
  }
  ~BusyScope() {
    w_.set_caption(button_, caption_);
    ui_.busy(false);
    --running_;
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Inicio& w_;
  ui::Ui& ui_;
  int& running_;
  const std::string& button_;
  std::string caption_;
};

}  // namespace

bool Inicio::run_steps(const std::string& button, const std::string& busy_caption, int count,
                       const std::function<std::string(int)>& step_label, const std::function<void(int)>& step) {
  if (!dao_) throw std::logic_error("run_steps before start");
  BusyScope busy(*this, ui_, running_, button);
  // What the operation wrote before its steps is its own unit: it is
  // written before the first step begins.
  dao_->settle();
  for (int i = 0; i < count; ++i) {
    const std::string label = step_label ? step_label(i) : std::to_string(i + 1);
    set_caption(button, busy_caption.empty() ? label : busy_caption + " " + label);
    ui_.progress(i, count, label);  // the window repaints and takes the Cancel
    if (ui_.cancel_requested()) {
      recorder_.cancelled(i, count);
      ui_.message("Proceso cancelado: " + std::to_string(i) + " de " + std::to_string(count) + " pasos completados",
                  ui::kAppTitle, ui::Icon::Information);
      return false;
    }
    {
      data::DAO_General::Step transaction(*dao_);
      step(i);
      transaction.commit();
    }
    // Written for good before the next step (the step may be nested in the
    // handler's own step, which would otherwise hold it).
    dao_->settle();
  }
  ui_.progress(count, count, "");
  return true;
}

}  // namespace mantora::console
