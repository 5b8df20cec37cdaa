// The test fixture: its own folder, rows inserted by name, scalars read,
// copies of a demo database that do not see each other's changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "jet/convert.h"
#include "support/fixture.h"

namespace mantora::posdb {
namespace {

// Fills one ledger row with a text, an integer, a real, a boolean and a date value, so the insert
// has to convert each by its column name. A second row fills only three columns. The parameterised
// SUM picks only the "Ventas" row (10800), and a WHERE that matches no row reads back as null.
TEST(Fixture, InsertsRowsByColumnNameAndReadsScalars) {
  Fixture f;
  f.insert("congen", {{"Concepto", "Ventas"},
                      {"Valor", 10800},
                      {"IdFactura", "101"},
                      {"BImp", "10000"},
                      {"ImpVr", 800.0},
                      {"ok", true},
                      {"Fecha", jet::Value::date(45358)}});
  f.insert("congen", {{"Concepto", "Caja Recibido"}, {"Valor", 10800}, {"IdFactura", "101"}});
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM congen").number(), 2);
  jet::Value sales = f.scalar("SELECT SUM(Valor) FROM congen WHERE Concepto = ?", {jet::Value::string("Ventas")});
  EXPECT_EQ(sales.number(), 10800);
  EXPECT_EQ(jet::to_text(f.scalar("SELECT BImp FROM congen WHERE Concepto = 'Ventas'")), "10000");
  EXPECT_TRUE(f.scalar("SELECT ok FROM congen WHERE Concepto = 'Ventas'").as_bool());
  EXPECT_TRUE(f.scalar("SELECT Valor FROM congen WHERE Concepto = 'Nada'").is_null());
}

TEST(Fixture, RemovesItsFolder) {
  std::string folder;
  {
    Fixture f;
    // The folder is copied out before the fixture leaves the block, because the check after the
    // block runs once the destructor has removed it.
    folder = f.folder();
    f.insert("zonas", {{"Zona", "Salon"}});
    EXPECT_TRUE(std::filesystem::exists(f.path()));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Fixture, DemoCopiesAreIndependent) {
  FixtureOptions o;
  o.demo_days = 2;
  // Both fixtures are built from the same options but must get different files. Deleting every
  // congen row in `a` must leave `b` with the demo's row count.
  Fixture a(o), b(o);
  EXPECT_NE(a.path(), b.path());
  double rows = b.scalar("SELECT COUNT(*) FROM congen").number();
  EXPECT_EQ(rows, static_cast<double>(a.demo().count("congen")));
  a.db().execute("DELETE FROM congen");
  EXPECT_EQ(a.scalar("SELECT COUNT(*) FROM congen").number(), 0);
  EXPECT_EQ(b.scalar("SELECT COUNT(*) FROM congen").number(), rows);
}

TEST(Fixture, EncryptedAndOldShapes) {
  FixtureOptions o;
  o.accdb = true;
  o.shape = Shape::Old;
  o.demo_days = 1;
  Fixture f(o);
  // The last six characters of the path must be ".accdb". The Old shape must lack
  // ComandaHistorica, which schema_test lists among the tables the upgrade creates.
  EXPECT_EQ(f.path().substr(f.path().size() - 6), ".accdb");
  EXPECT_TRUE(f.db().encrypted());
  EXPECT_GT(f.scalar("SELECT COUNT(*) FROM congen").number(), 0);
  EXPECT_FALSE(f.db().table("ComandaHistorica"));
}

}  // namespace
}  // namespace mantora::posdb
