// The communications queue: the data row's statement and stored values, the
// value encoding, request rows, re-sending, quotes in the origin, and an
// older queue table that refuses rows one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/dao_general.h"
#include "jet/dates.h"
#include "support/fixture.h"
#include "sync/dao_comunicaciones.h"
#include "ui/scripted_ui.h"

namespace mantora::sync {
namespace {

using data::DAO_General;
using data::Variant;
using jet::Type;
using jet::Value;

// A point-of-sale database of the given shape with a small source table, opened through DAO_General.
class Queue : public ::testing::Test {
 protected:
  // The fixture's own connection is closed before DAO_General opens the same file; calling open
  // again replaces the fixture, deleting the previous folder.
  void open(posdb::Shape shape = posdb::Shape::Current) {
    f = std::make_unique<posdb::Fixture>(posdb::FixtureOptions{.shape = shape});
    f->db().execute("CREATE TABLE fuente (Codigo LONG, Nombre TEXT(200), Precio DOUBLE, Activo YESNO, Fecha DATETIME)");
    f->db().execute("INSERT INTO fuente VALUES (13, 'Pan', 2500.5, True, #2026/03/07#)");
    f->close();
    dao.AbrirConexion(f->path());
  }
  void SetUp() override { open(); }
  Value cell(const std::string& sql) {
    auto rs = dao.Query(sql);
    return rs->eof() ? Value::null() : rs->field(0).value();
  }
  long count(const std::string& where = "") {
    // The condition is appended as it stands, so it must begin with a space, e.g. " WHERE Tabla =
    // 25".
    return static_cast<long>(cell("SELECT COUNT(*) FROM comunicaciones" + where).number());
  }

