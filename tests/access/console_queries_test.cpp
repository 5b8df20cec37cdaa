// console_queries_test.cpp — after an import, the saved queries the console
// reads by name get the console's own definition when the source held them
// and they run on the imported tables.
#include <gtest/gtest.h>

#include "access/access_files.h"
#include "access/access_import.h"
#include "posdb/builder.h"
#include "posdb/schema.h"

namespace mantora::access {
namespace {

// The point-of-sale tables as an import writes them: no saved queries.
std::unique_ptr<engine::Database> imported_tables(const std::string& path, bool with_movements) {
  auto db = engine::Database::create(path, "");
  for (const posdb::TableDef& t : posdb::tables(posdb::Shape::Current))
    if (with_movements || t.name != "movinv") db->execute(posdb::create_table_sql(t));
  return db;
}

TEST(ConsoleQueries, TheSourcesQueriesTheConsoleReadsAreSavedWithItsDefinition) {
  testing::ScratchFolder folder;
  auto db = imported_tables(folder.path("pos.mdb"), true);
  ImportSummary summary;
  summary.stored_queries_not_copied = {"Consulta1", "costofinalinsumos", "SaldoInsumosUltimoCierre"};
  recreate_console_queries(*db, summary);
  EXPECT_EQ(summary.stored_queries_recreated,
            (std::vector<std::string>{"costofinalinsumos", "SaldoInsumosUltimoCierre"}));
  EXPECT_EQ(summary.stored_queries_not_copied, std::vector<std::string>{"Consulta1"});
  EXPECT_TRUE(db->has_stored_query("COSTOFINALINSUMOS"));
  EXPECT_FALSE(db->has_stored_query("UltimoRegistroInventario"));  // the source had none
  EXPECT_NO_THROW(db->query("SELECT * FROM COSTOFINALINSUMOS"));
}

TEST(ConsoleQueries, AQueryThatDoesNotRunOnTheImportedTablesStaysNotCopied) {
  testing::ScratchFolder folder;
  auto db = imported_tables(folder.path("pos.mdb"), false);
  ImportSummary summary;
  summary.stored_queries_not_copied = {"COSTOFINALINSUMOS"};
  recreate_console_queries(*db, summary);
  EXPECT_TRUE(summary.stored_queries_recreated.empty());
  EXPECT_EQ(summary.stored_queries_not_copied, std::vector<std::string>{"COSTOFINALINSUMOS"});
  EXPECT_FALSE(db->has_stored_query("COSTOFINALINSUMOS"));
  EXPECT_FALSE(db->in_transaction());
}

}  // namespace
}  // namespace mantora::access
