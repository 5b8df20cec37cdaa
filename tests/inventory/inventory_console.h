// inventory_console.h — a console started on a point-of-sale fixture
// database, for the tests of the inventory operations.
#pragma once

#include "console/fixture_console.h"

namespace mantora::inventory::testing {

using InventoryConsole = console::testing::FixtureConsole;

}  // namespace mantora::inventory::testing