  std::unique_ptr<posdb::Fixture> f;
  ui::ScriptedUi ui;
  DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
};

TEST_F(Queue, ExampleRowStatementAndStoredValues) {
  DAO_Comunicaciones cola(dao, "K1001");
  auto rs = dao.Query("SELECT * FROM fuente");
  // Every value is sent as quoted text except yes/no, sent as 1; the date #2026/03/07# is written
  // day first as '07/03/2026'.
  EXPECT_EQ(cola.sentencia_registro(*rs, 1, "A", kServidor),
            "INSERT INTO comunicaciones (Servicio, Tabla, Origen, Destino, Funcion , Campo1, Campo2, Campo3, Campo4, "
            "Campo5) VALUES (2, 1, 'K1001', '000000000000000', 'A','13','Pan','2500.5',1,'07/03/2026') ");
  ASSERT_TRUE(cola.setRegistros(*rs, 1, "A", kServidor));
  EXPECT_FALSE(rs->eof());  // left on its first row for the caller
  EXPECT_EQ(rs->field(0).value(), Value::long_(13));

  auto row = dao.Query("SELECT * FROM comunicaciones");
  ASSERT_FALSE(row->eof());
  EXPECT_EQ(row->field("Servicio").value().number(), 2);
  EXPECT_EQ(row->field("Tabla").value().number(), 1);
  EXPECT_EQ(row->field("Origen").text(), "K1001");
  EXPECT_EQ(row->field("Destino").text(), "000000000000000");
  EXPECT_EQ(row->field("Funcion").text(), "A");
  EXPECT_EQ(row->field("Enviado").value(), Value::boolean(false));  // never Null: the synchronizer selects False
  const char* expected[] = {"13", "Pan", "2500.5", "1", "07/03/2026"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(row->field("Campo" + std::to_string(i + 1)).value(), Value::string(expected[i]));
  // The source has five columns, so Campo6 onward stay Null.
  EXPECT_TRUE(row->field("Campo6").is_null());
  row->move_next();
  EXPECT_TRUE(row->eof());
  EXPECT_TRUE(ui.lines().empty());
}

TEST(QueueEncoding, EveryKindOfValue) {
  struct Case {
    const char* what;
    Value value;
    Type column;
    const char* item;
  };
  const double day = jet::date_serial(2025, 12, 31);
  // Each case gives the exact item encode_item appends: Null, empty and binary values give '';
  // quotes are doubled; numeric text is normalized ("00123" to '123', "2500,5" to '2500.5');
  // yes/no is unquoted 1 or 0, and -1 in a yes/no column gives 1; a date with a time keeps only
  // the day, and a value with no day part keeps only the time.
  const Case cases[] = {
      {"null", Value::null(), Type::String, "''"},
      {"null date", Value::null(), Type::Date, "''"},
      {"empty", Value(), Type::Empty, "''"},
      {"empty text", Value::string(""), Type::String, "''"},
      {"quote", Value::string("O'Brien"), Type::String, "'O''Brien'"},
      {"two quotes", Value::string("''"), Type::String, "''''''"},
      {"numeric text", Value::string("00123"), Type::String, "'123'"},
      {"shop's decimal text", Value::string("2500,5"), Type::String, "'2500.5'"},
      {"text", Value::string("Pan tajado"), Type::String, "'Pan tajado'"},
      {"long", Value::long_(13), Type::Long, "'13'"},
      {"double", Value::double_(0.75), Type::Double, "'0.75'"},
      {"double 1234.5", Value::double_(1234.5), Type::Double, "'1234.5'"},
      {"negative", Value::double_(-3), Type::Double, "'-3'"},
      {"single", Value::single(12345.67), Type::Single, "'12345.67'"},
      {"single third", Value::single(1.0 / 3), Type::Single, "'0.3333333'"},
      {"currency", Value::currency(10.25), Type::Currency, "'10.25'"},
      {"yes", Value::boolean(true), Type::Boolean, "1"},
      {"no", Value::boolean(false), Type::Boolean, "0"},
      {"yes/no column as number", Value::long_(-1), Type::Boolean, "1"},
      {"date", Value::date(day), Type::Date, "'31/12/2025'"},
      {"date with time", Value::date(day + jet::time_serial(10, 0, 0)), Type::Date, "'31/12/2025'"},
      {"time only", Value::date(jet::time_serial(14, 5, 9)), Type::Date, "'14:05:09'"},
      {"zero date", Value::date(0), Type::Date, "'00:00:00'"},
      {"long binary", Value::binary("\x01\x02'"), Type::Binary, "''"},
      {"text in a long binary column", Value::string("abc"), Type::Binary, "''"},
  };
  // SCOPED_TRACE names the failing case in the test output.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out;
    encode_item(out, c.value, c.column);
    EXPECT_EQ(out, c.item);
  }
}

TEST_F(Queue, SingleColumnSendsTheDigitsTheShopSees) {
  dao.comando("CREATE TABLE medidas (Peso SINGLE)");
  dao.comando("INSERT INTO medidas VALUES (12345.67)");
  auto rs = dao.Query("SELECT * FROM medidas");
  DAO_Comunicaciones(dao, "K1001").setRegistros(*rs, 1, "A", kServidor);
  // A Single is sent with the digits it shows, 12345.67, not the longer digits of its value
  // widened to a double.
  EXPECT_EQ(cell("SELECT Campo1 FROM comunicaciones"), Value::string("12345.67"));
}

TEST_F(Queue, QuotesInOriginAndValuesAreStoredAsTyped) {
  // After the doubled quote is read, Nombre holds "Sede O'Neil')".
  dao.comando("INSERT INTO fuente (Codigo, Nombre) VALUES (14, 'Sede O''Neil'')')");
  DAO_Comunicaciones cola(dao, "K'1') ; DELETE FROM fuente --001");
  auto rs = dao.Query("SELECT * FROM fuente ORDER BY Codigo");
  cola.setRegistros(*rs, 1, "A'", kServidor);
  cola.setSolicitud(13, "A", kServidor, Variant(std::string("x'y")));
  EXPECT_TRUE(ui.lines().empty());
  // Two data rows, 13 and 14, plus the request row.
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(count(" WHERE Origen = 'K''1'') ; DELETE FROM fuente --001'"), 3);
  EXPECT_EQ(cell("SELECT Campo2 FROM comunicaciones WHERE Campo1 = '14'"), Value::string("Sede O'Neil')"));
  EXPECT_EQ(cell("SELECT Funcion FROM comunicaciones WHERE Campo1 = '14'"), Value::string("A'"));
  EXPECT_EQ(cell("SELECT Campo2 FROM comunicaciones WHERE Servicio = 1"), Value::string("x'y"));
  // The source table keeps both rows: the DELETE inside the origin was stored as text, never run.
  EXPECT_EQ(cell("SELECT COUNT(*) FROM fuente").number(), 2);

  // After reenviar from the origin "O'K002", all three rows carry that origin and are unsent.
  DAO_Comunicaciones(dao, "O'K002").reenviar();
  EXPECT_EQ(count(" WHERE Origen = 'O''K002' AND Enviado = False"), 3);
}

TEST_F(Queue, RequestRowAndResending) {
  // A row already sent, from another origin, that reenviar must put back in the queue.
  dao.comando(
      "INSERT INTO comunicaciones (Servicio, Tabla, Origen, Destino, Funcion, Enviado) "
      "VALUES (2, 7, 'VIEJO', '000000000000000', 'A', True)");
  DAO_Comunicaciones cola(dao, "K1002");
  cola.setSolicitud(27, "E", kServidor, Variant(int16_t{2019}));
  cola.setSolicitud(27, "E", "", Variant(int16_t{2020}));  // no addressee: nothing
  auto rs = dao.Query("SELECT * FROM comunicaciones WHERE Servicio = 1");
  ASSERT_FALSE(rs->eof());
  EXPECT_EQ(rs->field("Tabla").value().number(), 27);
  EXPECT_EQ(rs->field("Origen").text(), "K1002");
  EXPECT_EQ(rs->field("Funcion").text(), "E");
  EXPECT_EQ(rs->field("Campo1").value(), Value::string(""));
  // A request row leaves Campo1 empty and carries its value, 2019, in Campo2.
  EXPECT_EQ(rs->field("Campo2").value(), Value::string("2019"));
  EXPECT_EQ(rs->field("Enviado").value(), Value::boolean(false));
  rs->move_next();
  EXPECT_TRUE(rs->eof());

  cola.reenviar();
  // Both the old sent row and the new request are unsent under K1002 after reenviar.
  EXPECT_EQ(count(" WHERE Enviado = False AND Origen = 'K1002'"), 2);
  cola.borrarCola();
  EXPECT_EQ(count(), 0);
}

TEST_F(Queue, EmptySourceOrNoAddresseeWritesNothing) {
  DAO_Comunicaciones cola(dao, "K1001");
  auto empty = dao.Query("SELECT * FROM fuente WHERE Codigo = 0");
  // An empty source and an empty addressee both report success and write no row.
  EXPECT_TRUE(cola.setRegistros(*empty, 1, "A", kServidor));
  auto rs = dao.Query("SELECT * FROM fuente");
  EXPECT_TRUE(cola.setRegistros(*rs, 1, "A", ""));
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Queue, BatchesThroughTheRunnerAndStopOnCancel) {
  DAO_General::Step step(dao);  // one transaction: the test stays quick
  // These rows plus the original one give two full batches and a third of 11 rows.
  for (int i = 0; i < 2 * kFilasPorLote + 10; ++i)
    dao.comando("INSERT INTO fuente (Codigo, Nombre) VALUES (?, 'x')", {Variant(int32_t{100 + i})});
  auto rs = dao.Query("SELECT * FROM fuente");
  int batches = 0;
  DAO_Comunicaciones cola(dao, "K1001");
  // The runner receives the batch count and a function that writes batch i; returning false stands
  // for a cancel.
  const bool done = cola.setRegistros(*rs, 1, "A", kServidor, [&](int count, const std::function<void(int)>& batch) {
    batches = count;
    batch(0);
    return false;  // cancelled after the first batch
  });
  EXPECT_FALSE(done);
  EXPECT_EQ(batches, 3);
  // Only the first batch is written, and the recordset is back on its first row, 13.
  EXPECT_EQ(count(), kFilasPorLote);
  EXPECT_FALSE(rs->eof());
  EXPECT_EQ(rs->field(0).value(), Value::long_(13));
  step.commit();
}

// A table read a batch at a time by its key: every row that matches when the upload begins goes once, in key
// order, across key gaps; a row added during the upload waits for the next one; the erase request goes first.
TEST_F(Queue, LargeTableByKeyEveryMatchingRowOnceInKeyOrder) {
  DAO_General::Step step(dao);  // one transaction: the test stays quick
  dao.comando("CREATE TABLE grande (Id COUNTER PRIMARY KEY, Dia LONG, Nombre TEXT(20))");
  // Dia takes 0 to 4 in turn, so the filter Dia >= 1 keeps four rows in five; then every Id that
  // is a multiple of 7 is deleted.
  const int rows = 3 * kFilasPorLote;
  for (int i = 0; i < rows; ++i)
    dao.comando("INSERT INTO grande (Dia, Nombre) VALUES (?, 'x')", {Variant(int32_t{i % 5})});
  dao.comando("DELETE FROM grande WHERE Id MOD 7 = 0");  // gaps in the key
  std::vector<std::string> expected;
  {
    // The expected rows are read before the upload, so a row added during it must not appear among
    // those sent.
    auto rs = dao.Query("SELECT Id FROM grande WHERE Dia >= 1 ORDER BY Id");
    for (; !rs->eof(); rs->move_next()) expected.push_back(rs->field(0).text());
  }
  DAO_Comunicaciones cola(dao, "K1001");
  int batches = 0;
  const bool done = cola.setRegistros(
      DAO_Comunicaciones::FuentePorClave{"Id, Nombre", "grande", "Dia >= 1", "Id"}, 24, "A", kServidor,
      [&](int count, const std::function<void(int)>& batch) {
        batches = count;
        for (int i = 0; i < count; ++i) {
          batch(i);
          // The new row has Dia 4 and matches the filter, yet it is added after the upload began,
          // so it must wait for the next one.
          if (i == 0) dao.comando("INSERT INTO grande (Dia, Nombre) VALUES (4, 'venta nueva')");
        }
        return true;
      },
      [&] { cola.setSolicitud(24, "E", kServidor, Variant(std::string())); });
  EXPECT_TRUE(done);
  // A rounded-up division: with 11 expected rows and batches of 5, (11 + 4) / 5 gives 3.
  EXPECT_EQ(batches, static_cast<int>((expected.size() + kFilasPorLote - 1) / kFilasPorLote));
  std::vector<std::string> sent;
  auto rs = dao.Query("SELECT Servicio, Campo1, Campo2 FROM comunicaciones WHERE Tabla = 24 ORDER BY ID");
  ASSERT_FALSE(rs->eof());
  EXPECT_EQ(rs->field(0).text(), "1");  // the erase request first
  for (rs->move_next(); !rs->eof(); rs->move_next()) {
    sent.push_back(rs->field(1).text());
    EXPECT_EQ(rs->field(2).text(), "x");
  }
  EXPECT_EQ(sent, expected);
  // Nothing matches: the erase request alone.
  EXPECT_TRUE(cola.setRegistros(DAO_Comunicaciones::FuentePorClave{"Id", "grande", "Dia > 99", "Id"}, 25, "A",
                                kServidor, {}, [&] { cola.setSolicitud(25, "E", kServidor, Variant(std::string())); }));
  // With nothing matching and no runner, only the erase request is written.
  EXPECT_EQ(count(" WHERE Tabla = 25"), 1);
  step.commit();
}

// Batches cut by a date: the lines of one day never straddle two batches, lines without a date go first.
TEST_F(Queue, LargeTableByDateKeepsEachDayInOneBatch) {
  DAO_General::Step step(dao);
  dao.comando("CREATE TABLE diario (Id LONG, Fecha DATETIME)");
  // 2,000 dated rows per day across 3 * kFilasPorLote rows, plus 10 rows with a Null date.
  constexpr int kPerDay = 2000, kDated = 3 * kFilasPorLote, kUndated = 10;
  for (int i = 0; i < kDated; ++i)
    dao.comando("INSERT INTO diario VALUES (?, ?)",
                {Variant(int32_t{i}), Variant::date(jet::date_serial(2024, 1, 1) + i / kPerDay)});
  for (int i = 0; i < kUndated; ++i) dao.comando("INSERT INTO diario (Id) VALUES (?)", {Variant(int32_t{100000 + i})});
  DAO_Comunicaciones cola(dao, "K1001");
  std::vector<long> sizes;
  EXPECT_TRUE(cola.setRegistros(DAO_Comunicaciones::FuentePorClave{"Id", "diario", "", "Fecha"}, 27, "A", kServidor,
                                [&](int lotes, const std::function<void(int)>& batch) {
                                  for (int i = 0; i < lotes; ++i) {
                                    const long before = count();
                                    batch(i);
                                    // Each batch's size is the growth of the queue while that
                                    // batch runs.
                                    sizes.push_back(count() - before);
                                  }
                                  return true;
                                }));
  // The 5,000th, 10,000th and 15,000th dates end the dated batches: their whole days go with them.
  EXPECT_EQ(sizes, (std::vector<long>{kUndated, 3 * kPerDay, 2 * kPerDay, kFilasPorLote}));
  std::vector<int> ids;
  for (auto rs = dao.Query("SELECT Campo1 FROM comunicaciones WHERE Tabla = 27 ORDER BY ID"); !rs->eof();
       rs->move_next())
    ids.push_back(static_cast<int>(rs->field(0).number_or(-1)));
  ASSERT_EQ(ids.size(), static_cast<size_t>(kDated + kUndated));
  // The rows without a date carry ids from 100000 up and must come first.
  for (int i = 0; i < kUndated; ++i) EXPECT_GE(ids[i], 100000);
  // Days never go backwards across the dated rows, so one day's rows are never split by another
  // day's rows.
  for (size_t i = kUndated + 1; i < ids.size(); ++i) EXPECT_LE(ids[i - 1] / kPerDay, ids[i] / kPerDay) << i;
  std::sort(ids.begin(), ids.end());
  // Sorted, no two neighbours are equal, so with the size check above each row was sent exactly
  // once.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());  // none twice
  step.commit();
}

TEST_F(Queue, OlderQueueTableRefusesRowByRowAndGoesOn) {
  // Replaces the current-shape fixture with one in the older shape.
  open(posdb::Shape::Old);  // Campo1..Campo40 of 100 characters
  // 101 characters are one more than the older table's Campo2 holds.
  dao.comando("INSERT INTO fuente (Codigo, Nombre) VALUES (15, '" + std::string(101, 'x') + "')");
  dao.comando("INSERT INTO fuente (Codigo, Nombre) VALUES (16, 'Arepa')");
  auto rs = dao.Query("SELECT * FROM fuente ORDER BY Codigo");
  DAO_Comunicaciones cola(dao, "K1001");
  cola.setRegistros(*rs, 1, "A", kServidor);
  // Only the long row is refused, with one message; rows 13 and 16 are still queued.
  ASSERT_EQ(ui.lines().size(), 1u);  // the 101-character name
  EXPECT_NE(ui.lines()[0].find("Error 3163"), std::string::npos);
  EXPECT_NE(ui.lines()[0].find("Campo2"), std::string::npos);
  EXPECT_EQ(count(), 2);

  // A source wider than the table's 40 columns: every row refused, each with its message.
  std::string columns = "Codigo";
  // Codigo plus c2 to c41 makes 41 columns, one more than Campo1 to Campo40.
  for (int i = 2; i <= 41; ++i) columns += ", Codigo AS c" + std::to_string(i);
  ui.clear();
  auto wide = dao.Query("SELECT " + columns + " FROM fuente");
  cola.setRegistros(*wide, 1, "A", kServidor);
  // Each of the three source rows is refused, and the queue keeps its two earlier rows.
  ASSERT_EQ(ui.lines().size(), 3u);
  for (const std::string& line : ui.lines()) EXPECT_NE(line.find("Campo41"), std::string::npos) << line;
  EXPECT_EQ(count(), 2);
}

}  // namespace
}  // namespace mantora::sync
