// window_app.cpp — the console in its window (see window_app.h).
#include "console/qt/window_app.h"

#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "console/inicio.h"
#include "console/qt/main_window.h"
#include "console/qt/qt_ui.h"

namespace mantora::console::qt {

namespace {

bool has_display() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(var);
    if (value && *value) return true;
  }
  return false;
}

// Picture mode (scripts/screenshots): nobody sits at the display, so each
// dialog that comes up is saved as a picture and answered: the password
// prompt gets MANTORA_SCREENSHOT_PASSWORD typed in, a message box is
// confirmed. The pictures go to `dir` as 0-prompt.png, 0-message-N.png.
void answer_dialogs_for_pictures(QApplication& app, const QString& dir) {
  QDir().mkpath(dir);
  auto* watch = new QTimer(&app);
  watch->setInterval(100);
  QObject::connect(watch, &QTimer::timeout, &app, [dir, messages = 0]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
      if (auto* edit = prompt->findChild<QLineEdit*>())
        edit->insert(qEnvironmentVariable("MANTORA_SCREENSHOT_PASSWORD"));
      prompt->grab().save(dir + QStringLiteral("/0-prompt.png"));
      prompt->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->grab().save(dir + QStringLiteral("/0-message-%1.png").arg(++messages));
      box->accept();
    }
  });
  watch->start();
}

}  // namespace

int run_window(int argc, char** argv, const std::string& home) {
  if (!has_display()) {
    std::cerr << "mantora: the window needs a display (DISPLAY or WAYLAND_DISPLAY is not set).\n"
                 "Without one, press a control from the command line: mantora run CONTROL ...\n"
                 "(mantora controls lists the control names).\n";
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ui::kAppTitle));
  const QString picture_dir = qEnvironmentVariable("MANTORA_SCREENSHOT_DIR");
  if (!picture_dir.isEmpty()) answer_dialogs_for_pictures(app, picture_dir);

  QtUi ui;
  StartupOptions options;
  options.home = home;
  Inicio model(ui, options);
  if (model.start() != StartResult::Started) return 1;

  MainWindow window(model);
  ui.set_parent(&window);
  window.show();
  window.raise();
  window.activateWindow();

  if (!picture_dir.isEmpty()) {
    // Once the window is up: its activation fills (run here when the
    // display gave it no activation), then one picture per page.
    QTimer::singleShot(500, &window, [&] {
      window.activate_once();
      QApplication::exit(window.save_page_pictures(picture_dir) ? 0 : 1);
    });
  }
  return app.exec();
}

}  // namespace mantora::console::qt
