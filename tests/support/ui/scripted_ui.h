// scripted_ui.h — the tests' Ui: answers from queues (QueuedUi) and records
// every dialog, in order, as a line and as a Shown record; a list of
// printers, some of which may fail; progress reports of long operations,
// and a cancel requested once a given number of steps is done.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/queued_ui.h"

namespace mantora::ui {

class ScriptedUi : public QueuedUi {
 public:
  std::vector<std::string> printer_names = {"Impresora 1"};
  std::set<int> failing_printers;  // indexes that fail to print
  std::vector<int> printed;        // indexes printed on, in order
  /// The Cancel of a long operation is pressed once this many steps are
  /// done (-1: never).
  int cancel_after_steps = -1;

  void process_events() override { ++events_processed; }
  std::vector<std::string> printers() override { return printer_names; }
  bool print_empty_line(int index) override;
  void busy(bool on) override;
  void progress(int done, int total, const std::string& label) override;
  bool cancel_requested() override { return cancel_after_steps >= 0 && steps_done_ >= cancel_after_steps; }

  /// Everything shown so far, one line each, in order.
  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<Shown>& shown() const { return shown_; }
  /// Progress reports, "done/total label" each; busy(true/false) as
  /// "busy on" / "busy off".
  const std::vector<std::string>& progress_lines() const { return progress_; }
  void clear() {
    lines_.clear();
    shown_.clear();
  }
  int events_processed = 0;

 protected:
  void show(const Shown& shown, const std::string& line) override;

 private:
  std::vector<std::string> lines_;
  std::vector<Shown> shown_;
  std::vector<std::string> progress_;
  int steps_done_ = 0;
};

}  // namespace mantora::ui
