// terminal_ui.cpp — the terminal Ui.
#include "console/cli/terminal_ui.h"

namespace mantora::console::cli {

namespace {

// The text with its line breaks written as "\n".
std::string one_line(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR directly followed by LF is dropped, so a CRLF pair becomes a single "\n": "a\r\nb"
    // gives "a\nb" with a literal backslash and n. A lone CR is also written as "\n".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') out += "\\n";
    else out += text[i];
  }
  return out;
}

// Shared between the signal handler and cancel_requested(). A volatile sig_atomic_t is the type a
// handler may write. on_interrupt sets it, and only busy(true) clears it.
volatile std::sig_atomic_t interrupted = 0;

// C linkage for the function that sigaction receives as sa_handler.
extern "C" void on_interrupt(int) { interrupted = 1; }

}  // namespace

TerminalUi::~TerminalUi() {
  // If the object dies while busy is still on, the SIGINT handling saved in previous_ is put back.
  if (handling_interrupt_) sigaction(SIGINT, &previous_, nullptr);
}

void TerminalUi::show(const Shown&, const std::string& line) { out_ << one_line(line) << std::endl; }

void TerminalUi::print(const std::string& title, const std::string& text) {
  out_ << one_line("[" + ui::title_or_app(title) + "] " + text) << std::endl;
}

void TerminalUi::busy(bool on) {
  // A second busy(true) while the handler is installed does nothing, so previous_ keeps the first
  // saved handling and is not overwritten with this object's own handler.
  if (on && !handling_interrupt_) {
    // Clears a Ctrl-C left over from an earlier operation so it cannot cancel this one.
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    // handling_interrupt_ becomes true only if sigaction succeeds. A failed install leaves nothing
    // for busy(false) or the destructor to restore.
    handling_interrupt_ = sigaction(SIGINT, &action, &previous_) == 0;
  } else if (!on && handling_interrupt_) {
    sigaction(SIGINT, &previous_, nullptr);
    handling_interrupt_ = false;
  }
}

void TerminalUi::progress(int done, int total, const std::string& label) {
  // Nothing is printed once done reaches total. Steps are shown from 1: done=2, total=10 prints
  // "paso 3 de 10".
  if (done >= total) return;
  err_ << "paso " << done + 1 << " de " << total << (label.empty() ? "" : ": " + one_line(label)) << std::endl;
}

// Stays true after a Ctrl-C, even after busy(false), until the next busy(true) resets it.
bool TerminalUi::cancel_requested() { return interrupted != 0; }

}  // namespace mantora::console::cli
