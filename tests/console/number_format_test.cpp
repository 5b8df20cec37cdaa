// The console's typed fields read numbers in the shop's format (',' the
// decimal mark, '.' grouping thousands), and the working day takes dates
// before 1900, all through `mantora run` as a technician would use them.
#include <gtest/gtest.h>

#include <sstream>

#include "console/cli/run_command.h"
#include "console/console_fixture.h"
#include "engine/database.h"
#include "jet/convert.h"

namespace mantora::console::cli {
namespace {

using console::testing::at;

// run() drops every output line that is exactly this prompt followed by four asterisks, the line
// the masked password leaves, so each test compares only what the operation itself printed.
const std::string kPrompt = "[Mantora]  Ingrese el Password  -> ";

// Each test gets its own home holding pos.mdb and an acceso file that points at it, so `mantora
// run` opens that database without asking for a path.
class NumberFormatRun : public console::testing::ConsoleHome {
 protected:
  void SetUp() override {
    make_database("pos.mdb");
    // The path is written with a CR LF line end, which LeerArchivo strips, so the file reads back
    // as the bare path.
    write_acceso(file("pos.mdb") + "\r\n");
  }
  // Runs `mantora run ARGS --password 0514 --home HOME`; the lines printed
  // after the password prompt.
  std::vector<std::string> run(std::vector<std::string> args) {
    std::ostringstream out, err;
    // The same password and home are appended after the test's own arguments on every call, so a
    // test lists only the fields, buttons and shows it needs.
    args.insert(args.end(), {"--password", "0514", "--home", home()});
    // The clock is fixed at 14:05 for every call; a status other than 0 fails the test and prints
    // what went to the error stream.
    int status = run_command(args, out, err, "", [] { return at(14, 5); });
    EXPECT_EQ(status, 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    // getline splits on '\n' only, so an empty result means the operation printed nothing at all,
    // which is how an accepted value shows.
    for (std::string line; std::getline(in, line);)
      if (line != kPrompt + "****") lines.push_back(line);
    return lines;
  }
  // The single value of a query on the database, as invariant text.
  std::string value(const std::string& sql) {
    // A new connection on each call, so the value read is what the run left in the file, not
    // anything held by run_command.
    auto db = engine::Database::open(file("pos.mdb"), "");
    engine::ResultSet rs = db->query(sql);
    // "<no row>" and "NULL" keep a missing row apart from a null field, so a wrong expectation
    // says which one happened.
    if (rs.rows.empty()) return "<no row>";
    // Invariant text writes numbers with '.' as the decimal mark whatever the shop's format, so
    // 1234,5 typed comes back as "1234.5".
    return rs.rows[0][0].is_null() ? "NULL" : jet::to_invariant_text(rs.rows[0][0]);
  }
};

TEST_F(NumberFormatRun, OpeningCashIsReadInTheShopsFormat) {
  // Each pair is what is typed and what is stored: "1.234,5" drops the grouping dot and turns the
  // comma into the decimal mark, giving 1234.5, while "2500.5" is expected to keep its single dot
  // as a decimal point.
  const std::pair<const char*, const char*> cases[] = {
      {"150.000", "150000"}, {"1.234,5", "1234.5"}, {"0,75", "0.75"},         {"-1,5", "-1.5"},
      {" 12 ", "12"},        {"2500.5", "2500.5"},  {"1.234.567", "1234567"},
  };
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(run({"--set", std::string("TextBaseCaja=") + typed, "BtnSaldoCaja"}), std::vector<std::string>{});
    EXPECT_EQ(value("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), stored);
  }
}

TEST_F(NumberFormatRun, OpeningCashThatIsNoNumberIsRefusedAndNothingChanges) {
  // A known value is stored first, so every refusal below can be checked as leaving exactly
  // 150000.
  run({"--set", "TextBaseCaja=150.000", "BtnSaldoCaja"});
  // Mixed groupings, a number too large for a double, inf, nan and hexadecimal forms all give the
  // same refusal message.
  for (const char* typed : {"1.2.3", "1,2,3", "abc", "1e309", "inf", "nan", "0x10", "&H10"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(run({"--set", std::string("TextBaseCaja=") + typed, "BtnSaldoCaja"}),
              std::vector<std::string>{"[Error en Datos] El valor ingresado como saldo no es valido"});
    EXPECT_EQ(value("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), "150000");
  }
}

TEST_F(NumberFormatRun, NumberingFieldsReadGroupedThousands) {
  // A grouped "1.500" typed into the numbering field is stored as the plain number 1500.
  EXPECT_EQ(run({"--set", "txtNumeracionF2=1.500", "Command19"}), std::vector<std::string>{});
  EXPECT_EQ(value("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), "1500");
  // A value with two dots is refused and the stored 1500 from the call before is left as it was.
  EXPECT_EQ(run({"--set", "txtNumeracionF2=1.2.3", "Command19"}),
            std::vector<std::string>{"[Error en los datos] El datos introducido no es valido"});
  EXPECT_EQ(value("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), "1500");
}

TEST_F(NumberFormatRun, ElectronicInvoiceRangeTakesOnlyNumbers) {
  for (const char* typed : {"1e309", "inf", "nan", "&H10", "1,2,3"}) {
    SCOPED_TRACE(typed);
    // Every invalid initial number gets the same message as a missing one, and no 'Factura Inicial
    // FE' row is written.
    EXPECT_EQ(run({"--set", "txtPrefijoFE=FE", "--set", std::string("txtFInicialFE=") + typed, "--set",
                   "txtFFinalFE=2.000", "cmdGrabarFE"}),
              std::vector<std::string>{"[Mantora] Debe escribir una factura inicial"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Factura Inicial FE'"), "0");
  }
  EXPECT_EQ(
      run({"--set", "txtPrefijoFE=FE", "--set", "txtFInicialFE=1.000", "--set", "txtFFinalFE=2.000", "cmdGrabarFE"}),
      std::vector<std::string>{"[Mantora] Registro completo"});
  // Unlike the numbering field, the final number of this range is stored as the text typed, dots
  // included.
  EXPECT_EQ(value("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Final FE'"), "2.000");  // as typed
}

TEST_F(NumberFormatRun, WorkingDateBefore1900IsAcceptedAndShown) {
  // The date is typed year first and shown day/month/year, and 1753 is accepted even though it
  // precedes 1900.
  EXPECT_EQ(run({"--set", "fecha=1753/01/01", "BtnCAmbiaFecha", "--show", "fecha"}),
            (std::vector<std::string>{"[Mantora] Fecha Actualizada", "fecha=01/01/1753"}));
  // CDBL reads the stored date as its serial number, so the check sees the exact day kept rather
  // than a formatted text.
  EXPECT_EQ(value("SELECT CDBL(Fecha) FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), "-53688");

  // A control row dated 05/05/1800 shows in the date fields when the window opens.
  engine::Database::open(file("pos.mdb"), "")
      ->execute("UPDATE COMANDAS SET Fecha = #1800/05/05# WHERE NombreProducto = 'Registro de Control'");
  // No button is pressed here: opening the window alone fills all three fields from the control
  // row's date.
  EXPECT_EQ(run({"--show", "fecha", "--show", "dtpRevisionFecha", "--show", "txtAnio"}),
            (std::vector<std::string>{"fecha=05/05/1800", "dtpRevisionFecha=05/05/1800", "txtAnio=1800"}));
}

}  // namespace
}  // namespace mantora::console::cli
