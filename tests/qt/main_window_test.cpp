// main_window_test.cpp — the window "INCIO MANTORA" over a started model,
// on Qt's offscreen platform: every control of the table is a widget on
// its page with its texts, the technician's actions reach the model, the
// model's changes show at once, "Cerrar" closes; and the Qt Ui's dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdlib>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "console/controls.h"
#include "console/inicio.h"
#include "console/qt/main_window.h"
#include "console/qt/qt_ui.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"
#include "qt_application.h"

namespace mantora::console::qt {
namespace {

QApplication& app() { return testing::application(); }

// A model started on an empty point-of-sale database, at 10:25 by its clock.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    fixture_ = std::make_unique<posdb::Fixture>();
    fixture_->close();
    std::ofstream(fixture_->file("acceso")) << fixture_->path() << "\n";
    ui_.inputs.push_back("2510");  // the access password at 10:25
    StartupOptions options;
    options.home = fixture_->folder();
    options.clock = [] {
      std::tm t{};
      t.tm_year = 124, t.tm_mon = 4, t.tm_mday = 17, t.tm_hour = 10, t.tm_min = 25;
      return t;
    };
    model_ = std::make_unique<Inicio>(ui_, options);
    ASSERT_EQ(model_->start(), StartResult::Started) << (ui_.lines().empty() ? "" : ui_.lines().back());
    window_ = std::make_unique<MainWindow>(*model_);
  }

