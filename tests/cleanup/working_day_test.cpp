// DAO_Comandas (the working day in the control row) and Dao_Pw (the
// support user) on a point-of-sale database.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "cleanup/dao_comandas.h"
#include "cleanup/dao_pw.h"
#include "data/dao_general.h"
#include "jet/dates.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::cleanup {
namespace {

using posdb::Fixture;

class WorkingDay : public ::testing::Test {
 protected:
  void open() {
    fx.close();
    dao.AbrirConexion(fx.path());
  }
  // A day of invoices `first`..`last` (one line each, two lines for the
  // first), a discount line per invoice, and the control row.
  void day_of_invoices(int first, int last) {
    // Every row of the day is dated 2024/03/07, which is the date fechaTrabajo() later reads back
    // in the yyyy/mm/dd form.
    double day = jet::date_serial(2024, 3, 7);
    // The control row holds the cash value 50000, IdFactura one past the last invoice and
    // IdProducto set to the first invoice. For day_of_invoices(101, 120) that gives IdFactura 121
    // and IdProducto 101.
    fx.insert("COMANDAS", {{"NombreProducto", "Registro de Control"},
                           {"Fecha", jet::Value::date(day)},
                           {"Valor", 50000.0},
                           {"IdFactura", last + 1},
                           {"IdProducto", first}});
    // Each invoice gets one sale line in COMANDAS and one discount line in COMANCYG. For 101..120
    // that is 20 of each, numbered 101..120.
    for (int n = first; n <= last; ++n) {
      fx.insert("COMANDAS", {{"NombreProducto", "Arepa"},
                             {"IdFactura", n},
                             {"Valor", 5000.0},
                             {"Fecha", jet::Value::date(day)},
                             {"Concepto", "Ventas"}});
      fx.insert("COMANCYG", {{"NombreProducto", "Descuentos en Ventas"},
                             {"IdFactura", n},
                             {"Valor", -500.0},
                             {"Fecha", jet::Value::date(day)}});
    }
    // This zero-value line shares the first invoice's number, so that invoice has two lines. The
    // renumbering tests show it keeps its number.
    fx.insert("COMANDAS",
              {{"NombreProducto", "Cortesia"}, {"IdFactura", first}, {"Valor", 0.0}, {"Fecha", jet::Value::date(day)}});
  }
  // Reads the first field of the first row as a number and falls back to -1. No expected value in
  // these tests is -1, so a null or missing result fails the comparison instead of passing by
  // accident.
  double num(const std::string& sql) { return dao.Query(sql)->field(0).number_or(-1); }

