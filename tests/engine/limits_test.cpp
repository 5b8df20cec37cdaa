// Limits the engine keeps for the technician's data and for the process:
// whole numbers that overflow their column, scalar subqueries with more than
// one row, operator chains deeper than the binder allows, and text functions
// whose result would exceed the text limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

class Limits : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testing::make_db(dir);
    db->execute("CREATE TABLE n (ID LONG, B BYTE, I SHORT, L LONG, D DOUBLE)");
    db->execute("CREATE TABLE m (ID LONG, Delta LONG)");
    db->execute("INSERT INTO n (ID, B, I, L, D) VALUES (1, 200, 30000, 2147483000, 1)");
    db->execute("INSERT INTO n (ID, B, I, L, D) VALUES (2, 10, 10, 10, 2)");
    db->execute("INSERT INTO m (ID, Delta) VALUES (1, 1000)");
    db->execute("INSERT INTO m (ID, Delta) VALUES (2, 1)");
  }
  // Every row of n as one text, to show that a refused statement changed nothing.
  std::string rows() {
    std::string out;
    // D is left out so that only whole-number columns are compared; ',' ends each cell and ';'
    // each row, as in "2,10,10,10,;".
    for (const auto& r : db->query("SELECT ID, B, I, L FROM n ORDER BY ID").rows) {
      for (const Value& v : r) out += jet::to_text(v) + ",";
      out += ";";
    }
    return out;
  }
  // Returns the number of the EngineError the statement throws, or 0 when it runs; any other
  // exception leaves this helper and fails the test.
  int error_of(const std::string& sql) {
    try {
      db->execute(sql);
    } catch (const EngineError& e) {
      return e.number();
    }
    return 0;
  }
  // dir is declared before db, so db is destroyed first, while its directory still exists.
  TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(Limits, WholeNumbersBeyondTheColumnTypeAreNotStored) {
  struct Case {
    const char* sql;
    int error;
  };
  const Case cases[] = {
      {"UPDATE n SET L = L + 2147483000", errc::kOverflow},
      {"UPDATE n SET L = L * 1000", errc::kOverflow},
      {"UPDATE n SET L = -L - 2147483000", errc::kOverflow},
      {"UPDATE n SET I = I + 10000", errc::kOverflow},
      {"UPDATE n SET I = L", errc::kOverflow},
      {"UPDATE n SET B = B + 100", errc::kOverflow},
      {"UPDATE n SET B = I", errc::kOverflow},
      {"UPDATE n SET B = -ID", errc::kOverflow},
      {"UPDATE n INNER JOIN m ON n.ID = m.ID SET n.B = n.B + m.Delta", errc::kOverflow},
      {"UPDATE n INNER JOIN m ON n.ID = m.ID SET n.L = n.L + m.Delta", errc::kOverflow},
      {"INSERT INTO n (ID, L) SELECT n.ID + 10, L + Delta * 1000 FROM n, m", errc::kOverflow},
      {"INSERT INTO n (ID, I) SELECT ID + 10, I * 2 FROM n", errc::kOverflow},
      {"INSERT INTO n (ID, B) VALUES (9, 255 + 1)", errc::kOverflow},
      {"INSERT INTO n (ID, L) VALUES (9, 2147483647 + 1)", errc::kOverflow},
      // Within range: stored.
      {"UPDATE n SET B = B + 55 WHERE ID = 1", 0},
      {"UPDATE n SET I = I + 2767 WHERE ID = 1", 0},
      {"UPDATE n SET L = L + 647 WHERE ID = 1", 0},
  };
  // Cases run in order on the same rows, so every refused statement must leave n as it found it
  // for the in-range cases at the end to land exactly on the column maxima.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    std::string before = rows();
    EXPECT_EQ(error_of(c.sql), c.error);
    // Only refusals are compared with the snapshot, because the accepted cases change row 1 on
    // purpose.
    if (c.error) {
      EXPECT_EQ(rows(), before) << "a refused statement changed rows";
    }
  }
  // Row 1 now holds 200+55, 30000+2767 and 2147483000+647, each type's largest value; row 2 is
  // untouched because the accepted cases say WHERE ID = 1, and no failed INSERT added a row.
  EXPECT_EQ(rows(), "1,255,32767,2147483647,;2,10,10,10,;");
}

TEST_F(Limits, SelectIntoChecksWholeNumbersOfTheNewTable) {
  // L + 1000 overflows on row 1, and the next line expects table big not to exist afterwards, so a
  // failed SELECT INTO must leave no partly built table.
  EXPECT_EQ(error_of("SELECT ID, L + 1000 AS Big INTO big FROM n"), errc::kOverflow);
  EXPECT_THROW(db->query("SELECT * FROM big"), EngineError);
  // Only row 2 is selected, so Small is 10 + 1 = 11 and fits.
  EXPECT_EQ(error_of("SELECT ID, L + 1 AS Small INTO small FROM n WHERE ID = 2"), 0);
  EXPECT_EQ(jet::to_text(db->query("SELECT Small FROM small").rows.at(0).at(0)), "11");
}

