// The installation's state in the window: fills at load and activation,
// and the handlers of the settings, modules, working day and printer test.
#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

// Fixture for the window tests. SetUp only prepares the database file, and open() builds the
// window, so a test can insert rows through db() before the window reads them.
class StateHandlers : public testing::ConsoleHome {
 protected:
  // The window is not opened here, which lets FillsShowTheInstallation, ResetAsksFirst and
  // PrinterFallsBackOnItsSubstitute seed rows before open() runs.
  void SetUp() override {
    db_path = make_database("pos.mdb");
    write_acceso(db_path);
  }
  // Starts and activates the window as the program does.
  void open() {
    // One input is queued in ui.inputs before start(), and the window gets a clock function that
    // always returns testing::at(14, 5).
    ui.inputs.push_back("0514");
    w = std::make_unique<Inicio>(ui, StartupOptions{home(), [] { return testing::at(14, 5); }});
    // start must report Started before activate() runs the fills of activation.
    ASSERT_EQ(w->start(), StartResult::Started);
    w->activate();
    // Clears whatever loading and activation showed, so each test's ui.lines() checks see only the
    // boxes raised by its own clicks.
    ui.clear();
  }
  // Opens the direct connection on first use with an empty password and keeps it for the rest of
  // the test.
  engine::Database& db() {
    if (!direct) direct = engine::Database::open(db_path, "");
    return *direct;
  }
  std::string text(const std::string& sql) {
    auto rs = db().query(sql);
    return rs.rows.empty() ? "<none>" : jet::to_text(rs.rows[0][0]);
  }

  std::string db_path;
  ui::ScriptedUi ui;
  std::unique_ptr<Inicio> w;
  // Second connection on the same file: it seeds rows before open() and reads back what the window
  // stored.
  std::unique_ptr<engine::Database> direct;
};

// Rows inserted before open() feed the fills: the active 'Inventarios' function marks
// chkInventario, and the 'Vale Promocion' row marks chkValesPromocion.
TEST_F(StateHandlers, FillsShowTheInstallation) {
  db().execute("INSERT INTO Funciones (Entidad, Funcion, Activa) VALUES ('Inventarios', 'Ver', true)");
  db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Vale Promocion', '1')");
  open();
  EXPECT_EQ(w->state("txtAnio").text, "2024");
  EXPECT_EQ(w->state("cboMes").selected, 2);
  EXPECT_EQ(jet::date_text(w->state("dtpRevisionFecha").date), "07/03/2024");
  EXPECT_EQ(w->state("chkInventario").value, 1);
  EXPECT_EQ(w->state("chkReservas").value, 0);
  // chkWeb reads 1 with no "Consulta Web" row, and the last check here shows the fill then created
  // that row with "1".
  EXPECT_EQ(w->state("chkWeb").value, 1);  // "Consulta Web" missing
  EXPECT_EQ(w->state("chkValesPromocion").value, 1);
  EXPECT_EQ(w->state("chkNumeracioncuentasAbiertas").value, 1);  // missing reads as 1
  EXPECT_EQ(w->state("TextClave").text, "K1");
  // CodigoOrigen is the key shown in TextClave, "K1", followed by "001".
  EXPECT_EQ(w->CodigoOrigen, "K1001");
  EXPECT_EQ(w->state("TextIdFactura").text, "1");
  EXPECT_EQ(w->state("txtNumeracionF2").text, "1");
  // Boxes that changed wrote their value back: the missing notice row was
  // created with 1, and so was "Factura Documento 1".
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Mostrar aviso de no conexion'"), "1");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), "1");
  // "Consulta Web" was written back as well, which matches chkWeb being filled with 1.
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Consulta Web'"), "1");
}

// cmdActivarTodas writes a setting only for a box it actually changes. With chkWeb still 1, the
// deleted "Consulta Web" row stays absent (count 0). Once chkWeb is silently set to 0, the second
// click marks it and recreates the row with "1".
TEST_F(StateHandlers, ActivarTodasWritesOnlyTheBoxesThatChange) {
  open();
  w->check("chkWeb", 1);  // already marked: the click writes the row
  db().execute("DELETE FROM XX0100 WHERE NOMBRE = 'Consulta Web'");
  // set_value_silently changes the boxes without running their handlers, so none of these five
  // boxes writes a row here.
  for (const char* box : {"chkDomicilio", "chkInventario", "chkCreditos", "chkContabilidad", "chkReservas"})
    w->set_value_silently(box, 1);
  w->click("cmdActivarTodas");
  EXPECT_EQ(text("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Consulta Web'"), "0");
  w->set_value_silently("chkWeb", 0);
  w->click("cmdActivarTodas");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Consulta Web'"), "1");
  // None of the clicks in this test shows a box.
  EXPECT_TRUE(ui.lines().empty());
}

