// import_test.cpp — genuine Access files imported into our format hold what
// mdb-export (the mdbtools reference program) prints for them: every table,
// every row and every value, typed as in Access.
#include "access/access_import.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "access/access_file.h"
#include "access/access_files.h"
#include "engine/database.h"
#include "engine/error.h"
#include "jet/dates.h"
#include "ui/scripted_ui.h"

namespace mantora::access {
namespace {

using testing::access_file;
using testing::CsvField;
using testing::mdb_export;
using testing::ScratchFolder;

// Declares var as the file's path and skips the test when access_file returns "". The trailing
// static_assert(true) makes each use of the macro end with a semicolon, like a statement.
#define REQUIRE_FILE(var, name)                                            \
  const std::string var = access_file(name);                               \
  if (var.empty()) {                                                       \
    GTEST_SKIP() << name << " is not in " << MANTORA_ACCESS_DATA           \
                 << " (set MANTORA_ACCESS_DATA to the Access test files)"; \
  }                                                                        \
  static_assert(true)

// Formats one number with a printf format into 64 bytes, so both sides go through the same
// rounding to text.
std::string printed(const char* format, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// One value in a form both sides agree on, by the column's type in our file.
std::string canonical(jet::Type type, const jet::Value& v) {
  // Null on the target's side and an unquoted empty CSV field both become "<null>", so Null
  // matches Null.
  if (v.is_nothing()) return "<null>";
  switch (type) {
    case jet::Type::Boolean: return v.as_bool() ? "1" : "0";
    case jet::Type::Byte:
    case jet::Type::Integer:
    // Whole-number types compare as integers, truncated through the int64_t cast.
    case jet::Type::Long: return std::to_string(static_cast<int64_t>(v.number()));
    // Currency compares as a count of ten-thousandths. For example, 10.19 becomes
    // llround(101900.0...) = 101900, so binary noise beyond four decimals cannot cause a mismatch.
    case jet::Type::Currency: return std::to_string(std::llround(v.number() * 10000));
    // Single is narrowed to float and printed with 9 significant digits, so both sides compare at
    // float precision and not at the precision of the double that carries the value.
    case jet::Type::Single: return printed("%.9g", static_cast<float>(v.number()));
    case jet::Type::Double: return printed("%.15g", v.number());
    // Dates compare as whole seconds, computed as llround(days * 86400). A value of 1.5 days gives
    // 129600, and differences under half a second vanish.
    case jet::Type::Date: return std::to_string(std::llround(v.number() * 86400));
    case jet::Type::Binary: {
      // Each byte becomes two upper-case hex digits, high nibble first, so byte 0x3A gives "3A".
      // The result is compared character by character with mdb-export's -b hex text.
      static const char digits[] = "0123456789ABCDEF";
      std::string hex;
      for (unsigned char c : v.as_string()) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
      }
      return hex;
    }
    // Text, Memo and any other type compare as their string.
    default: return v.as_string();
  }
}

// The same for a field of mdb-export's output.
std::string canonical(jet::Type type, const CsvField& f) {
  // A quoted empty field is an empty string, not Null.
  if (!f.quoted && f.text.empty()) return "<null>";
  switch (type) {
    // strtod yields 0 for text it cannot parse.
    case jet::Type::Currency: return std::to_string(std::llround(std::strtod(f.text.c_str(), nullptr) * 10000));
    case jet::Type::Single: return printed("%.9g", static_cast<float>(std::strtod(f.text.c_str(), nullptr)));
    case jet::Type::Double: return printed("%.15g", std::strtod(f.text.c_str(), nullptr));
    case jet::Type::Date: {
      auto d = jet::parse_date(f.text);
      // A date mdb-export prints that parse_date rejects becomes a marked text that cannot equal
      // any value from the target, and the failure message shows the original text.
      return d ? std::to_string(std::llround(*d * 86400)) : "<unreadable date " + f.text + ">";
    }
    default: return f.text;
  }
}

// Keeps the scratch folder and the target path together, so the imported file exists as long as
// this object does. Destroying it removes the folder.
struct Imported {
  ScratchFolder folder;
  std::string target;
  ImportSummary summary;
};

// Held through a unique_ptr so that exactly one Imported, and so one ScratchFolder, owns the
// folder. The ScriptedUi has no queued answers, so any question during the import is answered no.
std::unique_ptr<Imported> import_file(const std::string& source, const std::string& target_name) {
  auto out = std::make_unique<Imported>();
  out->target = out->folder.path(target_name);
  ui::ScriptedUi ui;
  out->summary = import_access(source, out->target, ui);
  return out;
}

// Opens with the password engine::password_for_name gives for this path. The .accdb test below
// relies on it to open an encrypted target.
std::unique_ptr<engine::Database> open_target(const std::string& path) {
  return engine::Database::open(path, engine::password_for_name(path));
}

// Every row of `table` in the target, canonical, against mdb-export's rows;
// as sorted lists, since a table with an auto-number key comes back in key
// order.
void expect_table_equals_export(engine::Database& db, const std::string& source, const std::string& table) {
  SCOPED_TRACE("table " + table);
  // The description supplies each value's type. Index i of a row, whether from the target or from
  // mdb-export, is taken as column i of this description.
  auto description = db.table(table);
  ASSERT_TRUE(description.has_value());
  auto ours = db.query("SELECT * FROM [" + table + "]");
  auto theirs = mdb_export(source, table);
  // The row counts must agree before any contents are compared.
  ASSERT_EQ(ours.rows.size(), theirs.size());
  using Row = std::vector<std::string>;
  std::vector<Row> a, b;
  for (const auto& row : ours.rows) {
    Row line;
    for (size_t i = 0; i < row.size(); ++i) line.push_back(canonical(description->columns[i].type.type, row[i]));
    a.push_back(line);
  }
  for (const auto& row : theirs) {
    // Every exported row must have one field per column, or the type indexes used below would not
    // line up.
    ASSERT_EQ(row.size(), description->columns.size());
    Row line;
    for (size_t i = 0; i < row.size(); ++i) line.push_back(canonical(description->columns[i].type.type, row[i]));
    b.push_back(line);
  }
  // After sorting, rows compare as multisets, whatever order each side returned them in.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  for (size_t r = 0; r < a.size(); ++r) {
    for (size_t i = 0; i < a[r].size(); ++i) {
      // The first 300 characters are compared first, so a mismatch in a long Memo or Binary value
      // reports a short prefix. The full comparison that follows catches differences beyond it.
      ASSERT_EQ(a[r][i].substr(0, 300), b[r][i].substr(0, 300))
          << "row " << r << " (sorted), column " << description->columns[i].name;
      ASSERT_EQ(a[r][i], b[r][i]) << "row " << r << " (sorted), column " << description->columns[i].name;
    }
  }
}

TEST(AccessImport, NorthwindJet3EveryTableRowAndValueAsMdbExportPrintsThem) {
  REQUIRE_FILE(source, "nwind.mdb");
  auto imported = import_file(source, "nw.mdb");
  EXPECT_EQ(imported->summary.source_format, "Jet 3 (Access 97)");
  EXPECT_FALSE(imported->summary.encrypted);
  auto db = open_target(imported->target);
  // table_names() must return exactly this order, not just this set.
  std::vector<std::string> expected_tables = {"Order Details", "Orders",    "Products",  "Shippers", "Categories",
                                              "Customers",     "Employees", "Suppliers", "Umsätze"};
  EXPECT_EQ(db->table_names(), expected_tables);
  ASSERT_EQ(imported->summary.tables.size(), expected_tables.size());
  for (const auto& t : imported->summary.tables) {
    SCOPED_TRACE(t.name);
    auto count = db->query("SELECT COUNT(*) FROM [" + t.name + "]");
    // The COUNT(*) of each imported table must equal the number of rows mdb-export printed for it.
    EXPECT_EQ(static_cast<int64_t>(count.rows[0][0].number()), static_cast<int64_t>(mdb_export(source, t.name).size()));
    expect_table_equals_export(*db, source, t.name);
  }
  // The nine per-table counts add up to 4032 rows.
  EXPECT_EQ(imported->summary.total_rows(), 2155 + 830 + 77 + 3 + 8 + 91 + 9 + 29 + 830);
  // Its stored queries are named as not copied (mdb-queries -L lists 22).
  const auto& queries = imported->summary.stored_queries_not_copied;
  // The listed queries are not copied, so all 22 appear by name.
  EXPECT_EQ(queries.size(), 22u);
  EXPECT_NE(std::find(queries.begin(), queries.end(), "Order Subtotals"), queries.end());
  EXPECT_TRUE(imported->summary.linked_tables_not_copied.empty());
}

TEST(AccessImport, NorthwindColumnsKeepTheirAccessTypes) {
  REQUIRE_FILE(source, "nwind.mdb");
  auto imported = import_file(source, "nw.accdb");
  // With the target named .accdb, the summary reports encryption and the opened file confirms it,
  // while the nw.mdb imports expect none.
  EXPECT_TRUE(imported->summary.encrypted);
  auto db = open_target(imported->target);
  ASSERT_TRUE(db->encrypted());
  struct Expect {
    const char* table;
    const char* column;
    const char* access_name;
  };
  const Expect expects[] = {
      {"Orders", "OrderID", "AutoNumber"},      {"Orders", "CustomerID", "Text(5)"},
      {"Orders", "OrderDate", "Date/Time"},     {"Orders", "Freight", "Currency"},
      {"Order Details", "Quantity", "Integer"}, {"Order Details", "Discount", "Single"},
      {"Order Details", "ProductID", "Long"},   {"Products", "Discontinued", "Yes/No"},
      {"Categories", "Description", "Memo"},    {"Categories", "Picture", "OLE Object"},
      {"Employees", "Notes", "Memo"},           {"Suppliers", "HomePage", "Memo"},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(std::string(e.table) + "." + e.column);
    auto t = db->table(e.table);
    ASSERT_TRUE(t);
    // find gives a negative index for a column the table lacks.
    int i = t->find(e.column);
    ASSERT_GE(i, 0);
    EXPECT_EQ(t->columns[i].type.access_name(), e.access_name);
  }
  // None of these types needs an approximation, so the summary names none.
  EXPECT_TRUE(imported->summary.approximated.empty());
}

TEST(AccessImport, KeysAndIndexesHoldInTheTarget) {
  REQUIRE_FILE(source, "nwind.mdb");
  auto imported = import_file(source, "nw.mdb");
  std::map<std::string, ImportedTable> tables;
  // operator[] on a missing name would insert a default ImportedTable and the checks below would
  // fail on it, so a missing table shows up as a failure.
  for (const auto& t : imported->summary.tables) tables[t.name] = t;
  EXPECT_TRUE(tables["Orders"].primary_key);
  EXPECT_GT(tables["Orders"].indexes, 1);
  EXPECT_TRUE(tables["Order Details"].primary_key);
  auto db = open_target(imported->target);
  // The auto-number is the row key: an order number cannot repeat.
  EXPECT_THROW(db->execute("INSERT INTO Orders (OrderID, CustomerID) VALUES (10330, 'ALFKI')"), engine::EngineError);
  // The composite key of Order Details.
  EXPECT_THROW(db->execute("INSERT INTO [Order Details] (OrderID, ProductID, UnitPrice, Quantity, Discount) "
                           "SELECT TOP 1 OrderID, ProductID, 1, 1, 0 FROM [Order Details]"),
               engine::EngineError);
  // A text key compares as Jet does: 'alfki' is 'ALFKI'.
  EXPECT_THROW(db->execute("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('alfki', 'x')"),
               engine::EngineError);
  // A new order takes the next number.
  db->execute("INSERT INTO Orders (CustomerID) VALUES ('ALFKI')");
  auto last = db->query("SELECT MAX(OrderID) FROM Orders");
  EXPECT_EQ(static_cast<int64_t>(last.rows[0][0].number()), 11078);
}

TEST(AccessImport, YesNoIsNeverNullAndCurrencyKeepsFourDecimals) {
  REQUIRE_FILE(source, "nwind.mdb");
  auto imported = import_file(source, "nw.mdb");
  auto db = open_target(imported->target);
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM Products WHERE Discontinued IS NULL").rows[0][0].number(), 0);
  int discontinued = 0;
  // Field 9 of each exported Products row is compared with "1", and the count of matches must
  // equal the target's count of Discontinued = True.
  for (const auto& row : mdb_export(source, "Products")) discontinued += row[9].text == "1";
  EXPECT_EQ(db->query("SELECT COUNT(*) FROM Products WHERE Discontinued = True").rows[0][0].number(), discontinued);
  auto freight = db->query("SELECT Freight FROM Orders WHERE OrderID = 10331");
  ASSERT_EQ(freight.rows.size(), 1u);
  EXPECT_EQ(freight.rows[0][0].type(), jet::Type::Currency);
  // The value must stay Currency, not just a number. EXPECT_DOUBLE_EQ allows a few units in the
  // last place.
  EXPECT_DOUBLE_EQ(freight.rows[0][0].number(), 10.19);
}

TEST(AccessImport, Jet4DatesKeepEveryYearAsAccessStoresIt) {
  REQUIRE_FILE(source, "DateTestDatabase.mdb");
  auto imported = import_file(source, "dates.mdb");
  EXPECT_EQ(imported->summary.source_format, "Jet 4 (Access 2000-2003)");
  auto db = open_target(imported->target);
  auto rows = db->query(
      "SELECT IDCol, DateTimeCol, DateCol, TimeCol, LongTextCol, ShortTextCol FROM DateTest "
      "ORDER BY IDCol");
  auto theirs = mdb_export(source, "DateTest");
  ASSERT_EQ(rows.rows.size(), theirs.size());
  // DateTest holds six rows, and the checks by index below rely on that.
  ASSERT_EQ(rows.rows.size(), 6u);
  // mdb-export prints the years it can format (1900 on) as they are; before
  // 1900 and in 9999 its formatting gives a day 00, so those rows are checked
  // against the dates their labels name.
  for (size_t r = 0; r < theirs.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r + 1));
    // IDCol is compared as integer text with mdb-export's field.
    EXPECT_EQ(canonical(jet::Type::Long, rows.rows[r][0]), theirs[r][0].text);
    for (int c = 1; c <= 3; ++c) {
      // A date that mdb-export printed unparseably is skipped here and checked afterwards through
      // date_text.
      if (jet::parse_date(theirs[r][c].text)) {
        EXPECT_EQ(canonical(jet::Type::Date, rows.rows[r][c]), canonical(jet::Type::Date, theirs[r][c]));
      }
    }
    EXPECT_EQ(rows.rows[r][4].as_string(), theirs[r][4].text);
    EXPECT_EQ(rows.rows[r][5].as_string(), theirs[r][5].text);
  }
  EXPECT_EQ(jet::date_text(rows.rows[1][1].number()), "01/01/9999");  // "Year 9999"
  EXPECT_EQ(jet::date_text(rows.rows[2][1].number()), "01/01/1898");  // "Pre-1900 years"
  EXPECT_EQ(jet::date_text(rows.rows[2][2].number()), "01/01/1899");
  EXPECT_EQ(jet::date_text(rows.rows[2][3].number()), "01/01/1900");
  EXPECT_EQ(jet::date_text(rows.rows[3][1].number()), "01/01/0632");  // "Pre-1000 years"
  // The CR LF pair inside the text is kept as stored.
  EXPECT_EQ(rows.rows[5][4].as_string(), "New line\r\nin field");
}

