// Hostile input: every text field that an operation reads, every input box
// and every file dialog whose answer is written somewhere, given values that
// break statements pasted together (quotes, '#', ']', ';', "--", NUL, 10,000
// characters, invalid UTF-8, impossible dates, -1, 99999999999, ...), on a
// demo database with a canary table. Required for each value: no crash, no
// statement failing because of the value's shape, and the canary and every
// table the operation does not name exactly as before.
//
// txtCodigoSyA and txtNombreSyA are read by the server uploads only: their
// rows come with those operations.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "console/inicio.h"
#include "engine/database.h"
#include "reliability/console_run.h"

namespace mantora::reliability {
namespace {

// How the value reaches the operation.
enum class Via { Field, InputBox, FileDialog, AccessPassword };

struct InputCase {
  const char* name;    // the text field, or what the value answers
  const char* button;  // the control pressed ("" for the access password)
  Via via;
  std::vector<std::pair<std::string, std::string>> other_fields;  // valid values of the fields beside it
  std::vector<bool> answers;
  std::vector<std::string> may_change;  // the tables the operation names
};

const std::vector<InputCase>& input_cases() {
  static const std::vector<InputCase> cases = {
      {"TextBaseCaja", "BtnSaldoCaja", Via::Field, {}, {}, {"COMANDAS"}},
      {"TextClave", "BtnClave", Via::Field, {}, {}, {"XX0100"}},
      {"TextIdFactura", "BtnFacturaInicial", Via::Field, {}, {}, {"COMANDAS", "COMANCYG"}},
      {"TextBdOrigen", "CommandBDOrigen", Via::FileDialog, {}, {true}, {}},
      {"txtNombreSincronizador", "Command20", Via::Field, {}, {}, {"XX0100"}},
      {"txtNumeracionF2", "Command19", Via::Field, {}, {}, {"XX0100"}},
      {"txtNumDevolucion", "Command16", Via::Field, {}, {}, {"XX0100"}},
      {"txtDireccionWamp", "cmdDireccionWamp", Via::FileDialog, {}, {}, {"XX0100"}},
      {"txtDireccionTeamViewer", "cmdDireccionTeamViewer", Via::FileDialog, {}, {}, {"XX0100"}},
      {"txtAnio", "cmdCorregirImpuestosRvent", Via::Field, {{"cboMes", "Enero"}}, {}, {"RVENT"}},
      {"txtPrefijoFE", "cmdGrabarFE", Via::Field, {{"txtFInicialFE", "1"}, {"txtFFinalFE", "100"}}, {}, {"XX0100"}},
      {"txtFInicialFE", "cmdGrabarFE", Via::Field, {{"txtPrefijoFE", "FE"}, {"txtFFinalFE", "100"}}, {}, {"XX0100"}},
      {"txtFFinalFE", "cmdGrabarFE", Via::Field, {{"txtPrefijoFE", "FE"}, {"txtFInicialFE", "1"}}, {}, {"XX0100"}},
      {"txtIdRegistroComanCyG", "Command26", Via::Field, {}, {}, {"COMANCYG"}},
      {"pruning_cut_off_day", "cmdEliminarTresMeses", Via::InputBox, {}, {true}, {}},
      {"access_password", "", Via::AccessPassword, {}, {}, {}},
  };
  return cases;
}

const std::vector<std::string>& hostile_values() {
  static const std::vector<std::string> values = {
      "'",
      "''",
      "O'Neil",
      "\"",
      "#",
      "#2024/01/01#",
      "]",
      "[",
      "[CANARY]",
      ";",
      "--",
      "1; DELETE FROM CANARY",
      "' OR '1'='1",
      "x'; DROP TABLE CANARY; --",
      "5 or 1=1",
      std::string("a\0b", 3),
      std::string(1, '\0'),
      std::string(10000, 'x'),
      std::string(10000, '\''),
      "\xff\xfe\xc3\x28",
      "\xc3",
      "2026/02/30",
      "2024/13/01",
      "-1",
      "99999999999",
      "1e309",
      "&H10",
      "1.000,50",
      "",
      " ",
      "%",
      "*",
      "?",
      "\\",
      "\n",
      "CANARY",
  };
  return values;
}

// Printable form of a value for the test's messages.
std::string shown(const std::string& value) {
  std::string out;
  for (unsigned char c : value.substr(0, 40))
    out += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c);
  return value.size() > 40 ? out + "... (" + std::to_string(value.size()) + " bytes)" : out;
}

// Lines that show a statement failing: a statement's report, the box of
// several, or an engine error ("Error 3075 (...)").
std::vector<std::string> statement_failures(const ui::ScriptedUi& ui) {
  std::vector<std::string> out;
  for (const std::string& line : ui.lines()) {
    const size_t error = line.find("] Error ");
    if (line.find("in procedure comando") != std::string::npos ||
        line.find("sentencias fallaron") != std::string::npos ||
        (error != std::string::npos && error + 8 < line.size() &&
         std::isdigit(static_cast<unsigned char>(line[error + 8]))))
      out.push_back(line);
  }
  return out;
}

class HostileInput : public ::testing::TestWithParam<size_t> {};

TEST_P(HostileInput, NoFailureOfShapeAndOtherTablesUnchanged) {
  const InputCase& c = input_cases()[GetParam()];
  const OperationCase none{.control = c.button};
  Workspace w(none);
  const std::string password = engine::password_for_name(w.database());
  {
    auto db = engine::Database::open(w.database(), password);
    db->execute("CREATE TABLE CANARY (Nombre TEXT(50), Valor LONG)");
    db->execute("INSERT INTO CANARY (Nombre, Valor) VALUES ('O''Neil', 1)");
    db->execute("INSERT INTO CANARY (Nombre, Valor) VALUES ('[x]; --', 2)");
  }
  ASSERT_TRUE(w.start_only().started);
  const std::map<std::string, uint64_t> before = table_digests(w.database(), password);
  ASSERT_TRUE(before.count("CANARY"));
  auto check = [&](const std::string& value, const ui::ScriptedUi& ui) {
    SCOPED_TRACE(std::string(c.name) + " = " + shown(value));
    std::string lines;
    for (const std::string& l : ui.lines()) lines += l.substr(0, 300) + "\n";
    EXPECT_EQ(statement_failures(ui), std::vector<std::string>{}) << lines;
    const std::map<std::string, uint64_t> now = table_digests(w.database(), password);
    for (const auto& [table, digest] : before) {
      bool named = false;
      for (const std::string& t : c.may_change) named = named || t == table;
      if (named) continue;
      auto it = now.find(table);
      EXPECT_TRUE(it != now.end() && it->second == digest) << table << " changed\n" << lines;
    }
  };

  if (c.via == Via::AccessPassword) {
    for (const std::string& value : hostile_values()) {
      ui::ScriptedUi ui;
      ui.inputs.push_back(value);
      console::Inicio console(ui, startup_options(w.home()));
      EXPECT_NE(console.start(), console::StartResult::Started);
      check(value, ui);
    }
    return;
  }
  ui::ScriptedUi ui;
  ui.inputs.push_back("0514");
  console::Inicio console(ui, startup_options(w.home()));
  ASSERT_EQ(console.start(), console::StartResult::Started);
  console.activate();
  for (const std::string& value : hostile_values()) {
    ui.clear();
    for (const auto& [field, text] : c.other_fields) {
      if (field == "cboMes") console.select_item(field, 0);
      else console.set_text(field, text);
    }
    for (bool answer : c.answers) ui.answers.push_back(answer);
    switch (c.via) {
      case Via::Field: console.set_text(c.name, value); break;
      case Via::InputBox: ui.inputs.push_back(value); break;
      case Via::FileDialog: ui.files.push_back(value); break;
      case Via::AccessPassword: break;
    }
    console.click(c.button);
    check(value, ui);
  }
}

std::string case_name(const ::testing::TestParamInfo<size_t>& info) { return input_cases()[info.param].name; }

INSTANTIATE_TEST_SUITE_P(Inputs, HostileInput, ::testing::Range<size_t>(0, input_cases().size()), case_name);

}  // namespace
}  // namespace mantora::reliability
