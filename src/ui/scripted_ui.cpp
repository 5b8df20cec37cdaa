// scripted_ui.cpp — the scripted Ui.
#include "ui/scripted_ui.h"

namespace mantora::ui {

void ScriptedUi::message(const std::string& text, const std::string& title, Icon icon) {
  std::string t = title_or_app(title);
  // Every dialog appends to lines_ and shown_ together, so index i of lines() and index i of
  // shown() describe the same dialog.
  lines_.push_back("[" + t + "] " + text);
  shown_.push_back({"message", t, text, icon, ""});
}

bool ScriptedUi::ask_yes_no(const std::string& text, const std::string& title) {
  // When answers is empty, the question is answered no and the line ends in "-> no".
  bool yes = false;
  if (!answers.empty()) {
    yes = answers.front();
    answers.pop_front();
  }
  std::string t = title_or_app(title);
  lines_.push_back("[" + t + "] " + text + " -> " + (yes ? "yes" : "no"));
  shown_.push_back({"question", t, text, Icon::Question, yes ? "yes" : "no"});
  return yes;
}

std::optional<std::string> ScriptedUi::input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text, bool masked) {
  // answer stays nullopt only when inputs is empty, and the line then shows "(cancelled)". Every
  // queued string is an answer, so this queue cannot cancel one box and still answer a later one.
  std::optional<std::string> answer;
  if (!inputs.empty()) {
    answer = inputs.front();
    inputs.pop_front();
  }
  std::string t = title_or_app(title);
  std::string shown = answer ? (masked ? std::string(answer->size(), '*') : *answer) : "(cancelled)";
  lines_.push_back("[" + t + "] " + prompt + " -> " + shown);
  shown_.push_back({"input", t, prompt, Icon::None, answer.value_or("")});
  return answer;
}

namespace {
// Used by open_file and save_file alike, so both kinds of dialog draw from the single files queue
// in call order.
std::optional<std::string> take(std::deque<std::string>& q) {
  if (q.empty()) return std::nullopt;
  std::string f = q.front();
  q.pop_front();
  return f;
}
}  // namespace

std::optional<std::string> ScriptedUi::open_file(const std::string& title, const std::string& filter) {
  auto f = take(files);
  // title_or_app is called once for the line and once for the record, and both calls give the same
  // title.
  lines_.push_back("[" + title_or_app(title) + "] file -> " + f.value_or("(cancelled)"));
  shown_.push_back({"open", title_or_app(title), filter, Icon::None, f.value_or("")});
  return f;
}

std::optional<std::string> ScriptedUi::save_file(const std::string& title, const std::string& filter) {
  auto f = take(files);
  lines_.push_back("[" + title_or_app(title) + "] file -> " + f.value_or("(cancelled)"));
  shown_.push_back({"save", title_or_app(title), filter, Icon::None, f.value_or("")});
  return f;
}

bool ScriptedUi::print_empty_line(int index) {
  // Refuses an index outside printer_names or one listed in failing_printers, and records nothing.
  // With the default single printer, index 1 returns false and printed stays as it was.
  if (index < 0 || index >= static_cast<int>(printer_names.size()) || failing_printers.count(index)) return false;
  // printed keeps successful indexes in call order, so printing twice on one printer lists its
  // index twice.
  printed.push_back(index);
  return true;
}

}  // namespace mantora::ui
