// The operations tables against the control table: the three meet only by
// control names, so a name typed wrong or an operation registered in the
// wrong file shows here. (The page layout, the window's own table of names,
// is checked against the control table in tests/qt/page_layout_test.cpp.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "console/controls.h"
#include "console/inicio.h"
#include "console/operations/operations.h"
#include "ui/scripted_ui.h"

namespace mantora::console::operations {
namespace {

// A control the technician presses: a button or a check box that is not
// inert. (No list has a click behaviour of its own.)
bool pressable(const ControlDef& d) {
  return !d.inert && (d.kind == ControlKind::Button || d.kind == ControlKind::CheckBox);
}

TEST(Operations, EveryRegisteredControlIsPressableAndInTheFileOfItsSubsystem) {
  std::set<Subsystem> files;
  std::set<std::string> registered;
  for (const OperationFile& file : operation_files()) {
    SCOPED_TRACE(subsystem_name(file.subsystem));
    EXPECT_NE(file.subsystem, Subsystem::None);
    EXPECT_TRUE(files.insert(file.subsystem).second) << "two files for one subsystem";
    EXPECT_FALSE(file.operations.empty());
    const std::string own_file = std::string("/operations/") + subsystem_name(file.subsystem) + ".cpp";
    EXPECT_TRUE(std::string(file.source).ends_with(own_file)) << file.source;
    for (const Operation& op : file.operations) {
      SCOPED_TRACE(op.control);
      EXPECT_TRUE(registered.insert(op.control).second) << "registered twice";
      EXPECT_NE(op.run, nullptr);
      const ControlDef* d = find_control(op.control);
      ASSERT_NE(d, nullptr) << "not a control of the table";
      EXPECT_TRUE(pressable(*d) || d->kind == ControlKind::List) << kind_name(d->kind);
      EXPECT_EQ(d->subsystem, file.subsystem)
          << "registered in " << subsystem_name(file.subsystem) << ", the table says " << subsystem_name(d->subsystem);
    }
  }
  // The handler table is exactly the rows of the files.
  std::set<std::string> handled;
  for (const auto& [name, handler] : Inicio::handlers()) handled.insert(name);
  EXPECT_EQ(handled, registered);
}

TEST(Operations, EveryPressableControlHasItsOperation) {
  for (const ControlDef& d : control_table()) {
    if (pressable(d)) {
      EXPECT_TRUE(Inicio::handlers().count(d.name)) << d.name << " has no operation";
    } else if (d.kind != ControlKind::List) {
      EXPECT_EQ(Inicio::handlers().count(d.name), 0u) << d.name << " cannot be pressed but has a handler";
    }
  }
}

TEST(Operations, TheWindowShowsEveryControlWithAnOperationEnabled) {
  ui::ScriptedUi ui;
  Inicio w(ui, StartupOptions{});
  for (const auto& [name, handler] : Inicio::handlers()) EXPECT_TRUE(w.state(name).enabled) << name;
  for (const ControlDef& d : control_table()) {
    if (!d.inert) continue;
    EXPECT_TRUE(w.state(d.name).enabled) << d.name;  // there, and does nothing
  }
}

}  // namespace
}  // namespace mantora::console::operations
