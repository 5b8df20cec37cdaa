// qt_application.h — the one QApplication of the window tests, made on first
// use on Qt's offscreen platform (no display needed).
#pragma once

#include <QApplication>

#include <cstdlib>

namespace mantora::console::qt::testing {

inline QApplication& application() {
  static int argc = 1;
  static char name[] = "qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *instance;
}

}  // namespace mantora::console::qt::testing
