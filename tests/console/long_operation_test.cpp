// Long operations (Inicio::run_steps) and the operation's own step
// (Inicio::guarded) on a real database: steps are written whole, a cancel
// keeps the steps done, a failure rolls its step back, the environment stops
// an operation with one message, and nothing else runs meanwhile.
#include <gtest/gtest.h>

#include <stdexcept>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "engine/database.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

using testing::at;

class LongOperation : public testing::ConsoleHome {
 protected:
  void SetUp() override {
    write_acceso(make_database("pos.mdb") + "\n");
    ui.inputs.push_back("0514");
    w = std::make_unique<Inicio>(ui, StartupOptions{home(), [] { return at(14, 5); }});
    ASSERT_EQ(w->start(), StartResult::Started);
    w->dao().set_busy_timeout(50);  // a held lock fails fast
    other = engine::Database::open(file("pos.mdb"), "");
    ui.clear();
  }
  // Step i writes two settings rows "Paso i a" and "Paso i b".
  void write_step(int i) {
    for (const char* part : {" a", " b"})
      w->dao().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Paso " + std::to_string(i) + part + "', '')");
  }
  // The step rows another program sees (committed ones only).
  std::vector<std::string> written() {
    std::vector<std::string> names;
    for (const auto& r : other->query("SELECT NOMBRE FROM XX0100 WHERE NOMBRE LIKE 'Paso %' ORDER BY NOMBRE").rows)
      names.push_back(r[0].as_string());
    return names;
  }
  std::vector<std::string> rows_of_steps(int steps) {
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i)
      for (const char* part : {" a", " b"}) names.push_back("Paso " + std::to_string(i) + part);
    return names;
  }
  // Command11 runs `op` as its handler.
  void press(const std::function<void(Inicio&)>& op) {
    w->set_handler("Command11", op);
    w->click("Command11");
  }
  bool run_five(Inicio& self, const std::function<void(int)>& extra = nullptr) {
    return self.run_steps(
        "Command11", "Procesando...", 5, [](int i) { return "día " + std::to_string(i + 1); },
        [&](int i) {
          write_step(i);
          if (extra) extra(i);
        });
  }

  ui::ScriptedUi ui;
  std::unique_ptr<Inicio> w;
  std::unique_ptr<engine::Database> other;
};

TEST_F(LongOperation, CancelAfterStepKKeepsStepsOneToKAndNothingMore) {
  const std::string caption = w->state("Command11").caption;
  for (int k : {0, 2, 4}) {
    SCOPED_TRACE(k);
    other->execute("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Paso %'");
    ui.clear();
    ui.cancel_after_steps = k;
    bool finished = true;
    press([&](Inicio& self) {
      finished = run_five(self);
      if (finished) self.ui().message("Proceso finalizado", "", ui::Icon::None);
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(written(), rows_of_steps(k));
    EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso cancelado: " + std::to_string(k) +
                                                   " de 5 pasos completados"});
    EXPECT_EQ(w->state("Command11").caption, caption);
    EXPECT_EQ(ui.progress_lines().back(), "busy off");
  }
  // Without a cancel every step is written and the operation goes on.
  other->execute("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Paso %'");
  ui.clear();
  ui.cancel_after_steps = -1;
  press([&](Inicio& self) {
    if (run_five(self)) self.ui().message("Proceso finalizado", "", ui::Icon::None);
  });
  EXPECT_EQ(written(), rows_of_steps(5));
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso finalizado"});
}

TEST_F(LongOperation, EachStepShowsItsLabelOnTheButtonAndReportsProgress) {
  std::vector<std::string> captions;
  press([&](Inicio& self) {
    self.run_steps(
        "Command11", "Procesando...", 3, [](int i) { return "día " + std::to_string(i + 1); },
        [&](int) { captions.push_back(self.state("Command11").caption); });
  });
  EXPECT_EQ(captions, (std::vector<std::string>{"Procesando... día 1", "Procesando... día 2", "Procesando... día 3"}));
  EXPECT_EQ(ui.progress_lines(),
            (std::vector<std::string>{"busy on", "0/3 día 1", "1/3 día 2", "2/3 día 3", "3/3", "busy off"}));
}

