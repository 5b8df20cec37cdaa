// fixture_console.h — a console started on a point-of-sale fixture
// database at a fixed time, for the tests of the operations that work on
// its tables (schema, inventory, ...).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::console::testing {

class FixtureConsole : public ConsoleHome {
 protected:
  /// Starts the console on the fixture's database (closing the fixture's
  /// own connection; its scalar() opens it again), its clock fixed at `now`.
  void start_on(posdb::Fixture& f, double now = 45000.5 /* 15/03/2023 12:00:00 */) {
    f.close();
    write_acceso(f.path() + "\n");
    ui.inputs.push_back("0514");
    console::StartupOptions o;
    o.home = home();
    o.clock = [] { return at(14, 5); };
    o.now = now;
    w = std::make_unique<console::Inicio>(ui, o);
    ASSERT_EQ(w->start(), console::StartResult::Started);
    ui.clear();
  }
  /// The lines shown that are statement failures.
  std::vector<std::string> failures() const {
    std::vector<std::string> out;
    for (const std::string& l : ui.lines())
      if (l.find("in procedure comando") != std::string::npos) out.push_back(l);
    return out;
  }

  ui::ScriptedUi ui;
  std::unique_ptr<console::Inicio> w;
};

}  // namespace mantora::console::testing