// Each case sets one field, clicks its button and expects exactly one line. ui.clear() before each
// case keeps earlier lines out.
TEST_F(StateHandlers, FieldsAndTheirChecks) {
  open();
  struct Case {
    const char* field;
    const char* value;
    const char* button;
    const char* expected_line;
  };
  // "40000" is refused for the numbering while "250" is accepted at the end of the test, and an
  // empty TextIdFactura is refused as well.
  const Case cases[] = {
      {"txtNumDevolucion", "abc", "Command16", "[Error en los datos] El datos introducido no es valido"},
      {"txtNumDevolucion", "17", "Command16", "[Confirmacion] Numero de devolucion actualizado"},
      {"txtNumeracionF2", "40000", "Command19", "[Error en los datos] El datos introducido no es valido"},
      {"txtNumeracionF2", "x", "Command19", "[Error en los datos] El datos introducido no es valido"},
      {"TextBaseCaja", "abc", "BtnSaldoCaja", "[Error en Datos] El valor ingresado como saldo no es valido"},
      {"TextIdFactura", "", "BtnFacturaInicial", "[Error en los datos] El datos introducido no es valido"},
      {"txtNombreSincronizador", "Sync::O'Brien", "Command20", "[Mantora] Nombre correctamente establecido"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.value);
    ui.clear();
    w->set_text(c.field, c.value);
    w->click(c.button);
    // ASSERT stops at the first case that shows no box or more than one, so the following EXPECT
    // never indexes an empty vector.
    ASSERT_EQ(ui.lines().size(), 1u);
    EXPECT_EQ(ui.lines()[0], c.expected_line);
  }
  // The stored devolution number is the accepted "17".
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Numero Devolucion'"), "17");
  // Stored as typed: quotes and "::" alike.
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Nombre Sincronizador'"), "Sync::O'Brien");
  // Both refused numbering inputs left "Factura Documento 1" at the "1" written during the fill.
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), "1");
  ui.clear();
  w->set_text("txtNumeracionF2", "250");
  w->click("Command19");
  // An accepted numbering shows no box at all, unlike the confirmation that Command16 shows.
  EXPECT_TRUE(ui.lines().empty());
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Documento 1'"), "250");
}

TEST_F(StateHandlers, KeyAndElectronicInvoicing) {
  open();
  // An empty key is ignored silently: no box appears and the stored "Clave" stays K1.
  w->set_text("TextClave", "");
  w->click("BtnClave");
  EXPECT_TRUE(ui.lines().empty());
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Clave'"), "K1");
  // A key containing a quote is accepted, produces one success box, and stays in TextClave exactly
  // as typed.
  w->set_text("TextClave", "K'2");
  w->click("BtnClave");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] La clave ha cambiado con exito"});
  EXPECT_EQ(w->state("TextClave").text, "K'2");

  ui.clear();
  w->set_text("txtPrefijoFE", "FE");
  // "uno" is refused as the initial invoice. The result is one box with the error icon, and the
  // focus moves to txtFInicialFE.
  w->set_text("txtFInicialFE", "uno");
  w->click("cmdGrabarFE");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Debe escribir una factura inicial"});
  EXPECT_EQ(ui.shown()[0].icon, ui::Icon::Error);
  EXPECT_EQ(w->focused(), "txtFInicialFE");
  ui.clear();
  w->set_text("txtFInicialFE", "1");
  // With a numeric start and end, one "Registro completo" box appears and the end number is stored
  // under "Factura Final FE".
  w->set_text("txtFFinalFE", "500");
  w->click("cmdGrabarFE");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Registro completo"});
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Factura Final FE'"), "500");
}

