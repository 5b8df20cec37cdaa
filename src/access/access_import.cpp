// access_import.cpp — table by table from an Access file into a new
// database of ours, through the engine.
#include "access/access_import.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <set>

#include "access/access_file.h"
#include "access/working_file.h"
#include "engine/database.h"
#include "engine/error.h"
#include "jet/text.h"
#include "posdb/schema.h"

namespace mantora::access {
namespace {

// Names are written between brackets; Access itself refuses ']' in a name.
std::string bracketed(const std::string& name, const std::string& what) {
  // An empty name is refused as well as one holding ']'. The `what` word only names the kind of
  // object in the message, e.g. "a column named ''".
  if (name.empty() || name.find(']') != std::string::npos)
    throw ImportError("the source has a " + what + " named '" + name + "', which cannot be written between brackets");
  return "[" + name + "]";
}

std::string lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127, such as those of UTF-8 names, from reaching
  // tolower as negative values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// For table Prod with columns Id (LONG) and Name (VARCHAR(40)) and key PK on position 0, this
// gives "CREATE TABLE [Prod] ([Id] LONG, [Name] VARCHAR(40), CONSTRAINT [PK] PRIMARY KEY ([Id]))".
// Key columns are positions in t.columns.
std::string create_table_sql(const SourceTable& t, const SourceIndex* key) {
  std::string sql = "CREATE TABLE " + bracketed(t.name, "table") + " (";
  for (size_t i = 0; i < t.columns.size(); ++i)
    sql += (i ? ", " : "") + bracketed(t.columns[i].name, "column") + " " + t.columns[i].mapping.ddl_type;
  if (key) {
    sql += ", CONSTRAINT " + bracketed(key->name, "primary key") + " PRIMARY KEY (";
    for (size_t i = 0; i < key->columns.size(); ++i)
      sql += (i ? ", " : "") + bracketed(t.columns[key->columns[i]].name, "column");
    sql += ")";
  }
  return sql + ")";
}

// One "?" per column, in describe's order, which is also the order read_rows hands values in, so
// each value binds to its column by position; three columns give "VALUES (?, ?, ?)".
std::string insert_sql(const SourceTable& t) {
  std::string names, marks;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    names += (i ? ", " : "") + bracketed(t.columns[i].name, "column");
    marks += i ? ", ?" : "?";
  }
  return "INSERT INTO " + bracketed(t.name, "table") + " (" + names + ") VALUES (" + marks + ")";
}

// Index names are one name space per file in our format, one per table in
// Access: each gets its table's name in front, made unique.
std::string index_name(const std::string& table, const std::string& index, std::set<std::string>& taken) {
  std::string base = table + "_" + index;
  std::string name = base;
  // `taken` holds lowercased names shared by all tables of one import, so "Prod_Name" and
  // "prod_name" collide. Table Prod with index Name tries Prod_Name, then Prod_Name_2, Prod_Name_3
  // and so on until one is free.
  for (int n = 2; !taken.insert(lower(name)).second; ++n) name = base + "_" + std::to_string(n);
  return name;
}

// The Ui shows a long operation while it lives.
class BusyUi {
 public:
  // The destructor also runs when an exception or the cancel's early return leaves the scope, so
  // busy(false) always follows busy(true).
  explicit BusyUi(ui::Ui& ui) : ui_(ui) { ui_.busy(true); }
  ~BusyUi() { ui_.busy(false); }
  BusyUi(const BusyUi&) = delete;
  BusyUi& operator=(const BusyUi&) = delete;

