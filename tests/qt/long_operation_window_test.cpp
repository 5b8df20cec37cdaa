// long_operation_window_test.cpp — a long operation in the window: the Qt
// Ui's progress dialog (bar, step label, Cancel and Esc) and a window that
// shows the step on the button and takes no other action meanwhile.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstdlib>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "qt_application.h"

#include "console/inicio.h"
#include "console/qt/main_window.h"
#include "console/qt/qt_ui.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::console::qt {
namespace {

using testing::application;

// One Ui goes through two busy periods, cancelled first by the button and then by Esc, so the
// second pass also shows that ending the first left no cancel behind.
TEST(QtUiProgress, BarLabelAndCancelByButtonOrEsc) {
  application();
  QWidget parent;
  parent.show();
  QtUi ui;
  ui.set_parent(&parent);
  // No dialog exists until busy(true) makes one.
  EXPECT_EQ(ui.progress_dialog(), nullptr);
  for (bool by_escape : {false, true}) {
    SCOPED_TRACE(by_escape);
    ui.busy(true);
    QProgressDialog* dialog = ui.progress_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);  // the window takes no other click
    // progress(1, 3, label) sets the bar's maximum to 3, its value to 1 and the label text, as the
    // three checks below read.
    ui.progress(1, 3, "día 2");
    EXPECT_EQ(dialog->maximum(), 3);
    EXPECT_EQ(dialog->value(), 1);
    EXPECT_EQ(dialog->labelText(), "día 2");
    EXPECT_FALSE(ui.cancel_requested());
    if (by_escape) {
      QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
      auto* cancel = dialog->findChild<QPushButton*>();
      ASSERT_NE(cancel, nullptr);
      EXPECT_EQ(cancel->text(), "Cancelar");
      QTest::mouseClick(cancel, Qt::LeftButton);
    }
    // The cancel is still reported after a further progress call, so it is not lost when the next
    // step starts.
    ui.progress(2, 3, "día 3");
    EXPECT_TRUE(ui.cancel_requested());
    // Ending busy removes the dialog and clears the cancel, which lets the loop's second pass
    // start fresh.
    ui.busy(false);
    EXPECT_EQ(ui.progress_dialog(), nullptr);
    EXPECT_FALSE(ui.cancel_requested());
  }
}

// The model is started with the same fixture, password and clock as WindowTest, so the handlers
// set below run inside a window that is already open.
TEST(WindowLongOperation, TheButtonShowsTheStepAndOtherClicksAreDropped) {
  application();
  posdb::Fixture fixture;
  fixture.close();
  std::ofstream(fixture.file("acceso")) << fixture.path() << "\n";
  ui::ScriptedUi ui;
  // The password "2510" is the clock's 10:25 written as minutes then hours.
  ui.inputs.push_back("2510");
  StartupOptions options;
  options.home = fixture.folder();
  options.clock = [] {
    // tm_year counts from 1900 and tm_mon from 0, so this is 17 May 2024 at 10:25.
    std::tm t{};
    t.tm_year = 124, t.tm_mon = 4, t.tm_mday = 17, t.tm_hour = 10, t.tm_min = 25;
    return t;
  };
  Inicio model(ui, options);
  ASSERT_EQ(model.start(), StartResult::Started);
  MainWindow window(model);
  window.show();
  auto* button = window.findChild<QPushButton*>("Command11");
  auto* other = window.findChild<QPushButton*>("Command17");
  ASSERT_TRUE(button && other);
  const QString caption = button->text();

  bool other_ran = false;
  model.set_handler("Command17", [&](Inicio&) { other_ran = true; });
  std::vector<QString> shown;
  model.set_handler("Command11", [&](Inicio& m) {
    // Two steps, each named by its index plus one, so the button should read "Procesando... día 1"
    // during step 0 and "Procesando... día 2" during step 1.
    m.run_steps(
        "Command11", "Procesando...", 2, [](int i) { return "día " + std::to_string(i + 1); },
        [&](int) {
          shown.push_back(button->text());
          QTest::mouseClick(other, Qt::LeftButton);  // the technician presses another button meanwhile
        });
  });
  // The click runs the whole operation before returning, so every check below sees the finished
  // run.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(shown, (std::vector<QString>{"Procesando... día 1", "Procesando... día 2"}));
  EXPECT_FALSE(other_ran);
  EXPECT_TRUE(ui.lines().size() == 1u);  // the password prompt only: a dropped click shows nothing
  // Once the steps end, the button's own caption comes back.
  EXPECT_EQ(button->text(), caption);
  // After the run, a click on the other button reaches its handler again.
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_TRUE(other_ran);
}

}  // namespace
}  // namespace mantora::console::qt
