// terminal_ui.cpp — the terminal Ui.
#include "console/cli/terminal_ui.h"

namespace mantora::console::cli {

namespace {

// The text with its line breaks written as "\n".
std::string one_line(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') out += "\\n";
    else out += text[i];
  }
  return out;
}

// One '*' per character (UTF-8 continuation bytes are not characters).
std::string stars(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return std::string(n, '*');
}

}  // namespace

void TerminalUi::print(const std::string& title, const std::string& text) {
  out_ << "[" << ui::title_or_app(title) << "] " << one_line(text) << std::endl;
}

void TerminalUi::message(const std::string& text, const std::string& title, ui::Icon icon) { print(title, text); }

bool TerminalUi::ask_yes_no(const std::string& text, const std::string& title) {
  bool yes = false;
  if (!answers.empty()) {
    yes = answers.front();
    answers.pop_front();
  }
  print(title, text + " -> " + (yes ? "yes" : "no"));
  return yes;
}

std::optional<std::string> TerminalUi::input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text, bool masked) {
  std::optional<std::string> answer;
  if (!inputs.empty()) {
    answer = inputs.front();
    inputs.pop_front();
  }
  std::string shown = answer ? (masked ? stars(*answer) : *answer) : "(cancelled)";
  print(title, prompt + " -> " + shown);
  return answer;
}

std::optional<std::string> TerminalUi::take_file() {
  if (files.empty()) return std::nullopt;
  std::string f = files.front();
  files.pop_front();
  return f;
}

std::optional<std::string> TerminalUi::open_file(const std::string& title, const std::string& filter) {
  auto f = take_file();
  print(title, "file -> " + f.value_or("(cancelled)"));
  return f;
}

std::optional<std::string> TerminalUi::save_file(const std::string& title, const std::string& filter) {
  auto f = take_file();
  print(title, "file -> " + f.value_or("(cancelled)"));
  return f;
}

}  // namespace mantora::console::cli