 private:
  ui::Ui& ui_;
};

// Each table is one transaction: created with its primary key, filled, then given its other
// indexes, then committed. Any exception rolls the whole table back and is rethrown.
ImportedTable import_table(AccessFile& source, engine::Database& db, const SourceTable& t,
                           std::set<std::string>& index_names, ImportSummary& summary) {
  ImportedTable done;
  done.name = t.name;
  done.columns = static_cast<int>(t.columns.size());
  const SourceIndex* key = nullptr;
  for (const SourceIndex& index : t.indexes)
    if (index.primary_key && !key) key = &index;
  db.begin();
  try {
    db.execute(create_table_sql(t, key));
    if (key) {
      done.primary_key = true;
      ++done.indexes;
    }
    const std::string insert = insert_sql(t);
    // The primary key exists before the rows, so a duplicate key fails its insert. Secondary
    // indexes are built afterwards over the full table, so a uniqueness clash shows up at index
    // creation, where it can be handled.
    done.rows = source.read_rows(t, [&](const std::vector<jet::Value>& row) { db.execute(insert, row); });
    for (const SourceIndex& index : t.indexes) {
      if (&index == key) continue;
      // The prefixed, deduplicated name is what gets created; the note below still uses the Access
      // name.
      std::string name = bracketed(index_name(t.name, index.name, index_names), "index");
      std::string columns;
      for (size_t i = 0; i < index.columns.size(); ++i)
        columns += (i ? ", " : "") + bracketed(t.columns[index.columns[i]].name, "column");
      const std::string on = " ON " + bracketed(t.name, "table") + " (" + columns + ")";
      if (!index.unique) {
        db.execute("CREATE INDEX " + name + on);
      } else {
        // Values that Access held apart but our text comparison takes as
        // equal cost no data: the index is made without its uniqueness.
        db.begin();
        try {
          db.execute("CREATE UNIQUE INDEX " + name + on);
          db.commit();
        } catch (const engine::EngineError& e) {
          db.rollback();
          // Any other engine error is rethrown, and the outer catch rolls back the whole table.
          if (e.number() != engine::errc::kDuplicateKey) throw;
          db.execute("CREATE INDEX " + name + on);
          summary.notes.push_back("index " + index.name + " of table " + t.name +
                                  " was made without its uniqueness: " + e.what());
        }
      }
      // Counted whether or not uniqueness was kept; done.indexes thus includes the primary key.
      ++done.indexes;
    }
    db.commit();
  } catch (...) {
    db.rollback();
    throw;
  }
  return done;
}

}  // namespace

int64_t ImportSummary::total_rows() const {
  int64_t n = 0;
  for (const ImportedTable& t : tables) n += t.rows;
  return n;
}

