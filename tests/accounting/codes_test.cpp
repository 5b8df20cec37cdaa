// codes_test.cpp — "Codigo Contable en Rvent" (the ledger's accounting codes
// copied into the summaries through the working table AUX, including an AUX
// left behind and one that belongs to something else) and "Contabilidad
// Kaveron" (the bank-line fix).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/fixture_console.h"
#include "jet/convert.h"

namespace mantora::accounting {
namespace {

// Each test builds a fresh fixture in SetUp, and the helpers below read through f and close it
// again before returning.
class Codes : public console::testing::FixtureConsole {
 protected:
  void SetUp() override {
    f = std::make_unique<posdb::Fixture>();
    // Hamburguesa has three ledger codes, one of them empty, and Gaseosa has only an empty one, so
    // the copy must skip empty codes and choose among the rest.
    for (auto [nombre, codigo] : {std::pair{"Hamburguesa", "413"}, std::pair{"Hamburguesa", "414"},
                                  std::pair{"Hamburguesa", ""}, std::pair{"Gaseosa", ""}})
      f->insert("congen", {{"Concepto", "Ventas"}, {"NombreProducto", nombre}, {"CodigoC", codigo}});
    // Both summaries start with codes 1 and 2, so any other value shows that the copy reached that
    // row.
    for (const char* table : {"rvent", "rvMes"}) {
      f->insert(table, {{"NombreProducto", "Hamburguesa"}, {"CodigoC", "1"}});
      f->insert(table, {{"NombreProducto", "Gaseosa"}, {"CodigoC", "2"}});
    }
  }

  // The codes of a summary table as "name=code", by name.
  std::vector<std::string> codes(const std::string& table) {
    // Ordering by name makes the result comparable to kCopied whatever order the rows were
    // inserted in.
    auto rs = f->db().query("SELECT NombreProducto, CodigoC FROM " + table + " ORDER BY NombreProducto");
    std::vector<std::string> out;
    for (const auto& r : rs.rows) out.push_back(jet::to_text(r[0]) + "=" + jet::to_text(r[1]));
    f->close();
    return out;
  }
  // Reports whether table AUX still exists after the copy has run.
  bool has_aux() {
    bool there = f->db().table("AUX").has_value();
    f->close();
    return there;
  }

  std::unique_ptr<posdb::Fixture> f;
};

// Hamburguesa takes "414", the greater of "413" and "414"; Gaseosa's only ledger code is empty, so
// it keeps its own 2.
const std::vector<std::string> kCopied = {"Gaseosa=2", "Hamburguesa=414"};

TEST_F(Codes, EachProductTakesTheGreatestNonEmptyCodeOfTheLedger) {
  start_on(*f);
  w->click("cmdCodContableRvent");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso finalizado"});
  EXPECT_EQ(codes("rvent"), kCopied);
  EXPECT_EQ(codes("rvMes"), kCopied);
  EXPECT_FALSE(has_aux());
  EXPECT_EQ(w->state("cmdCodContableRvent").caption, "Codigo Contable en Rvent");
}

TEST_F(Codes, AWorkTableLeftByAnInterruptedCopyIsRebuilt) {
  f->db().execute("CREATE TABLE AUX (Nombre TEXT, codigoC TEXT)");
  // The leftover row would give Gaseosa 999; kCopied still holding Gaseosa=2 shows that the stale
  // rows were discarded.
  f->db().execute("INSERT INTO AUX (Nombre, codigoC) VALUES ('Gaseosa', '999')");
  start_on(*f);
  w->click("cmdCodContableRvent");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso finalizado"});
  EXPECT_EQ(codes("rvent"), kCopied);
  EXPECT_FALSE(has_aux());
}

TEST_F(Codes, AnAuxOfAnotherShapeStopsTheCopyUntouched) {
  // This AUX has different columns from the work table, so the copy must stop rather than drop or
  // reuse it.
  f->db().execute("CREATE TABLE AUX (CODIGO LONG, SALDO DOUBLE)");
  f->db().execute("INSERT INTO AUX (CODIGO, SALDO) VALUES (5, 2.5)");
  start_on(*f);
  w->click("cmdCodContableRvent");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("AUX"), std::string::npos);
  EXPECT_EQ(ui.lines()[0].find("Proceso finalizado"), std::string::npos);
  // Hamburguesa keeps its starting code 1, and the foreign AUX row survives; to_text writes 2.5
  // with a decimal comma.
  EXPECT_EQ(codes("rvent"), (std::vector<std::string>{"Gaseosa=2", "Hamburguesa=1"}));
  EXPECT_EQ(jet::to_text(f->scalar("SELECT SALDO FROM AUX WHERE CODIGO = 5")), "2,5");
  f->close();
}

TEST_F(Codes, KaveronFixSetsTheThirdPartyOfTheBankDebitsOnly) {
  // Two lines on 1110050300, one with a zero debit, and one line on 111005001 exercise both the
  // code and the debit condition of the fix.
  for (auto [codigo, debito] :
       {std::pair{"1110050300", 10.0}, std::pair{"1110050300", 0.0}, std::pair{"111005001", 10.0}})
    f->insert("konta", {{"NumeroComp", "Aut"}, {"Codigo", codigo}, {"Debito", debito}, {"Tercero", "x"}});
  start_on(*f);
  w->click("Command14");
  EXPECT_TRUE(ui.lines().empty());
  auto rs = f->db().query("SELECT Codigo, Debito, Tercero FROM konta ORDER BY Codigo, Debito");
  std::vector<std::string> got;
  for (const auto& r : rs.rows) got.push_back(jet::to_text(r[0]) + " " + jet::to_text(r[1]) + " " + jet::to_text(r[2]));
  f->close();
  // Only the 1110050300 line with a nonzero debit gets the new third party; the other two keep
  // "x". As text, 111005001 sorts before 1110050300.
  EXPECT_EQ(got, (std::vector<std::string>{"111005001 10 x", "1110050300 0 x", "1110050300 10 800123456-1"}));
}

}  // namespace
}  // namespace mantora::accounting