TEST(AccessImport, ProgressPerTableAndCancelBetweenTablesLeavesNoTarget) {
  REQUIRE_FILE(source, "nwind.mdb");
  ScratchFolder folder;
  const std::string target = folder.path("nw.mdb");
  ui::ScriptedUi ui;
  // After two finished steps the run is cancelled. Progress reports 0/9, 1/9 and 2/9, and exactly
  // two tables appear in the summary.
  ui.cancel_after_steps = 2;
  ImportSummary summary = import_access(source, target, ui);
  EXPECT_TRUE(summary.cancelled);
  EXPECT_EQ(summary.tables.size(), 2u);
  // Neither the target, nor its -wal file, nor the working file is left behind.
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(target + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(target + ".importando"));
  // busy off comes last even when the run is cancelled.
  const std::vector<std::string> expected = {"busy on", "0/9 Order Details", "1/9 Orders", "2/9 Products", "busy off"};
  EXPECT_EQ(ui.progress_lines(), expected);
}

// A copy of the Jet 4 test file whose header says ACE (Access 2007): the
// ACE format keeps Jet 4's pages, so libmdb reads it through its ACE path.
// With `scrambled`, every page after the first is noise, as in a file
// encrypted with a password.
std::string ace_copy(const std::string& jet4, const std::string& path, bool scrambled) {
  std::FILE* in = std::fopen(jet4.c_str(), "rb");
  std::string bytes;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  std::fclose(in);
  bytes[0x14] = 0x02;  // the file format version: ACE 12
  if (scrambled) {
    // A fixed seed makes the noise the same on every run. The uint32_t update wraps modulo 2^32,
    // and each byte takes the top eight bits of x.
    uint32_t x = 12345;
    // Overwrites every byte from offset 4096 onward, which keeps the patched version byte intact.
    for (size_t i = 4096; i < bytes.size(); ++i) {
      x = x * 1103515245u + 12345u;
      bytes[i] = static_cast<char>(x >> 24);
    }
  }
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return path;
}

