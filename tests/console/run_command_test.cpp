// `mantora run` and `mantora controls`, and the terminal Ui they print with.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "console/cli/run_command.h"
#include "console/cli/terminal_ui.h"
#include "console/console_fixture.h"
#include "console/controls.h"
#include "console/inicio.h"
#include "ui/scripted_ui.h"

namespace mantora::console::cli {
namespace {

using console::testing::at;

// Each test here starts with pos.mdb in the home folder and an acceso file whose first line is
// that database's path, ended with CRLF.
class Run : public console::testing::ConsoleHome {
 protected:
  void SetUp() override {
    make_database("pos.mdb");
    write_acceso(file("pos.mdb") + "\r\n");
  }
  // Runs `mantora run ARGS --home HOME` at 14:05.
  int run(std::vector<std::string> args) {
    // Both streams are emptied first, so a test that calls run twice checks only the output of its
    // latest run.
    out.str("");
    err.str("");
    // Appending puts --home last; the bad-argument test builds its own list instead, so that its
    // trailing options are not given --home as their value.
    args.push_back("--home");
    args.push_back(home());
    // The lambda fixes the clock at 14:05, which makes 0514 the password accepted in every test of
    // this fixture.
    return run_command(args, out, err, "", [] { return at(14, 5); });
  }
  // Splits standard output at newlines; getline drops each '\n', so a final newline adds no empty
  // line.
  std::vector<std::string> out_lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::ostringstream out, err;
};

// The masked prompt as the terminal Ui prints it: the title in brackets, the prompt text with its
// own leading and trailing spaces, then one star per typed character.
const std::string kPrompt = "[Mantora]  Ingrese el Password  -> ";

// Three runs: "wrong" echoes five stars and exits 1; with no --password there is no answer, so the
// prompt reads as cancelled and is refused the same way; "0514" echoes four stars, exits 0 and
// writes nothing to the error stream.
TEST_F(Run, WrongMissingAndRightPassword) {
  EXPECT_EQ(run({"BtnCerrar", "--password", "wrong"}), 1);
  EXPECT_EQ(out_lines(), (std::vector<std::string>{kPrompt + "*****", "[Error] La clave Incorrecta"}));

  EXPECT_EQ(run({"BtnCerrar"}), 1);
  EXPECT_EQ(out_lines(), (std::vector<std::string>{kPrompt + "(cancelled)", "[Error] La clave Incorrecta"}));

  EXPECT_EQ(run({"BtnCerrar", "--password", "0514"}), 0);
  EXPECT_EQ(out_lines(), std::vector<std::string>{kPrompt + "****"});
  EXPECT_EQ(err.str(), "");
}

TEST_F(Run, StartupFailureExitsNonZero) {
  // acceso is removed after SetUp, but the prompt is still printed: the password is checked before
  // acceso is read, and the failed start-up gives exit code 1.
  std::filesystem::remove(file("acceso"));
  EXPECT_EQ(run({"BtnCerrar", "--password", "0514"}), 1);
  EXPECT_EQ(out_lines(),
            (std::vector<std::string>{kPrompt + "****", "[Mantora] No se encontró el archivo acceso en " + home()}));
}

TEST_F(Run, InertControlsPressWithoutEffect) {
  // Both controls are inert: pressing them runs nothing, the run exits 0, and the check box still
  // reads 1 afterwards.
  EXPECT_EQ(run({"cmdActualizarServidor", "chkServidorUnoUno", "--password", "0514", "--show", "chkServidorUnoUno"}),
            0);
  EXPECT_EQ(out_lines(), (std::vector<std::string>{kPrompt + "****", "chkServidorUnoUno=1"}));
}

TEST_F(Run, SetsControlsAsATechnicianWouldAndShowsThem) {
  // --set enters values as a technician would: 12a3 is kept as 123, and the date typed 2024/03/07
  // is shown as 07/03/2024. --show prints name=value in the order asked, a .caption suffix reads
  // the caption, and the controls never set show the values the window holds after start-up.
  EXPECT_EQ(run({"--password", "0514",
                 "--set",      "TextIdFactura=12a3",
                 "--set",      "TextClave=Sucursal 1",
                 "--set",      "chkNumeracionServer=1",
                 "--set",      "fecha=2024/03/07",
                 "--set",      "cboMes=Marzo",
                 "--show",     "TextIdFactura",
                 "--show",     "TextClave",
                 "--show",     "chkNumeracionServer",
                 "--show",     "chkWeb",
                 "--show",     "fecha",
                 "--show",     "cboMes",
                 "--show",     "BtnCerrar.caption",
                 "--show",     "cmdPucAB(3).caption",
                 "--show",     "TextBaseCaja",
                 "--show",     "msgListaSucAgen"}),
            0);
  EXPECT_EQ(out_lines(), (std::vector<std::string>{
                             kPrompt + "****", "TextIdFactura=123", "TextClave=Sucursal 1", "chkNumeracionServer=1",
                             "chkWeb=1", "fecha=07/03/2024", "cboMes=Marzo", "BtnCerrar.caption=Cerrar",
                             "cmdPucAB(3).caption=Panel Ferreteria", "TextBaseCaja=0", "msgListaSucAgen="}));
}

TEST_F(Run, ClosingTheWindowEndsTheRun) {
  // BtnCerrar closes the window, so the run ends there: exit 0 and nothing printed but the prompt.
  EXPECT_EQ(run({"BtnCerrar", "cmdActualizarServidor", "--password", "0514"}), 0);
  EXPECT_EQ(out_lines(), std::vector<std::string>{kPrompt + "****"});
}

TEST_F(Run, BadArgumentsStopBeforeAnythingStarts) {
  // Each case is refused with exit code 2 before the prompt, so standard output stays empty and
  // the error stream carries a message starting "mantora run: ".
  const std::vector<std::vector<std::string>> cases = {
      {"NoExiste"},           {"TextClave"},  // a field is not pressed
      {"--set", "TextClave"},                 // no value
      {"--set", "chkWeb=2"},  {"--set", "fecha=ayer"}, {"--set", "BtnCerrar=1"}, {"--set", "nada=1"},
      {"--answer", "maybe"},  {"--show", "nada"},      {"--frobnicate"},         {"--input"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    std::vector<std::string> with = args;
    // The right password is added so that the bad argument is the only thing that can fail.
    with.insert(with.end(), {"--password", "0514"});
    // --home goes first here so that a trailing option keeps its missing value.
    with.insert(with.begin(), {"--home", home()});
    out.str("");
    err.str("");
    // Exit code 2 marks a usage error, set apart from the 1 of a refused password or a failed
    // start-up.
    EXPECT_EQ(run_command(with, out, err, "", [] { return at(14, 5); }), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("mantora run: "), std::string::npos) << err.str();
  }
  // An item the list does not hold is found out once the window is up.
  EXPECT_EQ(run({"--password", "0514", "--set", "cboMes=Marzo2"}), 2);
  EXPECT_NE(err.str().find("cboMes has no item 'Marzo2'"), std::string::npos) << err.str();
}

// controls_command prints control_table in table order, one line per row with nine tab-separated
// columns; empty fields stay as empty columns, so "inert" sits in the eighth column and the
// subsystem name in the ninth.
TEST(ControlsCommand, OneTabSeparatedLinePerControl) {
  std::ostringstream out, err;
  EXPECT_EQ(controls_command({}, out, err), 0);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), control_table().size());
  EXPECT_EQ(lines[0], "BtnCerrar\tbutton\t\t\tCerrar\t\t\t\twindow");
  auto line_of = [&](const std::string& name) {
    for (const std::string& l : lines)
      if (l.rfind(name + "\t", 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line_of("TextBaseCaja"), "TextBaseCaja\ttextfield\tOpciones Generales\t\t\t\tBASE DE CAJA\t\tworkday");
  EXPECT_EQ(line_of("chkFacturacion"),
            "chkFacturacion\tcheckbox\tModo de Funcionamiento\tfrmModulos\tFacturacion\t\t\tinert\t");
  EXPECT_EQ(line_of("BtnClearMovInv"),
            "BtnClearMovInv\tbutton\tOpciones Generales\t\tLimpiar Listas MovInv\tBorra la lista de productos\t\t\t"
            "cleanup");
  EXPECT_EQ(line_of("cmdCodContableRvent"),
            "cmdCodContableRvent\tbutton\tOperaciones\tfrmRecalculoRvent\tCodigo Contable en Rvent\t"
            "ajusta los impuestos de todos los productos al 8%\t\t\taccounting");
  // Any argument makes the command a usage error.
  EXPECT_EQ(controls_command({"extra"}, out, err), 2);
}

// Answers come from the queues in order; once a queue is empty, a yes/no reads as no and an input
// or file dialog as std::nullopt, printed "(cancelled)". An empty title prints as [Mantora], the
// masked "año" shows three stars, one per character, and "\r\n" in a message is printed as a
// literal \n so the dialog stays on one line.
TEST(TerminalUi, PrintsEachDialogOnOneLineAndAnswersFromItsQueues) {
  std::ostringstream out, err;
  TerminalUi ui(out, err);
  ui.answers = {true};
  ui.inputs = {std::string("2024/01/01"), std::nullopt, std::string("año")};
  ui.files = {"/tmp/copia.accdb"};
  EXPECT_TRUE(ui.ask_yes_no("Esa seguro que desea eliminar los datos de Comandas", "Mantora"));
  EXPECT_FALSE(ui.ask_yes_no("¿Otra vez?", ""));  // no answer left: no
  EXPECT_EQ(ui.input_box("Fecha desde", "Fecha", "", false), "2024/01/01");
  EXPECT_EQ(ui.input_box("Otra", "Fecha", "", false), std::nullopt);
  EXPECT_EQ(ui.input_box(" Ingrese el Password ", "Mantora", "", true), "año");
  EXPECT_EQ(ui.input_box("Nada", "", "", false), std::nullopt);
  EXPECT_EQ(ui.save_file("Guardar", "Access|*.accdb"), "/tmp/copia.accdb");
  EXPECT_EQ(ui.open_file("Abrir", "Access|*.accdb"), std::nullopt);
  ui.message("El sistema eliminara información de la base de datos. \r\n¿Esta seguro?", "", ui::Icon::None);
  ui.message("Los Registros han sido borrados", "Confirmacion", ui::Icon::Information);
  EXPECT_TRUE(ui.printers().empty());
  EXPECT_FALSE(ui.print_empty_line(0));
  EXPECT_EQ(out.str(),
            "[Mantora] Esa seguro que desea eliminar los datos de Comandas -> yes\n"
            "[Mantora] ¿Otra vez? -> no\n"
            "[Fecha] Fecha desde -> 2024/01/01\n"
            "[Fecha] Otra -> (cancelled)\n"
            "[Mantora]  Ingrese el Password  -> ***\n"
            "[Mantora] Nada -> (cancelled)\n"
            "[Guardar] file -> /tmp/copia.accdb\n"
            "[Abrir] file -> (cancelled)\n"
            "[Mantora] El sistema eliminara información de la base de datos. \\n¿Esta seguro?\n"
            "[Confirmacion] Los Registros han sido borrados\n");
  EXPECT_EQ(err.str(), "");
}

// Standard output carries the dialogs only: the steps of a long operation
// are reported on the error stream, and Ctrl-C during one becomes a cancel
// request instead of ending the program.
TEST(TerminalUi, StepsGoToTheErrorStreamAndInterruptRequestsCancel) {
  std::ostringstream out, err;
  TerminalUi ui(out, err);
  // busy(true) installs the SIGINT handler; busy(false) restores the default handling.
  ui.busy(true);
  // A step is numbered from one: progress(0, 2, ...) prints "paso 1 de 2", and progress(2, 2, "")
  // prints nothing.
  ui.progress(0, 2, "Día 2024/03/07");
  EXPECT_FALSE(ui.cancel_requested());
  // std::raise runs the handler before it returns, so the flag is set by the next line.
  std::raise(SIGINT);  // handled: the test goes on
  EXPECT_TRUE(ui.cancel_requested());
  ui.progress(1, 2, "Día 2024/03/08");
  ui.progress(2, 2, "");
  ui.busy(false);
  ui.message("Proceso cancelado: 1 de 2 pasos completados", "", ui::Icon::Information);
  EXPECT_EQ(err.str(), "paso 1 de 2: Día 2024/03/07\npaso 2 de 2: Día 2024/03/08\n");
  EXPECT_EQ(out.str(), "[Mantora] Proceso cancelado: 1 de 2 pasos completados\n");
  struct sigaction now {};
  // With a null new action, sigaction only reads the current handling into now.
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);  // the default handling is back
}

// The option and its value are removed and the other arguments keep their order; without --home
// the result is empty; a relative path is joined to the current folder, while an absolute one is
// returned as given, trailing slash included.
TEST(TakeHomeOption, RemovesTheOptionAndMakesThePathAbsolute) {
  std::vector<std::string> args = {"sql", "--home", "/srv/pos/", "SELECT 1"};
  EXPECT_EQ(take_home_option(args), "/srv/pos/");
  EXPECT_EQ(args, (std::vector<std::string>{"sql", "SELECT 1"}));
  args = {"run", "BtnCerrar"};
  EXPECT_EQ(take_home_option(args), "");
  EXPECT_EQ(args.size(), 2u);
  args = {"--home", "rel"};
  EXPECT_EQ(take_home_option(args), (std::filesystem::current_path() / "rel").string());
}

}  // namespace
}  // namespace mantora::console::cli