  template <class W>
  W* widget(const std::string& name) {
    W* w = window_->findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::unique_ptr<posdb::Fixture> fixture_;
  ui::ScriptedUi ui_;
  std::unique_ptr<Inicio> model_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(WindowTest, EveryControlOfTheTableIsOnItsPageWithItsTexts) {
  EXPECT_EQ(window_->windowTitle(), "INCIO MANTORA");
  QTabWidget* pages = window_->pages();
  const auto& captions = page_captions();
  ASSERT_EQ(pages->count(), static_cast<int>(captions.size()));
  for (size_t i = 0; i < captions.size(); ++i)
    EXPECT_EQ(pages->tabText(static_cast<int>(i)).toStdString(), captions[i]);
  EXPECT_EQ(pages->currentIndex(), 0);  // "Opciones Generales"

  const QList<QLabel*> labels = window_->findChildren<QLabel*>();
  for (const ControlDef& def : control_table()) {
    SCOPED_TRACE(def.name);
    QWidget* w = window_->findChild<QWidget*>(QString::fromStdString(def.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(window_->control(def.name), w);
    if (def.page.empty()) {
      EXPECT_FALSE(pages->isAncestorOf(w));
    } else {
      auto page = std::find(captions.begin(), captions.end(), def.page);
      ASSERT_NE(page, captions.end());
      EXPECT_TRUE(pages->widget(static_cast<int>(page - captions.begin()))->isAncestorOf(w));
    }
    if (!def.frame.empty()) {
      EXPECT_TRUE(window_->control(def.frame)->isAncestorOf(w));
    }
    EXPECT_EQ(w->toolTip().toStdString(), def.tooltip);
    EXPECT_EQ(w->isEnabled(), model_->state(def.name).enabled);

    switch (def.kind) {
      case ControlKind::Button: EXPECT_EQ(static_cast<QPushButton*>(w)->text().toStdString(), def.caption); break;
      case ControlKind::CheckBox: EXPECT_EQ(static_cast<QCheckBox*>(w)->text().toStdString(), def.caption); break;
      case ControlKind::Frame: EXPECT_EQ(static_cast<QGroupBox*>(w)->title().toStdString(), def.caption); break;
      case ControlKind::Tabs: EXPECT_EQ(static_cast<QTabWidget*>(w)->tabText(0).toStdString(), def.caption); break;
      case ControlKind::Label: EXPECT_EQ(static_cast<QLabel*>(w)->text().toStdString(), def.caption); break;
      case ControlKind::TextField: EXPECT_EQ(static_cast<QLineEdit*>(w)->text().toStdString(), def.initial_text); break;
      default: break;
    }
    // The label beside a field (or a button) names it.
    if (!def.label.empty()) {
      bool found = false;
      for (QLabel* label : labels) found = found || (label->buddy() == w && label->text().toStdString() == def.label);
      EXPECT_TRUE(found) << def.label;
    }
  }

  QComboBox* months = widget<QComboBox>("cboMes");
  ASSERT_EQ(months->count(), 12);
  EXPECT_EQ(months->itemText(0), "Enero");
  EXPECT_EQ(months->itemText(11), "Diciembre");
  EXPECT_EQ(widget<QDateEdit>("fecha")->displayFormat(), "dd/MM/yyyy");
  EXPECT_TRUE(widget<QProgressBar>("ProgressBarLimpieza")->isHidden());
}

TEST_F(WindowTest, ActionsReachTheModelAndItsChangesShowAtOnce) {
  // A handler of this window only: it shows a busy caption while it runs.
  int runs = 0;
  QString caption_while_running;
  model_->set_handler("cmdGrabarFE", [&](Inicio& m) {
    ++runs;
    m.set_caption("cmdGrabarFE", "Procesando...");
    caption_while_running = widget<QPushButton>("cmdGrabarFE")->text();
    m.set_caption("cmdGrabarFE", "Grabar");
  });
  QPushButton* grabar = widget<QPushButton>("cmdGrabarFE");
  ASSERT_TRUE(grabar->isEnabled());  // a control with a handler is enabled
  QTest::mouseClick(grabar, Qt::LeftButton);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(caption_while_running, "Procesando...");
  EXPECT_EQ(grabar->text(), "Grabar");
  QTest::keyClick(grabar, Qt::Key_Return);  // Enter presses the focused button
  EXPECT_EQ(runs, 2);

  // A check box: the value reaches the model, then its handler runs.
  int checked_value = -1;
  model_->set_handler("chkComandaTablet", [&](Inicio& m) { checked_value = m.state("chkComandaTablet").value; });
  QCheckBox* tablet = widget<QCheckBox>("chkComandaTablet");
  QTest::mouseClick(tablet, Qt::LeftButton);
  EXPECT_EQ(checked_value, 1);
  EXPECT_TRUE(tablet->isChecked());

  // A numeric field refuses other keys; what is typed is the model's text.
  QLineEdit* factura = widget<QLineEdit>("TextIdFactura");
  factura->clear();
  QTest::keyClicks(factura, "12a,5x");
  EXPECT_EQ(factura->text(), "12,5");
  EXPECT_EQ(model_->state("TextIdFactura").text, "12,5");

  // Dates go to the model as Access day counts: 17/05/2024 is day 45429.
  widget<QDateEdit>("dtpRevisionFecha")->setDate(QDate(2024, 5, 17));
  EXPECT_EQ(model_->state("dtpRevisionFecha").date, 45429.0);

  // A list selection made by hand.
  QComboBox* months = widget<QComboBox>("cboMes");
  months->setCurrentIndex(2);
  Q_EMIT months->activated(2);
  EXPECT_EQ(model_->state("cboMes").selected, 2);
  EXPECT_EQ(model_->state("cboMes").text, "Marzo");

  // What a handler changes shows when it returns.
  model_->set_handler("Command26", [](Inicio& m) {
    m.mutable_state("ProgressBarLimpieza").visible = true;
    m.mutable_state("ProgressBarLimpieza").progress = 4;
  });
  QTest::mouseClick(widget<QPushButton>("Command26"), Qt::LeftButton);
  EXPECT_FALSE(widget<QProgressBar>("ProgressBarLimpieza")->isHidden());
  EXPECT_EQ(widget<QProgressBar>("ProgressBarLimpieza")->value(), 4);
}

// Dates before 1900 (negative day counts) show and reach the model, down to
// 1 January 100.
TEST_F(WindowTest, DatesBefore1900ShowAndReachTheModel) {
  QDateEdit* fecha = widget<QDateEdit>("dtpRevisionFecha");
  model_->set_date("dtpRevisionFecha", -36398.0);
  EXPECT_EQ(fecha->date(), QDate(1800, 5, 5));
  model_->set_date("dtpRevisionFecha", -657434.0);
  EXPECT_EQ(fecha->date(), QDate(100, 1, 1));
  fecha->setDate(QDate(1753, 1, 1));
  EXPECT_EQ(model_->state("dtpRevisionFecha").date, -53688.0);
  // A negative date's fraction is its time of day: 29/12/1899 06:00 is -1.25.
  model_->set_date("dtpRevisionFecha", -1.25);
  EXPECT_EQ(fecha->date(), QDate(1899, 12, 29));
  fecha->setDate(QDate(1899, 12, 28));
  EXPECT_EQ(model_->state("dtpRevisionFecha").date, -2.25);
  fecha->setDate(QDate(1900, 1, 1));
  EXPECT_EQ(model_->state("dtpRevisionFecha").date, 2.25);
}

TEST_F(WindowTest, CerrarClosesTheWindow) {
  window_->show();
  ASSERT_TRUE(window_->isVisible());
  QTest::mouseClick(widget<QPushButton>("BtnCerrar"), Qt::LeftButton);
  EXPECT_TRUE(model_->closed());
  EXPECT_FALSE(window_->isVisible());
}

TEST(QtUiTest, FileFiltersAndTheMaskedPrompt) {
  EXPECT_EQ(qt_file_filter("Base de datos|*.mdb,*.accdb|Todos|*.*").toStdString(),
            "Base de datos (*.mdb *.accdb);;Todos (*.*)");
  EXPECT_EQ(qt_file_filter("Access|*.accdb").toStdString(), "Access (*.accdb)");

  app();
  QtUi ui;
  QString shown, title, prompt;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no input box";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    title = dialog->windowTitle();
    prompt = dialog->labelText();
    QLineEdit* edit = dialog->findChild<QLineEdit*>();
    QTest::keyClicks(edit, "2510");
    shown = edit->displayText();
    dialog->accept();
  });
  auto answer = ui.input_box(" Ingrese el Password ", "", "", true);
  EXPECT_EQ(answer, std::optional<std::string>("2510"));
  EXPECT_EQ(shown, "****");
  EXPECT_EQ(title, "Mantora");
  EXPECT_EQ(prompt, " Ingrese el Password ");
}

}  // namespace
}  // namespace mantora::console::qt
