// Building a database from the schema data: the file kind follows the name,
// every table, column, index and stored query is there, in both shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/error.h"
#include "jet/convert.h"
#include "posdb/builder.h"
#include "posdb/lookup.h"
#include "support/fixture.h"

namespace mantora::posdb {
namespace {

// An unencrypted SQLite file begins with the 15 characters "SQLite format 3" and a NUL byte, so
// only the first 15 are compared. The zeroed buffer makes a missing or short file read as false.
bool plain_sqlite_header(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return std::string(head, 15) == "SQLite format 3";
}

// The cases show that the name alone decides. A trailing "accdb" in any letter case means
// encrypted, even without a dot, while a later extension such as ".bak" does not.
TEST(Builder, FileNamesEndingInAccdbAreEncryptedInAnyLetterCase) {
  struct Case {
    const char* name;
    bool encrypted;
  };
  const Case cases[] = {
      {"a.accdb", true}, {"b.ACCDB", true}, {"c.Accdb", true},      {"d.mdb", false},
      {"e.MDB", false},  {"accdb", true},   {"f.accdb.bak", false}, {"g.db", false},
  };
  Fixture folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::is_accdb_name(c.name), c.encrypted);
    std::string path = folder.file(c.name);
    {
      // The database lives only inside this block, so it is closed before its header is read and
      // the file is opened again.
      auto db = create_database(path, Shape::Current);
      EXPECT_EQ(db->encrypted(), c.encrypted);
    }
    EXPECT_EQ(plain_sqlite_header(path), !c.encrypted);
    // Opened without a password, an encrypted file must be refused and a plain one accepted;
    // open_database must open both kinds.
    if (c.encrypted) {
      EXPECT_THROW(engine::Database::open(path, ""), engine::EngineError);
    } else {
      EXPECT_NO_THROW(engine::Database::open(path, ""));
    }
    EXPECT_NO_THROW(open_database(path));
  }
}

// The fixture's file stays on disk after close, so create_database must throw rather than write
// over it.
TEST(Builder, RefusesAnExistingFile) {
  Fixture f;
  f.close();
  EXPECT_THROW(create_database(f.path(), Shape::Current), engine::EngineError);
}

class BuiltShape : public ::testing::TestWithParam<Shape> {};

// Runs once per shape. The count of tables leaves out MSysQueries, so it can be compared with the
// schema's own table list.
TEST_P(BuiltShape, HasEveryTableColumnIndexAndStoredQuery) {
  FixtureOptions o;
  o.shape = GetParam();
  Fixture f(o);
  engine::Database& db = f.db();
  size_t user_tables = 0;
  for (const std::string& name : db.table_names())
    if (!same_name(name, "MSysQueries")) ++user_tables;
  EXPECT_EQ(user_tables, tables(GetParam()).size());
  for (const TableDef& def : tables(GetParam())) {
    SCOPED_TRACE(def.name);
    std::optional<engine::TableDescription> t = db.table(def.name);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->columns.size(), def.columns.size());
    for (size_t i = 0; i < def.columns.size(); ++i) {
      EXPECT_TRUE(same_name(t->columns[i].name, def.columns[i].name)) << i;  // in the physical order
      const std::string& type = def.columns[i].type;
      // COUNTER and AUTOINCREMENT both make a counter column, but only COUNTER also sets key.
      EXPECT_EQ(t->columns[i].type.counter, type == "COUNTER" || type == "AUTOINCREMENT") << def.columns[i].name;
      EXPECT_EQ(t->columns[i].type.counter && t->columns[i].type.key, type == "COUNTER") << def.columns[i].name;
    }
    for (const std::string& key : def.primary_key) {
      int i = t->find(key);
      ASSERT_GE(i, 0);
      EXPECT_TRUE(t->columns[static_cast<size_t>(i)].primary_key) << key;
    }
    // Each index is there: making it again is refused.
    for (const IndexDef& ix : def.indexes)
      EXPECT_THROW(f.db().execute(create_index_sql(def, ix)), engine::EngineError) << ix.name;
  }
  for (const StoredQuery& q : stored_queries()) {
    SCOPED_TRACE(q.name);
    ASSERT_TRUE(db.has_stored_query(q.name));
    // Every parameter is given as empty text. Both shapes must have each stored query, but only
    // the current shape must also run it.
    std::vector<jet::Value> params(q.parameters.size(), jet::Value::string(""));
    if (GetParam() == Shape::Current) {
      EXPECT_NO_THROW(f.db().query("SELECT * FROM " + q.name, params));
    }
  }
}

// The name generator makes the instances end in "Old" and "Current" instead of parameter indexes.
INSTANTIATE_TEST_SUITE_P(BothShapes, BuiltShape, ::testing::Values(Shape::Old, Shape::Current),
                         [](const auto& info) { return std::string(info.param == Shape::Old ? "Old" : "Current"); });

// Every name is bracketed, so a hyphen ("Acceso-Funcion") or a space ("fecha Reserva") needs no
// other quoting. The primary key comes as a trailing table constraint.
TEST(Builder, StatementsNameEverythingInBrackets) {
  const TableDef* t = find_table(Shape::Current, "Acceso-Funcion");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(create_table_sql(*t), "CREATE TABLE [Acceso-Funcion] ([ACCESO] VARCHAR(50), [IDFUNCION] LONG)");
  const TableDef* pw = find_table(Shape::Current, "PW");
  ASSERT_NE(pw, nullptr);
  EXPECT_NE(create_table_sql(*pw).find(", PRIMARY KEY ([IDTERCERO]))"), std::string::npos);
  const TableDef* reservas = find_table(Shape::Current, "reservas");
  ASSERT_NE(reservas, nullptr);
  EXPECT_EQ(create_index_sql(*reservas, reservas->indexes.front()),
            "CREATE INDEX [idx_reservas_fecha_reserva] ON [reservas] ([fecha Reserva])");
}

}  // namespace
}  // namespace mantora::posdb
