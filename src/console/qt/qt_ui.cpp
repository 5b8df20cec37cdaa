// qt_ui.cpp — the Ui port on Qt widgets (see qt_ui.h).
#include "console/qt/qt_ui.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStringList>

namespace mantora::console::qt {

namespace {

// Converts with QString::fromStdString, so the bytes of `s` are read as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// An Icon of None, or any value the switch does not list, leaves the switch and gets NoIcon.
QMessageBox::Icon box_icon(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Information: return QMessageBox::Information;
    case ui::Icon::Warning: return QMessageBox::Warning;
    case ui::Icon::Error: return QMessageBox::Critical;
    case ui::Icon::Question: return QMessageBox::Question;
    case ui::Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString qt_file_filter(const std::string& filter) {
  const QStringList parts = q(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
      patterns << p.trimmed();
    entries << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  // A lone description without patterns, or no filter at all: every file.
  if (entries.isEmpty()) entries << QStringLiteral("* (*)");
  return entries.join(QStringLiteral(";;"));
}

QtUi::QtUi() = default;
QtUi::~QtUi() = default;

void QtUi::message(const std::string& text, const std::string& title, ui::Icon icon) {
  QMessageBox box(box_icon(icon), q(ui::title_or_app(title)), q(text), QMessageBox::Ok, parent_);
  box.exec();
}

void QtUi::failures(const std::vector<std::string>& texts) {
  // A single failure gets a plain box with no icon instead of the counted list.
  if (texts.size() == 1) {
    message(texts.front(), "", ui::Icon::None);
    return;
  }
  // With 11 texts the box lists the first 8 and ends with "... y 3 más", while the details hold
  // all 11.
  constexpr size_t kShown = 8;  // lines in the box itself; all of them in the details
  QStringList shown, all;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i < kShown) shown << q(texts[i]);
    all << q(texts[i]);
  }
  QString text = QString::number(texts.size()) + QStringLiteral(" sentencias fallaron:\n\n") + shown.join('\n');
  if (texts.size() > kShown)
    text += QStringLiteral("\n... y ") + QString::number(texts.size() - kShown) + QStringLiteral(" más");
  QMessageBox box(QMessageBox::Warning, q(ui::kAppTitle), text, QMessageBox::Ok, parent_);
  box.setDetailedText(all.join('\n'));
  box.exec();
}

bool QtUi::ask_yes_no(const std::string& text, const std::string& title) {
  // No is the default button, so pressing Enter answers no.
  auto answer = QMessageBox::question(parent_, q(ui::title_or_app(title)), q(text), QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No);
  return answer == QMessageBox::Yes;
}

std::optional<std::string> QtUi::input_box(const std::string& prompt, const std::string& title,
                                           const std::string& default_text, bool masked) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(q(ui::title_or_app(title)));
  dialog.setLabelText(q(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(q(default_text));
  if (masked) {
    dialog.setTextEchoMode(QLineEdit::Password);
    // Every style shows a '*' for each character typed, as the prompt must.
    dialog.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  }
  // A cancelled dialog gives nullopt, which callers can tell apart from an accepted empty text "".
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (!accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtUi::open_file(const std::string& title, const std::string& filter) {
  // The dialog returns an empty path when cancelled, which becomes nullopt.
  QString path = QFileDialog::getOpenFileName(parent_, q(ui::title_or_app(title)), QString(), qt_file_filter(filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// As in open_file, an empty path from the dialog means cancelled and gives nullopt.
std::optional<std::string> QtUi::save_file(const std::string& title, const std::string& filter) {
  QString path = QFileDialog::getSaveFileName(parent_, q(ui::title_or_app(title)), QString(), qt_file_filter(filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void QtUi::process_events() { QCoreApplication::processEvents(); }

// busy(false) destroys the dialog, and busy(true) replaces any earlier one; the range starts at
// 0..1 until progress() sets the real total.
void QtUi::busy(bool on) {
  if (!on) {
    progress_.reset();
    return;
  }
  progress_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancelar"), 0, 1, parent_);
  progress_->setWindowTitle(q(ui::kAppTitle));
  progress_->setWindowModality(Qt::WindowModal);  // the window takes no other click meanwhile
  // Without these two settings, reaching the maximum would hide and reset the dialog, and with the
  // reset its cancel state would be lost before cancel_requested() reads it.
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  // A minimum duration of 0 shows the dialog at once rather than after Qt's default delay.
  progress_->setMinimumDuration(0);
  progress_->setValue(0);
}

void QtUi::progress(int done, int total, const std::string& label) {
  if (progress_) {
    // A total of 0 or less is raised to 1, so the range never becomes 0..0, which Qt shows as a
    // busy indicator.
    progress_->setMaximum(total > 0 ? total : 1);
    progress_->setLabelText(q(label));
    progress_->setValue(done);
  }
  // Runs even with no dialog, so the window still repaints during the step.
  QCoreApplication::processEvents();  // repaint, and take a Cancel or Esc
}

// Without a dialog there is nothing to cancel, so the answer is false.
bool QtUi::cancel_requested() { return progress_ && progress_->wasCanceled(); }

std::vector<std::string> QtUi::printers() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

bool QtUi::print_empty_line(int index) {
  // The printer names are read again, so `index` refers to the list as it stands now, the same
  // order printers() returns.
  const QStringList names = QPrinterInfo::availablePrinterNames();
  if (index < 0 || index >= names.size()) return false;
  QPrinter printer;
  printer.setPrinterName(names[index]);
  if (!printer.isValid()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // One empty line: the job is the line feed the point-of-sale printers see.
  painter.drawText(QPointF(0, painter.fontMetrics().height()), QString());
  // end() reports whether the job was finished and sent, which becomes the result.
  return painter.end();
}

}  // namespace mantora::console::qt