  // The fixture writes rows straight into the file before open(), and the DAO objects read them
  // after.
  Fixture fx;
  ui::ScriptedUi ui;
  // Members are built in declaration order, so ui and dao exist before comandas and pw take
  // references to them. Both helpers share the one connection and the one message log.
  data::DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
  DAO_Comandas comandas{dao, ui};
  Dao_Pw pw{dao, ui};
};

// Renumbering from 1 maps invoices 101..120 to 1..20 in both COMANDAS and COMANCYG. Exactly one
// confirmation message is shown.
TEST_F(WorkingDay, RenumbersInvoicesFromTheGivenNumber) {
  day_of_invoices(101, 120);
  open();
  comandas.InicializarIdFactura(1);
  EXPECT_EQ(num("SELECT MIN(IdFactura) FROM COMANDAS WHERE NombreProducto = 'Arepa'"), 1);
  EXPECT_EQ(num("SELECT MAX(IdFactura) FROM COMANDAS WHERE NombreProducto = 'Arepa'"), 20);
  EXPECT_EQ(num("SELECT MIN(IdFactura) FROM COMANCYG"), 1);
  EXPECT_EQ(num("SELECT MAX(IdFactura) FROM COMANCYG"), 20);
  // A line of value 0 keeps its number (and counts as the first).
  EXPECT_EQ(num("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Cortesia'"), 101);
  // The control row's number is one past the highest number left on the lines. Here that is the
  // unshifted zero-value line at 101, giving 102; the next test, without that line, gets 21.
  EXPECT_EQ(num("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 102);
  // IdProducto on the control row takes the given first number.
  EXPECT_EQ(num("SELECT IdProducto FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 1);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0], "[Confirmacion de registro] Factura inicial actualizada");
}

// Without the zero-value line, the highest line is invoice 20, so the control row gets 20 + 1 =
// 21.
TEST_F(WorkingDay, RenumberingWithoutZeroLinesGivesTheControlRowItsNumbers) {
  day_of_invoices(101, 120);
  open();
  dao.comando("DELETE FROM COMANDAS WHERE NombreProducto = 'Cortesia'");
  comandas.InicializarIdFactura(1);
  EXPECT_EQ(num("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 21);
  EXPECT_EQ(num("SELECT IdProducto FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 1);
  comandas.InicializarIdFactura(1);  // same first number: nothing shifts
  EXPECT_EQ(num("SELECT MAX(IdFactura) FROM COMANDAS WHERE NombreProducto = 'Arepa'"), 20);
}

// Only the control row and a discount exist, with no invoice lines in COMANDAS. Both numbers stay
// as they were (7 and 5), and the single message says there are no invoices.
TEST_F(WorkingDay, RenumberingADayWithoutInvoicesChangesNothing) {
  fx.insert("COMANDAS", {{"NombreProducto", "Registro de Control"}, {"IdFactura", 7}, {"IdProducto", 3}});
  fx.insert("COMANCYG", {{"NombreProducto", "Descuentos en Ventas"}, {"IdFactura", 5}});
  open();
  comandas.InicializarIdFactura(1);
  EXPECT_EQ(num("SELECT IdFactura FROM COMANDAS"), 7);
  EXPECT_EQ(num("SELECT IdFactura FROM COMANCYG"), 5);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("No hay facturas"), std::string::npos);
}

// CambiarFecha refuses text it cannot read, returns false and leaves the date unchanged. It
// accepts the day-first "08/03/2024", rewrites its argument as "2024/03/08" and moves every line
// of the day. No message is shown in either case.
TEST_F(WorkingDay, WorkingDateCashAndDateChange) {
  day_of_invoices(1, 2);
  open();
  EXPECT_EQ(comandas.fechaTrabajo(), "2024/03/07");
  comandas.CambiarSaldoInicial(150000);
  EXPECT_EQ(num("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 150000);
  std::string fecha = "abc";
  EXPECT_FALSE(comandas.CambiarFecha(fecha));
  EXPECT_EQ(comandas.fechaTrabajo(), "2024/03/07");
  fecha = "08/03/2024";
  EXPECT_TRUE(comandas.CambiarFecha(fecha));
  EXPECT_EQ(fecha, "2024/03/08");
  // 4 rows: the control row, the two Arepa lines and the zero-value line of day_of_invoices(1, 2).
  // COMANCYG's two are the two discounts.
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMANDAS WHERE Fecha = #2024/03/08#"), 4);
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMANCYG WHERE Fecha = #2024/03/08#"), 2);
  EXPECT_TRUE(ui.lines().empty());
}

// With no control row, fechaTrabajo gives an empty string and CambiarSaldoInicial inserts nothing.
TEST_F(WorkingDay, WithoutAControlRow) {
  open();
  EXPECT_EQ(comandas.fechaTrabajo(), "");
  comandas.CambiarSaldoInicial(10);
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMANDAS"), 0);
}

// Three sales of 1000 at table 4, two at hour 9 and one at hour 13. They fold into one line per
// hour (9 gets 2000, 13 gets 1000) and one line for the table.
TEST_F(WorkingDay, SalesByHourAndTableTwiceDoublesAndQueuesBoth) {
  double day = jet::date_serial(2024, 3, 6);
  // The hour is stored as a date plus a fraction of a day, e.g. 9 / 24.0 = 0.375.
  for (int h : {9, 9, 13})
    fx.insert("CONGEN", {{"Concepto", "Ventas"},
                         {"Valor", 1000.0},
                         {"IdMesa", "4"},
                         {"Fecha", jet::Value::date(day)},
                         {"Hora", jet::Value::date(day + h / 24.0)},
                         {"IdFactura", "1"},
                         {"NombreProducto", "Pan"}});
  open();
  comandas.setVentaHoraMesa("002");
  EXPECT_EQ(num("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Hora'"), 2);
  EXPECT_EQ(num("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Mesa'"), 1);
  EXPECT_EQ(num("SELECT Valor FROM RVENT WHERE Concepto = 'Ventas Hora' AND NombreProducto = '9'"), 2000);
  // Three queue rows, one per RVENT line written, all for origin "002" and not yet sent.
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7 AND Origen = '002' AND Enviado = False"), 3);
  comandas.setVentaHoraMesa("002");
  // A second call appends instead of replacing: 3 + 3 = 6 lines.
  EXPECT_EQ(num("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Hora' OR Concepto = 'Ventas Mesa'"), 6);
  // 9 = the 3 rows from the first call plus 6 from the second. That is one for every hour and
  // table line present after the second call, not only the new ones.
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMUNICACIONES"), 9);
  // The streamed message runs only on failure, so lines()[0] is never read when the list is empty.
  EXPECT_TRUE(ui.lines().empty()) << ui.lines()[0];
}

// With PW empty, the support user is inserted with IDTERCERO 2, a matching TERCEROS row is
// created, and the last message reports the recreation.
TEST_F(WorkingDay, SupportUserCreatedInAnEmptyUserTable) {
  open();
  pw.PrimerUsuario();
  EXPECT_EQ(num("SELECT COUNT(*) FROM PW"), 1);
  auto rs = dao.Query("SELECT * FROM PW");
  EXPECT_EQ(rs->field("IDTERCERO").number_or(0), 2);
  EXPECT_EQ(rs->field("NOMBRE").text(), "BRIVEL");
  EXPECT_EQ(rs->field("LABOR").text(), "MAESTRO");
  EXPECT_EQ(rs->field("DOCUMENTO").text(), "342302391");
  EXPECT_EQ(num("SELECT COUNT(*) FROM TERCEROS WHERE IdTercero = 2"), 1);
  EXPECT_EQ(ui.lines().back(),
            "[Creacion de Usuario] Se ha vuelto a crear el usuario BRIVEL con clave 1017381 y acceso de maestro");
}

// Of users 9, 5 and 7, only the lowest, 5, is rewritten, and running it twice adds no row. Fields
// the rewrite does not set, such as DIRECCION, keep their old values. Each call shows one message.
TEST_F(WorkingDay, SupportUserRewritesTheLowestUserOnly) {
  for (int id : {9, 5, 7})
    fx.insert("PW", {{"IDTERCERO", id}, {"NOMBRE", "Usuario " + std::to_string(id)}, {"DIRECCION", "Calle 1"}});
  open();
  pw.PrimerUsuario();
  pw.PrimerUsuario();
  EXPECT_EQ(num("SELECT COUNT(*) FROM PW"), 3);
  auto rs = dao.Query("SELECT * FROM PW WHERE IDTERCERO = 5");
  EXPECT_EQ(rs->field("NOMBRE").text(), "DARUZUVOVA BRIVEL");
  EXPECT_EQ(rs->field("LUGAR").text(), "Bogota Colombia");
  EXPECT_EQ(rs->field("DIRECCION").text(), "Calle 1");
  EXPECT_EQ(rs->field("FECHA").text(), "01/01/2001");
  EXPECT_EQ(dao.Query("SELECT NOMBRE FROM PW WHERE IDTERCERO = 7")->field(0).text(), "Usuario 7");
  EXPECT_EQ(ui.lines().size(), 2u);
}

// A renumbering that would take an invoice number, or the control row's
// next number, past the Long range is refused before anything changes.
TEST_F(WorkingDay, RenumberingBeyondTheLongRangeChangesNothing) {
  // The first number to renumber from, and whether the renumbering is expected to go through.
  struct Case {
    int32_t first;
    bool done;
  };
  // Invoices 101..120 and a zero-value line on 101: the lines become
  // first..first+19 and the control row first+20.
  const Case cases[] = {
      {2147483647, false}, {2147483647 - 19, false}, {2147483647 - 20, true}, {-2147483647 - 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Each case starts from freshly written rows. The DAO reconnects and the log is cleared, so
    // only this case's messages are compared.
    fx.db().execute("DELETE FROM COMANDAS");
    fx.db().execute("DELETE FROM COMANCYG");
    day_of_invoices(101, 120);
    open();
    ui.clear();
    comandas.InicializarIdFactura(c.first);
    const double first_arepa = num("SELECT MIN(IdFactura) FROM COMANDAS WHERE NombreProducto = 'Arepa'");
    if (c.done) {
      EXPECT_EQ(first_arepa, c.first);
      EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Confirmacion de registro] Factura inicial actualizada"});
    } else {
      // A refused case leaves everything as day_of_invoices wrote it: lines at 101, discounts at
      // 101 and the control row at 120 + 1 = 121.
      EXPECT_EQ(first_arepa, 101);
      EXPECT_EQ(num("SELECT MIN(IdFactura) FROM COMANCYG"), 101);
      EXPECT_EQ(num("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 121);
      ASSERT_EQ(ui.lines().size(), 1u);
      // rfind with position 0 checks that the message starts with the prefix.
      EXPECT_EQ(ui.lines()[0].rfind("[Error en los datos] Con la factura inicial", 0), 0u) << ui.lines()[0];
    }
  }
}

// A statement of the renumbering that fails undoes the others: the lines and
// the control row never disagree, and no success is shown.
TEST_F(WorkingDay, RenumberingThatFailsPartWayChangesNothing) {
  day_of_invoices(101, 120);
  // After the shift the discount of invoice 105 would take number 5, which
  // another line of COMANCYG holds under a unique index: the second
  // statement fails after the first has renumbered the order lines.
  fx.db().execute("CREATE UNIQUE INDEX UnicaFactura ON COMANCYG (IdFactura)");
  fx.insert("COMANCYG", {{"NombreProducto", "Otro"}, {"IdFactura", 5}});
  open();
  comandas.InicializarIdFactura(1);
  // The first statement had already renumbered the order lines. Finding them back at 101 shows its
  // change was undone with the failing one.
  EXPECT_EQ(num("SELECT MIN(IdFactura) FROM COMANDAS WHERE NombreProducto = 'Arepa'"), 101);
  // Two messages: the DAO's own error from the failing statement, then the summary that nothing
  // changed.
  ASSERT_EQ(ui.lines().size(), 2u);
  EXPECT_NE(ui.lines()[0].find("in procedure comando of Módulo de clase DAO_General"), std::string::npos);
  EXPECT_EQ(ui.lines()[1], "[Error en los datos] La factura inicial no se actualizó: no se cambió nada");
}

// The sales-by-hour and by-table lines and their queue rows are one step: a
// program killed while it writes them leaves both or neither (it used to
// leave lines that the server was never told about).
TEST(SalesByHourAndTable, AKillLeavesTheLinesAndTheirQueueRowsTogether) {
  // Forks a child that opens its own connection and writes the sales by hour and table for origin
  // "001". The child ends with _exit, so no atexit handlers or test-framework teardown run in it.
  auto run_in_child = [](const std::string& path) {
    pid_t child = fork();
    if (child == 0) {
      ui::ScriptedUi child_ui;
      data::DAO_General child_dao(child_ui, [] { return std::string("pos.mdb"); });
      child_dao.AbrirConexion(path);
      DAO_Comandas(child_dao, child_ui).setVentaHoraMesa("001");
      _exit(0);
    }
    return child;
  };
  const char* lines_sql = "SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Hora' OR Concepto = 'Ventas Mesa'";
  const char* queued_sql = "SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7";
  // How long a whole run takes here.
  Fixture whole({.demo_days = 90});
  const double lines_before = whole.scalar(lines_sql).number();
  const double queued_before = whole.scalar(queued_sql).number();
  // The fixture's own connection is closed before the child opens the file, so the child writes
  // alone.
  whole.close();
  auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(run_in_child(whole.path()), &status, 0);
  const auto full = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const double lines_after = whole.scalar(lines_sql).number();
  ASSERT_GT(lines_after, lines_before);
  // The queue grows by the total line count after the run, not by the increase. This matches the
  // earlier test, where a run queues every hour and table line present.
  EXPECT_EQ(whole.scalar(queued_sql).number() - queued_before, lines_after);

  // SIGKILL cannot be caught, so the child stops wherever it is at 30%, 50%, 70% and 90% of the
  // measured run time. A kill that lands before the write starts or after it ends is covered by
  // one of the two branches.
  for (double part : {0.3, 0.5, 0.7, 0.9}) {
    SCOPED_TRACE(part);
    Fixture fx({.demo_days = 90});
    fx.close();
    pid_t child = run_in_child(fx.path());
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(full * part));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    const double lines = fx.scalar(lines_sql).number();
    const double queued = fx.scalar(queued_sql).number();
    // An unchanged line count means the write never landed, and then no queue row may have landed
    // either.
    if (lines == lines_before) EXPECT_EQ(queued, queued_before);
    else EXPECT_EQ(queued - queued_before, lines);
  }
}

}  // namespace
}  // namespace mantora::cleanup
