// DAO_Comandas (the working day in the control row) and Dao_Pw (the
// support user) on a point-of-sale database.
#include <gtest/gtest.h>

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
    double day = jet::date_serial(2024, 3, 7);
    fx.insert("COMANDAS", {{"NombreProducto", "Registro de Control"}, {"Fecha", jet::Value::date(day)},
                           {"Valor", 50000.0}, {"IdFactura", last + 1}, {"IdProducto", first}});
    for (int n = first; n <= last; ++n) {
      fx.insert("COMANDAS", {{"NombreProducto", "Arepa"}, {"IdFactura", n}, {"Valor", 5000.0},
                             {"Fecha", jet::Value::date(day)}, {"Concepto", "Ventas"}});
      fx.insert("COMANCYG", {{"NombreProducto", "Descuentos en Ventas"}, {"IdFactura", n}, {"Valor", -500.0},
                             {"Fecha", jet::Value::date(day)}});
    }
    fx.insert("COMANDAS", {{"NombreProducto", "Cortesia"}, {"IdFactura", first}, {"Valor", 0.0},
                           {"Fecha", jet::Value::date(day)}});
  }
  double num(const std::string& sql) { return dao.Query(sql)->field(0).number_or(-1); }

  Fixture fx;
  ui::ScriptedUi ui;
  data::DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
  DAO_Comandas comandas{dao, ui};
  Dao_Pw pw{dao, ui};
};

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
  EXPECT_EQ(num("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 102);
  EXPECT_EQ(num("SELECT IdProducto FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), 1);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0], "[Confirmacion de registro] Factura inicial actualizada");
}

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
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMANDAS WHERE Fecha = #2024/03/08#"), 4);
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMANCYG WHERE Fecha = #2024/03/08#"), 2);
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(WorkingDay, WithoutAControlRow) {
  open();
  EXPECT_EQ(comandas.fechaTrabajo(), "");
  comandas.CambiarSaldoInicial(10);
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMANDAS"), 0);
}

TEST_F(WorkingDay, SalesByHourAndTableTwiceDoublesAndQueuesBoth) {
  double day = jet::date_serial(2024, 3, 6);
  for (int h : {9, 9, 13})
    fx.insert("CONGEN", {{"Concepto", "Ventas"}, {"Valor", 1000.0}, {"IdMesa", "4"}, {"Fecha", jet::Value::date(day)},
                         {"Hora", jet::Value::date(day + h / 24.0)}, {"IdFactura", "1"}, {"NombreProducto", "Pan"}});
  open();
  comandas.setVentaHoraMesa("002");
  EXPECT_EQ(num("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Hora'"), 2);
  EXPECT_EQ(num("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Mesa'"), 1);
  EXPECT_EQ(num("SELECT Valor FROM RVENT WHERE Concepto = 'Ventas Hora' AND NombreProducto = '9'"), 2000);
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7 AND Origen = '002' AND Enviado = False"), 3);
  comandas.setVentaHoraMesa("002");
  EXPECT_EQ(num("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Ventas Hora' OR Concepto = 'Ventas Mesa'"), 6);
  EXPECT_EQ(num("SELECT COUNT(*) FROM COMUNICACIONES"), 9);
  EXPECT_TRUE(ui.lines().empty()) << ui.lines()[0];
}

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

}  // namespace
}  // namespace mantora::cleanup
