// failure_report_test.cpp — the window shows the gathered statement failures
// of one operation in one box: the first few in its text, all in its details.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt_application.h"

#include "console/qt/qt_ui.h"

namespace mantora::console::qt {
namespace {

using testing::application;

TEST(QtUiFailures, ManyFailuresAreOneBoxNamingEachOfThem) {
  application();
  QtUi ui;
  std::vector<std::string> texts;
  for (int i = 1; i <= 12; ++i)
    texts.push_back("Error 3380 (Field 'Campo" + std::to_string(i) +
                    "' already exists) in procedure comando of Módulo de clase DAO_General");
  std::vector<QString> boxes, details;
  // Every box that opens is read and closed; the operation must open one.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxes.push_back(box->text());
    details.push_back(box->detailedText());
    box->accept();
  });
  closer.start(0);
  ui.failures(texts);
  closer.stop();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].startsWith("12 sentencias fallaron")) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].contains("Campo1'")) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].contains("y 4 más")) << boxes[0].toStdString();
  for (const std::string& t : texts) EXPECT_TRUE(details[0].contains(QString::fromStdString(t))) << t;
}

}  // namespace
}  // namespace mantora::console::qt
