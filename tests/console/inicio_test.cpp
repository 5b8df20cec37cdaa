// The console model: control states, what the technician's actions run,
// the key filter, failed reads and closing.
#include <gtest/gtest.h>

#include "console/inicio.h"
#include "engine/error.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

// The fixture builds an Inicio on a ScriptedUi with default StartupOptions and never calls
// start(). The tests see only the states that construction sets, plus the handlers they install
// themselves.
class Window : public ::testing::Test {
 protected:
  // Records, in order, every control name the model reports as changed. Tests clear this list
  // before the step they check.
  Window() {
    w.on_change = [this](const std::string& name) { changes.push_back(name); };
  }
  // Counts the runs of a handler installed on `name`.
  void count_runs(const std::string& name) {
    // The handler records "name=value" as it reads the value while running. This shows whether the
    // new value was already stored when the handler ran.
    w.set_handler(name,
                  [this, name](Inicio& self) { runs.push_back(name + "=" + std::to_string(self.state(name).value)); });
    // Clears the changes list so that installing the handler is not counted as a change.
    changes.clear();
  }

  ui::ScriptedUi ui;
  // Members are built in declaration order. `ui` is declared above `w`, so it already exists when
  // `w` is constructed with it.
  Inicio w{ui, StartupOptions{}};
  std::vector<std::string> changes, runs;
};

TEST_F(Window, InitialStatesFollowTheTable) {
  for (const ControlDef& d : control_table()) {
    SCOPED_TRACE(d.name);
    const ControlState& s = w.state(d.name);
    EXPECT_EQ(s.caption, d.caption);
    EXPECT_EQ(s.text, d.initial_text);
    EXPECT_EQ(s.value, 0);
    EXPECT_EQ(s.selected, -1);
    // Only progress bars start hidden. Buttons and check boxes start enabled when they are inert
    // or have a handler, and every other kind of control always starts enabled.
    EXPECT_EQ(s.visible, d.kind != ControlKind::ProgressBar);
    if (d.kind == ControlKind::Button || d.kind == ControlKind::CheckBox) {
      EXPECT_EQ(s.enabled, d.inert || w.has_handler(d.name));  // inert ones are there and do nothing
    } else {
      EXPECT_TRUE(s.enabled);
    }
  }
  EXPECT_EQ(w.state("cboMes").items, month_names());
  EXPECT_TRUE(w.state("cboImpresora").items.empty());
  EXPECT_EQ(w.state("cboImpresora").text, "Impresora");
  EXPECT_EQ(w.state("TextBaseCaja").text, "0");
  EXPECT_TRUE(w.state("BtnCerrar").enabled);
  EXPECT_TRUE(w.state("cmdActualizarServidor").enabled);
  EXPECT_FALSE(w.closed());
  // An unknown name makes state() throw std::out_of_range.
  EXPECT_THROW(w.state("nada"), std::out_of_range);
}

// Steps through the ways a value can change. set_value runs the handler only when the value
// differs. set_value_silently stores the value without running it, so the set_value to 1 that
// follows runs nothing. check runs the handler even though the value is already 1. Each click
// flips the value (1 to 0, then 0 to 1), and the handler sees the new value.
TEST_F(Window, SetValueRunsTheHandlerOnlyOnChange) {
  count_runs("chkDomicilio");
  struct Step {
    const char* action;
    int value;
    const char* run;
  };
  // run: what the handler saw, or "" when it did not run.
  const Step steps[] = {
      {"set_value", 1, "chkDomicilio=1"},
      {"set_value", 1, ""},
      {"set_value", 0, "chkDomicilio=0"},
      {"silently", 1, ""},
      {"set_value", 1, ""},
      {"check", 1, "chkDomicilio=1"},
      {"click", -1, "chkDomicilio=0"},
      {"click", -1, "chkDomicilio=1"},
      {"silently", 0, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " " + std::to_string(s.value));
    runs.clear();
    std::string action = s.action;
    if (action == "set_value") w.set_value("chkDomicilio", s.value);
    else if (action == "silently") w.set_value_silently("chkDomicilio", s.value);
    else if (action == "check") w.check("chkDomicilio", s.value);
    else w.click("chkDomicilio");
    EXPECT_EQ(runs, std::string(s.run).empty() ? std::vector<std::string>{} : std::vector<std::string>{s.run});
  }
  EXPECT_TRUE(ui.lines().empty());
}

// Each case first empties the field and then clears `changes`, so only the typed text is counted.
// Refused keys are dropped, and a backspace removes the character before it: "12\b3" gives "13",
// and "\b\b1" on an empty field gives "1". A single set_text sends one notification even when
// every key is refused, as with "abc".
TEST_F(Window, KeyFilterDropsRefusedKeysOfTheNumericFields) {
  struct Case {
    const char* typed;
    const char* numeric;
  };
  const Case cases[] = {
      {"12345", "12345"}, {"12a3", "123"}, {"1,5", "1,5"},  {"1.5", "15"},  {"-7", "7"},
      {" 8 ", "8"},       {"ñ9", "9"},     {"12\b3", "13"}, {"\b\b1", "1"}, {"abc", ""},
  };
  for (const char* field : {"TextIdFactura", "txtNumDevolucion"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(field) + " <- " + c.typed);
      w.set_text(field, "");
      changes.clear();
      w.set_text(field, c.typed);
      EXPECT_EQ(w.state(field).text, c.numeric);
      // The view hears of it, a dropped key included, to show the field's text.
      EXPECT_EQ(changes, std::vector<std::string>{field});
    }
  }
  // Other fields take any text.
  w.set_text("TextClave", "12a3-ñ");
  // Fields other than TextIdFactura and txtNumDevolucion keep letters, a minus sign and non-ASCII
  // text unchanged.
  EXPECT_EQ(w.state("TextClave").text, "12a3-ñ");
}