ImportSummary import_access(const std::string& source_path, const std::string& target, ui::Ui& ui) {
  std::error_code ec;
  // is_symlink also catches a dangling link, which exists() reports as absent because it follows
  // the link.
  if (std::filesystem::exists(target, ec) || std::filesystem::is_symlink(target, ec))
    throw ImportError(target + " already exists; import-access writes a new file only");
  ImportSummary summary;
  std::unique_ptr<AccessFile> source;
  std::vector<SourceTable> tables;
  // Everything is read and described before any file is created, so a source error leaves nothing
  // behind.
  try {
    source = AccessFile::open(source_path);
    summary.source_format = source->format();
    // Every table is described before anything is written.
    for (const std::string& name : source->table_names()) tables.push_back(source->describe(name));
    summary.stored_queries_not_copied = source->object_names(AccessFile::ObjectKind::StoredQuery);
    summary.linked_tables_not_copied = source->object_names(AccessFile::ObjectKind::LinkedTable);
  } catch (const ReadError& e) {
    throw ImportError(e.what());
  }
  for (const SourceTable& t : tables)
    for (const SourceColumn& c : t.columns)
      if (!c.mapping.approximation.empty())
        summary.approximated.push_back(t.name + "." + c.name + ": " + c.mapping.access_type + " -> " +
                                       c.mapping.ddl_type + ": " + c.mapping.approximation);

  // This throws ImportError when another import holds the working file.
  WorkingFile file(target);
  if (file.left_over())
    summary.notes.push_back("the working file " + file.path() + " of an import that was stopped was removed");
  std::unique_ptr<engine::Database> db;
  try {
    // The password is chosen from the target's name, not the working path ending in .importando,
    // so an .accdb target is encrypted.
    db = engine::Database::create(file.path(), engine::password_for_name(target));
  } catch (const engine::EngineError& e) {
    throw ImportError(std::string("the target cannot be created: ") + e.what());
  }
  // lock() opens the file by path, so it must come after create has made it.
  file.lock();
  summary.encrypted = db->encrypted();
  std::set<std::string> index_names;
  {
    BusyUi busy(ui);
    const int count = static_cast<int>(tables.size());
    for (int i = 0; i < count; ++i) {
      // Three tables report 0/3, 1/3 and 2/3 before each one, then 3/3 after the loop.
      ui.progress(i, count, tables[i].name);
      // Cancel is checked only between tables. On return, `db` (declared after `file`) is
      // destroyed first, closing the database before WorkingFile's destructor removes the files.
      if (ui.cancel_requested()) {
        summary.cancelled = true;
        return summary;  // the incomplete file goes with `file`
      }
      try {
        // Only ReadError and EngineError are reworded; any other exception propagates as it is.
        summary.tables.push_back(import_table(*source, *db, tables[i], index_names, summary));
      } catch (const ReadError& e) {
        throw ImportError("table " + tables[i].name + ": " + e.what());
      } catch (const engine::EngineError& e) {
        throw ImportError("table " + tables[i].name + " cannot be written: " + e.what());
      }
    }
    ui.progress(count, count, "");
  }

  // Every table holds as many rows as were read from the source.
  for (size_t i = 0; i < tables.size(); ++i) {
    // summary.tables runs parallel to `tables` here, since every table reaching this point pushed
    // exactly one entry.
    const ImportedTable& done = summary.tables[i];
    auto result = db->query("SELECT COUNT(*) FROM " + bracketed(done.name, "table"));
    // An empty result gives -1, which never equals a count read, so it fails the check.
    int64_t written = result.rows.empty() ? -1 : static_cast<int64_t>(result.rows[0][0].number());
    if (written != done.rows)
      throw ImportError("table " + done.name + " holds " + std::to_string(written) + " rows after the import, but " +
                        std::to_string(done.rows) + " were read from the source");
    if (tables[i].header_rows != done.rows)
      summary.notes.push_back("table " + done.name + ": its header in the source counts " +
                              std::to_string(tables[i].header_rows) + " rows, " + std::to_string(done.rows) +
                              " were read");
  }
  recreate_console_queries(*db, summary);
  // The database is closed before publish, so SQLite writes its log back into the file; publish
  // refuses while a -wal file remains.
  db.reset();
  file.publish(target);
  return summary;
}

void recreate_console_queries(engine::Database& db, ImportSummary& summary) {
  auto& missing = summary.stored_queries_not_copied;
  for (const posdb::StoredQuery& q : posdb::stored_queries()) {
    auto it = std::find_if(missing.begin(), missing.end(),
                           [&](const std::string& name) { return jet::name_key(name) == jet::name_key(q.name); });
    if (it == missing.end()) continue;
    try {
      db.begin();
      db.save_stored_query(*it, q.parameters, q.sql);
      // WHERE 1 = 0 runs the saved query against the imported tables, with one default value per
      // parameter, without returning rows. A failure in saving or running rolls back the save, so
      // the name stays in not_copied.
      db.query("SELECT * FROM [" + *it + "] WHERE 1 = 0", std::vector<jet::Value>(q.parameters.size()));
      db.commit();
    } catch (const engine::EngineError&) {
      db.rollback();
      continue;
    }
    summary.stored_queries_recreated.push_back(*it);
    // Erasing from `missing` does not disturb this loop, which walks posdb's list.
    missing.erase(it);
  }
}

}  // namespace mantora::access
