// queued_ui.cpp — answers from queues, one line per dialog.
#include "ui/queued_ui.h"

namespace mantora::ui {

namespace {

// Removes and returns the front element, or nullopt when the queue is empty. The element is moved
// into a local before pop_front destroys its slot.
template <class T>
std::optional<T> take(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

std::string line(const std::string& title, const std::string& text) { return "[" + title + "] " + text; }

// One '*' per character (UTF-8 continuation bytes are not characters).
std::string stars(const std::string& text) {
  size_t n = 0;
  // Counts every byte whose top two bits are not 10. For example, "ñ" is two bytes and only the
  // second is a continuation byte, so it gives one '*'.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return std::string(n, '*');
}

}  // namespace

void QueuedUi::message(const std::string& text, const std::string& title, Icon icon) {
  const std::string t = title_or_app(title);
  show({"message", t, text, icon, ""}, line(t, text));
}

bool QueuedUi::ask_yes_no(const std::string& text, const std::string& title) {
  // An empty queue answers no, so a script that runs out of answers never confirms anything.
  const bool yes = take(answers).value_or(false);
  const std::string t = title_or_app(title);
  show({"question", t, text, Icon::Question, yes ? "yes" : "no"}, line(t, text + " -> " + (yes ? "yes" : "no")));
  return yes;
}

std::optional<std::string> QueuedUi::input_box(const std::string& prompt, const std::string& title,
                                               const std::string& default_text, bool masked) {
  // take gives optional<optional<string>>. An empty queue becomes nullopt through value_or, and a
  // queued nullopt also cancels, but only this one box.
  std::optional<std::string> answer = take(inputs).value_or(std::nullopt);
  const std::string t = title_or_app(title);
  // Only the line is masked. The Shown record and the return value keep the real text.
  const std::string shown = answer ? (masked ? stars(*answer) : *answer) : "(cancelled)";
  show({"input", t, prompt, Icon::None, answer.value_or("")}, line(t, prompt + " -> " + shown));
  return answer;
}

std::optional<std::string> QueuedUi::file_dialog(const char* kind, const std::string& title,
                                                 const std::string& filter) {
  std::optional<std::string> f = take(files);
  const std::string t = title_or_app(title);
  // A cancelled dialog records "" as its answer in Shown, and "(cancelled)" appears only in the
  // line.
  show({kind, t, filter, Icon::None, f.value_or("")}, line(t, "file -> " + f.value_or("(cancelled)")));
  return f;
}

std::optional<std::string> QueuedUi::open_file(const std::string& title, const std::string& filter) {
  return file_dialog("open", title, filter);
}

std::optional<std::string> QueuedUi::save_file(const std::string& title, const std::string& filter) {
  return file_dialog("save", title, filter);
}

}  // namespace mantora::ui
