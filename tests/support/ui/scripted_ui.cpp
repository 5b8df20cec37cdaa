// scripted_ui.cpp — the tests' scripted Ui.
#include "ui/scripted_ui.h"

namespace mantora::ui {

void ScriptedUi::show(const Shown& shown, const std::string& line) {
  lines_.push_back(line);
  shown_.push_back(shown);
}

bool ScriptedUi::print_empty_line(int index) {
  // An index outside printer_names or listed in failing_printers fails and is not recorded in
  // printed.
  if (index < 0 || index >= static_cast<int>(printer_names.size()) || failing_printers.count(index)) return false;
  printed.push_back(index);
  return true;
}

void ScriptedUi::busy(bool on) {
  progress_.push_back(on ? "busy on" : "busy off");
  // Each new long operation starts its step count from zero, so cancel_after_steps counts steps of
  // that operation only.
  if (on) steps_done_ = 0;
}

void ScriptedUi::progress(int done, int total, const std::string& label) {
  steps_done_ = done;
  progress_.push_back(std::to_string(done) + "/" + std::to_string(total) + (label.empty() ? "" : " " + label));
  // Every progress report also counts as a pass of the event loop in events_processed.
  process_events();
}

}  // namespace mantora::ui