TEST_F(Limits, ScalarSubqueryWithSeveralRowsIsAnError) {
  struct Case {
    const char* sql;
    const char* value;
  };  // value nullptr: error 3354
  // A nullptr value means the query must fail with kSubqueryRows. A subquery that matches no row
  // (ID = 99) gives a null rather than an error, and IN accepts any number of rows.
  const Case cases[] = {
      {"SELECT (SELECT L FROM n)", nullptr},
      {"SELECT ID FROM n WHERE L = (SELECT L FROM n WHERE ID > 0)", nullptr},
      {"SELECT ID, (SELECT Delta FROM m WHERE m.ID >= n.ID) FROM n", nullptr},
      {"SELECT (SELECT L FROM n WHERE ID = 2)", "10"},
      {"SELECT (SELECT L FROM n WHERE ID = 99)", "NULL"},
      {"SELECT (SELECT MAX(L) FROM n)", "2147483000"},
      {"SELECT (SELECT TOP 1 L FROM n ORDER BY L)", "10"},
      {"SELECT (SELECT Delta FROM m WHERE m.ID = n.ID) FROM n WHERE ID = 1", "1000"},
      {"SELECT COUNT(*) FROM n WHERE ID IN (SELECT ID FROM m)", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      ResultSet rs = db->query(c.sql);
      ASSERT_NE(c.value, nullptr) << "expected error 3354";
      ASSERT_FALSE(rs.rows.empty());
      // The last cell is read so that the correlated case, whose first column is ID, is judged by
      // its subquery column.
      const Value& v = rs.rows[0].back();
      EXPECT_EQ(v.is_null() ? "NULL" : jet::to_text(v), c.value);
    } catch (const EngineError& e) {
      EXPECT_EQ(c.value, nullptr) << e.what();
      EXPECT_EQ(e.number(), errc::kSubqueryRows);
      EXPECT_NE(std::string(e.what()).find("At most one record can be returned by this subquery"), std::string::npos);
    }
  }
  std::string before = rows();
  // The same rule holds inside UPDATE: m has two rows, so the statement is refused and n keeps its
  // rows.
  EXPECT_EQ(error_of("UPDATE n SET L = (SELECT Delta FROM m)"), errc::kSubqueryRows);
  EXPECT_EQ(rows(), before);
}

// A flat chain of thousands of operators is a tree that deep: it must fail
// cleanly (or run), never overflow the stack.
TEST_F(Limits, LongOperatorChainsDoNotCrash) {
  struct Case {
    const char* head;
    const char* term;
    const char* op;
  };
  const Case cases[] = {
      {"SELECT 1", "1", " + "},
      {"SELECT 'a'", "'a'", " & "},
      {"SELECT ID FROM n WHERE ID = 1", "ID = 1", " OR "},
      {"SELECT ID FROM n WHERE ID = 1", "ID = 1", " AND "},
      {"SELECT 2", "2", " * "},
      {"SELECT 1", "ID", " - "},
  };
  // Below 1000 terms a chain may run or fail with any positive error; above 1000 it must be
  // refused with kTooComplex, and running it at all is a failure.
  for (int terms : {300, 5000, 50000}) {
    for (const Case& c : cases) {
      std::string sql = c.head;
      // terms-1 copies of op+term follow the head, so the chain has exactly terms operands; 3
      // terms of " + " give "SELECT 1 + 1 + 1".
      for (int i = 1; i < terms; ++i) sql += std::string(c.op) + c.term;
      // ID needs a table, so that case gets FROM n after its chain, as in "SELECT 1 - ID - ID FROM
      // n".
      if (std::string(c.term) == "ID") sql += " FROM n";
      SCOPED_TRACE(std::string(c.op) + " x " + std::to_string(terms));
      try {
        db->query(sql);
        EXPECT_LT(terms, 1000) << "a chain this long was expected to be refused";
      } catch (const EngineError& e) {
        EXPECT_GT(e.number(), 0);
        if (terms > 1000) {
          EXPECT_EQ(e.number(), errc::kTooComplex) << e.what();
        }
      }
    }
  }
  // 5000 self-joins of n, each on a<i>.ID = a0.ID; this only has to throw an EngineError, with no
  // particular number.
  std::string joins = "SELECT * FROM n AS a0";
  for (int i = 1; i < 5000; ++i)
    joins += " INNER JOIN n AS a" + std::to_string(i) + " ON a" + std::to_string(i) + ".ID = a0.ID";
  EXPECT_THROW(db->query(joins), EngineError);
}

TEST_F(Limits, TextFunctionsRefuseResultsBeyondTheTextLimitBeforeBuildingThem) {
  // Every result would exceed the text limit: the first makes 20,000,000 × 100 = 2,000,000,000
  // spaces, and the second grows 1,000,000 spaces to 40,000,000, then 1,600,000,000, then
  // 3,200,000,000 characters.
  const char* cases[] = {
      "SELECT LEN(REPLACE(SPACE(20000000), ' ', SPACE(100)))",
      "SELECT LEN(REPLACE(REPLACE(REPLACE(SPACE(1000000), ' ', SPACE(40)), ' ', SPACE(40)), ' ', 'ab'))",
      "SELECT LEN(STRING(2000000000, 'x'))",
      "SELECT LEN(SPACE(2000000000))",
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    try {
      db->query(sql);
      ADD_FAILURE() << "expected error 7";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.number(), 7) << e.what();
    }
  }
  EXPECT_EQ(jet::to_text(db->query("SELECT REPLACE('a-b-c', '-', '+-+')").rows.at(0).at(0)), "a+-+b+-+c");
  // With start 1 and count 1, the uppercase 'X' matches 'x' and is the only one removed, so
  // "aXbxc" becomes "abxc".
  EXPECT_EQ(jet::to_text(db->query("SELECT REPLACE('aXbxc', 'x', '', 1, 1)").rows.at(0).at(0)), "abxc");
}

}  // namespace
}  // namespace mantora::engine