// SoloNumeros takes the key by reference. It returns whether the key passes, and sets a refused
// key to 0. Backspace (8) passes; '.', '-', space, 13 and 0xF1 are refused.
TEST(SoloNumeros, DigitsCommaAndBackspacePass) {
  struct Case {
    int key;
    bool passes;
  };
  const Case cases[] = {{'0', true},  {'5', true},  {'9', true},  {',', true}, {8, true},    {'.', false},
                        {'-', false}, {'a', false}, {' ', false}, {13, false}, {0xF1, false}};
  for (const Case& c : cases) {
    int key = c.key;
    EXPECT_EQ(SoloNumeros(key), c.passes) << c.key;
    EXPECT_EQ(key, c.passes ? c.key : 0) << c.key;
  }
}

// select_item stores the index and copies that item into the text. set_date stores the number as
// given. Each call sends one notification, in call order. Index 12 is past the twelve months (0 to
// 11), so select_item throws.
TEST_F(Window, ListsDatesAndCaptionsNotifyTheView) {
  w.select_item("cboMes", 2);
  EXPECT_EQ(w.state("cboMes").selected, 2);
  EXPECT_EQ(w.state("cboMes").text, "Marzo");
  w.set_date("fecha", 45358);
  EXPECT_EQ(w.state("fecha").date, 45358);
  w.set_caption("cmdRventYY", "Procesando...");
  EXPECT_EQ(w.state("cmdRventYY").caption, "Procesando...");
  EXPECT_EQ(changes, (std::vector<std::string>{"cboMes", "fecha", "cmdRventYY"}));
  EXPECT_THROW(w.select_item("cboMes", 12), std::out_of_range);
}

// A click runs the handler in a guard. An EngineError stops the handler at the throw and is shown
// as "[Mantora] Error <number> (<description>)" with the error icon. kUnknownTable is shown as
// 3078.
TEST_F(Window, FailedReadAbandonsTheOperationWithItsNumberAndDescription) {
  std::vector<std::string> steps;
  w.set_handler("cmdRventYY", [&](Inicio&) {
    steps.push_back("before");
    throw engine::EngineError(engine::errc::kUnknownTable, "The table 'rvent' does not exist");
    steps.push_back("after");
  });
  w.click("cmdRventYY");
  EXPECT_EQ(steps, std::vector<std::string>{"before"});
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Error 3078 (The table 'rvent' does not exist)"});
  EXPECT_EQ(ui.shown()[0].icon, ui::Icon::Error);
}

// The failing chkWeb handler runs from inside set_value, within the outer guarded call. Its
// exception ends the outer lambda too, so "fill 2" never runs and the failure is shown once.
TEST_F(Window, FailureInsideANestedHandlerEndsTheWholeOperationOnce) {
  std::vector<std::string> steps;
  w.set_handler("chkWeb", [&](Inicio&) { throw engine::EngineError(3265, "Unknown column 'VR'"); });
  w.guarded([&] {
    steps.push_back("fill 1");
    w.set_value("chkWeb", 1);  // its handler fails
    steps.push_back("fill 2");
  });
  EXPECT_EQ(steps, std::vector<std::string>{"fill 1"});
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Error 3265 (Unknown column 'VR')"});
  // Other exceptions are faults of the program, not failed reads.
  EXPECT_THROW(w.guarded([] { throw std::logic_error("bug"); }), std::logic_error);
  ui.clear();
  // A guarded call that throws nothing shows no message.
  w.guarded([] {});
  EXPECT_TRUE(ui.lines().empty());
}

// After BtnCerrar the model reports itself closed. A later click on a control with a handler
// neither runs it nor shows anything.
TEST_F(Window, CerrarClosesTheWindowAndNothingRunsAfter) {
  count_runs("cmdGrabarFE");
  w.click("BtnCerrar");
  EXPECT_TRUE(w.closed());
  w.click("cmdGrabarFE");
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(ui.lines().empty());
}

// Clicks every enabled-state-false, handler-less, non-inert button. The empty message list and the
// still-open window after the loop show that none of them acted.
TEST_F(Window, DisabledAndInertControlsDoNothing) {
  // A button without handler is disabled: clicking it runs nothing.
  for (const ControlDef& d : control_table()) {
    if (d.kind != ControlKind::Button || d.inert || w.has_handler(d.name)) continue;
    EXPECT_FALSE(w.state(d.name).enabled) << d.name;
    w.click(d.name);
  }
  w.click("cmdSincronizarProductosServidor");
  w.click("chkFacturacion");
  // The inert check box still toggles from 0 to 1 on a click, but no handler runs and no message
  // appears.
  EXPECT_EQ(w.state("chkFacturacion").value, 1);  // the box ticks, nothing else happens
  EXPECT_TRUE(ui.lines().empty());
  EXPECT_FALSE(w.closed());
}

}  // namespace
}  // namespace mantora::console