TEST(AccessImport, AceFileIsReadAndAnEncryptedOneIsRefusedNamingWhatIsSupported) {
  REQUIRE_FILE(jet4, "DateTestDatabase.mdb");
  ScratchFolder folder;
  ui::ScriptedUi ui;
  const std::string readable = ace_copy(jet4, folder.path("plain.accdb"), false);
  ImportSummary summary = import_access(readable, folder.path("from_ace.mdb"), ui);
  EXPECT_EQ(summary.source_format, "ACE (Access 2007)");
  ASSERT_EQ(summary.tables.size(), 1u);
  // The same six rows as through the Jet 4 path.
  EXPECT_EQ(summary.tables[0].rows, 6);

  const std::string encrypted = ace_copy(jet4, folder.path("encrypted.accdb"), true);
  const std::string target = folder.path("never.mdb");
  try {
    import_access(encrypted, target, ui);
    FAIL() << "an unreadable ACE file was imported";
  } catch (const ImportError& e) {
    const std::string message = e.what();
    // The message must both name the cause and list the supported formats.
    EXPECT_NE(message.find("encrypted with a database password"), std::string::npos) << message;
    EXPECT_NE(message.find("Supported are Jet 3 (Access 97) and Jet 4"), std::string::npos) << message;
  }
  // A refused source creates no target file.
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(AccessImport, RefusesWithoutTouchingAnything) {
  ScratchFolder folder;
  ui::ScriptedUi ui;
  // An existing target is never replaced.
  const std::string existing = folder.path("there.mdb");
  std::FILE* f = std::fopen(existing.c_str(), "w");
  // "keep me" is 7 bytes, which is the size checked afterwards to show the file was not touched.
  std::fputs("keep me", f);
  std::fclose(f);
  try {
    // The source does not exist, yet the error must still name the existing target.
    import_access(folder.path("whatever.mdb"), existing, ui);
    FAIL() << "an existing target was accepted";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("already exists"), std::string::npos) << e.what();
  }
  EXPECT_EQ(std::filesystem::file_size(existing), 7u);
  // A missing source, and a file that is no Access database.
  const std::string target = folder.path("new.mdb");
  EXPECT_THROW(import_access(folder.path("missing.mdb"), target, ui), ImportError);
  try {
    // The 7-byte text file used as a source must be refused with a message naming the supported
    // formats.
    import_access(existing, target, ui);
    FAIL() << "a text file was read as an Access database";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("Jet 3"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("ACE .accdb files"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(target));
}

// The import writes under TARGET.importando and names the file TARGET only
// when it is complete. A working file left by a killed import is removed by
// the next import; one another import still holds is refused and left alone.
TEST(AccessImport, AStoppedImportsWorkingFileIsReplacedAndABusyOneRefused) {
  REQUIRE_FILE(source, "DateTestDatabase.mdb");
  ScratchFolder folder;
  ui::ScriptedUi ui;
  const std::string target = folder.path("dates.mdb");
  const std::string working = target + ".importando";
  {
    // Fakes the leftovers of a stopped import: a partial working file and an empty -wal file
    // beside it.
    std::FILE* f = std::fopen(working.c_str(), "w");
    std::fputs("half of a file", f);
    std::fclose(f);
    std::fclose(std::fopen((working + "-wal").c_str(), "w"));
  }
  ImportSummary summary = import_access(source, target, ui);
  EXPECT_EQ(summary.tables.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(target));
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(working + suffix)) << suffix;
  ASSERT_FALSE(summary.notes.empty());
  // The first note must report that the stopped import's working file was removed.
  EXPECT_NE(summary.notes[0].find("of an import that was stopped was removed"), std::string::npos) << summary.notes[0];
  // The completed target holds DateTest's six rows.
  EXPECT_EQ(open_target(target)->query("SELECT COUNT(*) FROM [" + summary.tables[0].name + "]").rows[0][0].number(), 6);

  // Another import holds its working file: refused, the file untouched.
  const std::string busy_target = folder.path("busy.mdb");
  // Writes one byte and holds an exclusive flock, as a running import would. The byte lets the
  // test check afterwards that the import did not truncate or replace the file.
  const int fd = ::open((busy_target + ".importando").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  try {
    import_access(source, busy_target, ui);
    FAIL() << "an import ran over another one's working file";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("is running"), std::string::npos) << e.what();
  }
  ::close(fd);
  // Still the single byte written above.
  EXPECT_EQ(std::filesystem::file_size(busy_target + ".importando"), 1u);
  EXPECT_FALSE(std::filesystem::exists(busy_target));
}

}  // namespace
}  // namespace mantora::access
