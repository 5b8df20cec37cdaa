// The compact rows of a Recordset: every kind of value comes back as it was
// stored, edits and new rows keep their place, and streamed reads hold
// nothing.
#include <gtest/gtest.h>

#include "data/dao_general.h"
#include "data/row_store.h"
#include "engine/error.h"
#include "../engine/test_db.h"
#include "ui/scripted_ui.h"

namespace mantora::data {
namespace {

using engine::testing::TempDir;
using jet::Value;

// One value of each kind, including the extremes of byte, integer and long, a negative date, an
// empty string and a 5000-character string, accented text with a tab, and binary data containing a
// zero byte.
std::vector<Value> every_kind() {
  return {Value(),
          Value::null(),
          Value::boolean(true),
          Value::boolean(false),
          Value::byte(255),
          Value::integer(-32768),
          Value::long_(2147483647),
          Value::long_(-1),
          Value::long_(0),
          Value::single(1.5),
          Value::double_(-1234567.890123),
          Value::currency(19.99),
          Value::date(45358.5),
          Value::date(-657434),
          Value::string(""),
          Value::string("Niño ñandú 'x' \t tab"),
          Value::string(std::string(5000, 'a')),
          Value::binary(std::string("\0\1\2\xff", 4))};
}

TEST(RowStore, EveryKindOfValueComesBackAsStored) {
  RowStore store;
  std::vector<Value> row = every_kind();
  // The same row is appended three times and each copy is read back on its own.
  for (int i = 0; i < 3; ++i) store.append(row);
  ASSERT_EQ(store.size(), 3u);
  std::vector<Value> back;
  for (size_t r = 0; r < store.size(); ++r) {
    store.read(r, back);
    ASSERT_EQ(back.size(), row.size());
    for (size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(back[i].type(), row[i].type()) << i;
      // Values must compare equal to their originals. An empty (nothing) value is checked by its
      // type only.
      EXPECT_TRUE(back[i] == row[i] || (row[i].is_nothing() && back[i].type() == row[i].type())) << i;
    }
  }
}

TEST(RowStore, ReplacedAndWideRowsKeepTheirPlaces) {
  RowStore store;
  // 20000 two-column rows are appended so that indices far from the start are read back.
  for (int i = 0; i < 20000; ++i) store.append({Value::long_(i), Value::string("fila " + std::to_string(i))});
  // A row wider than a block gets one of its own.
  store.append({Value::string(std::string(3 << 20, 'w'))});
  store.append({Value::long_(20001)});
  // Replacing row 7 with different values leaves later rows at their indices: 19999, the wide row
  // at 20000, and 20001 still read as appended.
  store.replace(7, {Value::long_(-7), Value::null()});
  std::vector<Value> row;
  store.read(7, row);
  EXPECT_EQ(row[0].as_int(), -7);
  EXPECT_TRUE(row[1].is_null());
  store.read(19999, row);
  EXPECT_EQ(row[1].as_string(), "fila 19999");
  store.read(20000, row);
  EXPECT_EQ(row.at(0).as_string().size(), size_t{3} << 20);
  store.read(20001, row);
  EXPECT_EQ(row.at(0).as_int(), 20001);
}

// Fixture whose table t has 50 rows, n1 to n50, with counter Ids 1 to 50, reopened through
// DAO_General.
class Streaming : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("pos.mdb");
    auto db = engine::Database::create(path, "");
    db->execute("CREATE TABLE t (Id COUNTER PRIMARY KEY, Nombre TEXT(50), Hecho YESNO)");
    for (int i = 1; i <= 50; ++i)
      db->execute("INSERT INTO t (Nombre) VALUES (?)", {Value::string("n" + std::to_string(i))});
    db.reset();
    dao.AbrirConexion(path);
  }
  TempDir dir;
  std::string path;
  ui::ScriptedUi ui;
  DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
};

TEST_F(Streaming, QueryEachHandsOverEveryRowInOrder) {
  std::vector<std::string> names;
  std::vector<int64_t> ids;
  // The first handler gets the column names, then the second handler runs once per row in query
  // order; the parameter 40 keeps Ids 41 to 50.
  dao.QueryEach(
      "SELECT Id, Nombre FROM t WHERE Id > ? ORDER BY Id", {int32_t{40}},
      [&](const std::vector<std::string>& n) { names = n; },
      [&](const std::vector<Value>& row) { ids.push_back(row.at(0).as_int()); });
  EXPECT_EQ(names, (std::vector<std::string>{"Id", "Nombre"}));
  EXPECT_EQ(ids, (std::vector<int64_t>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50}));
  // No row: the columns still come.
  names.clear();
  dao.QueryEach(
      "SELECT Nombre FROM t WHERE Id < 0", {}, [&](const std::vector<std::string>& n) { names = n; },
      [&](const std::vector<Value>&) { ADD_FAILURE() << "no row expected"; });
  EXPECT_EQ(names, (std::vector<std::string>{"Nombre"}));
}

TEST_F(Streaming, HandlersCannotRunStatementsWhileRowsAreRead) {
  int refused = 0;
  dao.QueryEach(
      "SELECT Id FROM t", {}, [](const std::vector<std::string>&) {},
      [&](const std::vector<Value>& row) {
        try {
          // While QueryEach reads, every statement a row handler runs through database() throws
          // EngineError, so all 50 are refused and no row is deleted.
          dao.database().execute("DELETE FROM t");
        } catch (const engine::EngineError&) {
          ++refused;
        }
      });
  EXPECT_EQ(refused, 50);
  EXPECT_EQ(dao.ContadorFilas("t"), 50);
  // A failure inside a handler ends the read and leaves the connection usable.
  EXPECT_THROW(dao.QueryEach(
                   "SELECT Id FROM t", {}, [](const std::vector<std::string>&) {},
                   [](const std::vector<Value>&) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  // After the handler threw, comando still runs on the connection.
  EXPECT_EQ(dao.comando("DELETE FROM t WHERE Id = 1"), 1);
}

TEST_F(Streaming, RecordsetEditsOverTheCompactRows) {
  auto rs = dao.Query("SELECT * FROM t");
  ASSERT_EQ(rs->record_count(), 50);
  // The cursor moves to the second row, Id 2. Setting Hecho to Null stores false, as the check
  // after close confirms.
  rs->move_next();
  rs->set_field("Nombre", Variant("cambiado"));
  rs->set_field("Hecho", Variant::null());
  rs->update();
  EXPECT_EQ(rs->field("Nombre").text(), "cambiado");
  EXPECT_EQ(rs->field("Hecho").value(), Value::boolean(false)) << "a Yes/No field never holds Null";
  // add_new and update append row 51 and leave it current, with Hecho false when it was not set.
  rs->add_new();
  rs->set_field("Nombre", Variant("nuevo"));
  rs->update();
  EXPECT_EQ(rs->record_count(), 51);
  EXPECT_EQ(rs->field("Nombre").text(), "nuevo");
  EXPECT_EQ(rs->field("Hecho").value(), Value::boolean(false));
  // move_first returns to n1, so the appended row did not move earlier rows.
  rs->move_first();
  EXPECT_EQ(rs->field("Nombre").text(), "n1");
  rs->close();
  auto check = dao.Query("SELECT Nombre, Hecho FROM t WHERE Id = 2");
  EXPECT_EQ(check->field("Nombre").text(), "cambiado");
  EXPECT_EQ(check->field("Hecho").value(), Value::boolean(false));
  // After these edits, no row in t has a Null Hecho.
  EXPECT_EQ(dao.ContadorFilas("t WHERE Hecho IS NULL"), 0);
}

}  // namespace
}  // namespace mantora::data
