// `mantora run` on a demo database: the compaction, then another operation
// in the same run on the reopened file; the order lines cleared to the
// control row.
#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "jet/convert.h"

namespace mantora::console::cli {
namespace {

class RunOnDemo : public console::testing::ConsoleHome {
 protected:
  void SetUp() override {
    posdb::DemoOptions options;
    options.days = 20;
    options.invoices_per_day = 10;
    write_demo(options);
  }
  std::vector<std::string> run(std::vector<std::string> args) {
    args.insert(args.end(), {"--now", "2026/12/07 15:20:00"});
    return run_lines(args);
  }
  std::string names_in_comandas() {
    std::string out;
    auto db = engine::Database::open(file("pos.accdb"), engine::kDatabasePassword);
    for (const auto& row : db->query("SELECT NombreProducto FROM COMANDAS").rows)
      out += (out.empty() ? "" : ",") + jet::to_text(row[0]);
    return out;
  }
};

TEST_F(RunOnDemo, CompactionThenClearingTheOrderLinesInOneRun) {
  ASSERT_NE(names_in_comandas(), "Registro de Control");
  std::vector<std::string> lines = run({"cmdCompactarBd", "BtnClearComandas", "--answer", "yes"});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "[Compactación de la Base de Datos] La compactación de la Base de Datos ha finalizado con exito");
  EXPECT_EQ(lines[2], "[Mantora] Esa seguro que desea eliminar los datos de Comandas -> yes");
  EXPECT_EQ(lines[3], "[Confirmacion] Los Registros han sido borrados");
  EXPECT_EQ(names_in_comandas(), "Registro de Control");
  EXPECT_TRUE(std::filesystem::exists(file("2026120715.accdb")));
}

}  // namespace
}  // namespace mantora::console::cli
