// schema_console.h — a console started on a point-of-sale fixture database,
// for the tests of the schema operations; and the statement corpus's
// sequences these operations must run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "engine/corpus.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::schema::testing {

class SchemaConsole : public console::testing::ConsoleHome {
 protected:
  /// Starts the console on the fixture's database (closing the fixture's
  /// own connection; its scalar() opens it again).
  void start_on(posdb::Fixture& f) {
    f.close();
    write_acceso(f.path() + "\n");
    ui.inputs.push_back("0514");
    console::StartupOptions o;
    o.home = home();
    o.clock = [] { return console::testing::at(14, 5); };
    o.now = 45000.5;  // 15/03/2023 12:00:00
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

/// The statements of one sequence of the corpus, in order.
inline std::vector<engine::testing::CorpusEntry> corpus_sequence(const std::string& name) {
  static const std::vector<engine::testing::CorpusEntry> corpus = engine::testing::read_corpus();
  std::vector<engine::testing::CorpusEntry> out;
  for (const auto& e : corpus)
    if (e.sequence == name) out.push_back(e);
  return out;
}

}  // namespace mantora::schema::testing