// A value longer than its setting holds is refused before any statement:
// one box says how long it is and how much fits, the field gets the focus,
// nothing is stored and no box claims that it was.
TEST_F(StateHandlers, ATooLongValueIsRefusedBeforeAnyStatement) {
  open();
  struct Case {
    const char* field;
    const char* button;
    const char* message;
  };
  const Case cases[] = {
      {"TextClave", "BtnClave", "[Error en los datos] El texto tiene 100000 caracteres y caben 50: no se guardó nada"},
      {"txtNombreSincronizador", "Command20",
       "[Error en los datos] El texto tiene 100000 caracteres y caben 305: no se guardó nada"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ui.clear();
    // A 100000-character value exceeds both settings. Each message gives the typed length and the
    // capacity of its setting: 50 for the key and 305 for the synchronizer name.
    w->set_text(c.field, std::string(100000, 'x'));
    w->click(c.button);
    EXPECT_EQ(ui.lines(), std::vector<std::string>{c.message});
    // Focus goes back to the field that was too long.
    EXPECT_EQ(w->focused(), c.field);
  }
}

// Typed settings are bound, never pasted into the statement: quotes, '#',
// ']', ';' and a NUL are stored as typed.
TEST_F(StateHandlers, SettingsAreStoredAsTyped) {
  open();
  // The second value is built with an explicit length of 3 so the embedded NUL is part of the
  // string; a plain literal would end at it.
  for (const std::string& typed : {std::string("O'Neil #1]; --"), std::string("a\0b", 3)}) {
    ui.clear();
    w->set_text("txtNombreSincronizador", typed);
    w->click("Command20");
    EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Nombre correctamente establecido"});
    // Comparing with the whole typed value shows that nothing after the quote, '#' or NUL was cut
    // or escaped.
    EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Nombre Sincronizador'"), typed);
  }
}

TEST_F(StateHandlers, ResetAsksFirst) {
  db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Regimen', 'Comun')");
  open();
  // Command2 asks first. With no queued answer, "Regimen" stays "Comun". After true is queued, the
  // reset sets it to "Simplificado" and ends with a confirmation line.
  w->click("Command2");  // no answer queued: no
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Regimen'"), "Comun");
  ui.answers.push_back(true);
  w->click("Command2");
  EXPECT_EQ(text("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Regimen'"), "Simplificado");
  EXPECT_EQ(ui.lines().back(), "[Confirmacion] Datos de configuración correctamente inicializados.");
}

// Each printer row holds a device in DESCRIPCION and a substitute in VR. The positions in
// ui.printer_names (PDF 0, HP 1, EPSON 2) are what failing_printers and indice refer to.
TEST_F(StateHandlers, PrinterFallsBackOnItsSubstitute) {
  db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('IMPRIME Cocina', 'EPSON', 'HP')");
  db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('IMPRIME Factura', 'PDF', 'Ninguna')");
  ui.printer_names = {"PDF", "HP", "EPSON"};
  open();
  // The list shows each row's main device in insertion order, and not the substitutes.
  ASSERT_EQ(w->state("cboImpresora").items, (std::vector<std::string>{"EPSON", "PDF"}));
  // With nothing selected, nothing is printed and one box asks for a selection.
  w->click("cmdProbandoImpresora");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Seleccione una impresora de la lista"});
  EXPECT_TRUE(ui.printed.empty());

  ui.clear();
  ui.failing_printers = {2};  // EPSON fails, HP works
  w->select_item("cboImpresora", 0);
  // EPSON at position 2 fails, so the substitute HP at position 1 is tried and works, and the
  // three lines are recorded in exactly this order.
  w->click("cmdProbandoImpresora");
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{"[Mantora] Impresora funciona", "[Mantora] Probando Impresora suplente HP",
                                      "[Mantora] Error en Impresora EPSON"}));
  EXPECT_EQ(w->impresoras[0].indice, 1);  // the next test starts on the substitute

  ui.clear();
  ui.failing_printers = {0, 1, 2};
  // Starting from position 2 with every device failing, EPSON fails, then the invoice printer and
  // HP are tried in turn, and indice ends at 0.
  w->impresoras[0].indice = 2;
  w->click("cmdProbandoImpresora");
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{"[Mantora] Error al imprimir, La impresora EPSON no esta disponible. Capa = 2",
                                      "[Mantora] Probando Impresora de Facturación ",
                                      "[Mantora] Probando Impresora suplente HP"}));
  EXPECT_EQ(w->impresoras[0].indice, 0);  // the invoice printer: the "Factura" setting's device, PDF
}

TEST_F(StateHandlers, WorkingDayButtons) {
  open();
  w->set_text("TextBaseCaja", "150000");
  // The cash base is stored as the Valor of the 'Registro de Control' row in COMANDAS.
  w->click("BtnSaldoCaja");
  EXPECT_EQ(text("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"), "150000");
  w->set_date("fecha", jet::date_serial(2024, 3, 9));
  // The chosen date replaces Fecha in COMANDAS, and a confirmation box follows.
  w->click("BtnCAmbiaFecha");
  EXPECT_EQ(text("SELECT Fecha FROM COMANDAS"), "09/03/2024");
  EXPECT_EQ(ui.lines().back(), "[Mantora] Fecha Actualizada");
  // Two occupied reservations with durations 11 and 10 sum to 21 before Command35 and to 22 after
  // it; only the sum is checked.
  db().execute("INSERT INTO reservas (Nombre, Duracion) VALUES ('ESPACIO OCUPADO', 11)");
  db().execute("INSERT INTO reservas (Nombre, Duracion) VALUES ('ESPACIO OCUPADO', 10)");
  w->click("Command35");
  EXPECT_EQ(text("SELECT SUM(Duracion) FROM reservas"), "22");
  EXPECT_EQ(ui.lines().back(), "[Mantora] proceso Completo");
  w->click("BtnUsuarioSihempre");
  // BtnUsuarioSihempre leaves the expected name in the first row of PW.
  EXPECT_EQ(text("SELECT NOMBRE FROM PW"), "BRIVEL");
}

}  // namespace
}  // namespace mantora::console