TEST_F(LongOperation, AStepThatThrowsIsRolledBackAndTheCaptionComesBack) {
  const std::string caption = w->state("Command11").caption;
  EXPECT_THROW(press([&](Inicio& self) {
                 run_five(self, [](int i) {
                   if (i == 2) throw std::runtime_error("crash");
                 });
               }),
               std::runtime_error);
  EXPECT_EQ(written(), rows_of_steps(2));  // step 3 had written both its rows
  EXPECT_EQ(w->state("Command11").caption, caption);
  EXPECT_EQ(ui.progress_lines().back(), "busy off");
  EXPECT_FALSE(w->running());
  // The window takes the next operation.
  bool ran = false;
  press([&](Inicio&) { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(LongOperation, AFailedReadLeavesItsStepUntouched) {
  press([&](Inicio& self) {
    run_five(self, [&](int i) {
      if (i == 1) self.dao().Query("SELECT * FROM NoExiste");
    });
    self.ui().message("Proceso finalizado", "", ui::Icon::None);
  });
  EXPECT_EQ(written(), rows_of_steps(1));
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].rfind("[Mantora] Error 3078 (", 0), 0u) << ui.lines()[0];
}

TEST_F(LongOperation, TheEnvironmentStopsTheOperationWithOneMessage) {
  // Another program takes the write lock as step 2 begins and keeps it past
  // the busy timeout.
  int steps_begun = 0;
  press([&](Inicio& self) {
    bool finished = self.run_steps("Command11", "Procesando...", 5, nullptr, [&](int i) {
      ++steps_begun;
      if (i == 1) {
        other->begin();
        other->execute("UPDATE XX0100 SET VR = VR WHERE NOMBRE = 'Clave'");
      }
      write_step(i);
    });
    if (finished) self.ui().message("Proceso finalizado", "", ui::Icon::None);
  });
  other->rollback();
  EXPECT_EQ(steps_begun, 2);  // stopped at the failing statement
  EXPECT_EQ(written(), rows_of_steps(1));
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] La base de datos está ocupada por otro programa (punto de "
                                                 "venta o sincronizador) (error 3260). La operación se detuvo y no "
                                                 "se guardó nada de su último paso."});
}

TEST_F(LongOperation, NothingElseRunsWhileAnOperationRuns) {
  bool other_ran = false;
  w->set_handler("Command17", [&](Inicio&) { other_ran = true; });
  const int chk = w->state("chkDomicilio").value;
  press([&](Inicio& self) {
    run_five(self, [&](int i) {
      if (i == 0) {
        self.click("Command17");
        self.check("chkDomicilio", 1 - chk);
        EXPECT_TRUE(self.running());
      }
    });
  });
  EXPECT_FALSE(other_ran);
  EXPECT_EQ(w->state("chkDomicilio").value, chk);
  EXPECT_EQ(ui.lines(), std::vector<std::string>(2,
                                                 "[Mantora] Hay una operación en curso: espere a que termine o "
                                                 "cancélela"));
  EXPECT_EQ(written(), rows_of_steps(5));
  EXPECT_FALSE(w->running());
  w->click("Command17");
  EXPECT_TRUE(other_ran);
}

// The configuration reset with the file locked by another program past the
// busy timeout: one message, no success message, no setting changed (it
// used to show a box per statement and then its success with nothing done).
TEST_F(LongOperation, ConfigurationResetOnALockedFileChangesNothingAndSaysSoOnce) {
  other->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Regimen', 'Comun')");
  other->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Sucursal', 'Centro')");
  auto settings = [&] {
    std::vector<std::string> rows;
    for (const auto& r : other->query("SELECT NOMBRE & '=' & DESCRIPCION FROM XX0100 ORDER BY NOMBRE").rows)
      rows.push_back(r[0].as_string());
    return rows;
  };
  const std::vector<std::string> before = settings();
  other->begin();
  other->execute("UPDATE COMANDAS SET Valor = Valor WHERE 1 = 0");
  ui.answers.push_back(true);
  w->click("Command2");
  other->rollback();
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{"[Mantora] Esa seguro que desea reiniciar los datos de Configuracion -> yes",
                                      "[Mantora] La base de datos está ocupada por otro programa (punto de venta o "
                                      "sincronizador) (error 3260). La operación se detuvo y no se guardó nada de su "
                                      "último paso."}));
  EXPECT_EQ(settings(), before);
  // Once the file is free the same reset does its work.
  ui.clear();
  ui.answers.push_back(true);
  w->click("Command2");
  EXPECT_EQ(ui.lines().back(), "[Confirmacion] Datos de configuración correctamente inicializados.");
  EXPECT_NE(settings(), before);
}

}  // namespace
}  // namespace mantora::console
