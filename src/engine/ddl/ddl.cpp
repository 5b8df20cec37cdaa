// ddl.cpp — schema statements, including the table rebuild that SQLite
// needs to change or drop a column.
#include "engine/ddl/ddl.h"

#include <set>

#include "engine/binder/binder.h"
#include "engine/binder/binder_impl.h"
#include "engine/error.h"
#include "engine/storage/sqlite_util.h"

namespace mantora::engine {
namespace {

using ast::ColumnDef;
using ast::Statement;

// An auto-number column always becomes a Long counter, whatever type it declares; any other column
// gets its type from type_from_ddl, and a type name that function does not know fails with
// kSyntax, naming the column and the table.
ColumnType column_type(const ColumnDef& def, const std::string& table) {
  if (def.autoincrement) {
    ColumnType t;
    t.type = jet::Type::Long;
    t.counter = true;
    return t;
  }
  auto t = type_from_ddl(def.type, def.type_args);
  if (!t)
    throw EngineError(errc::kSyntax,
                      "Unknown data type '" + def.type + "' for column '" + def.name + "' of table '" + table + "'");
  return *t;
}

// Column definition for CREATE TABLE / ADD COLUMN.
std::string definition(const ColumnDef& def, const ColumnType& type, bool inline_key, const std::string& table) {
  // PRIMARY KEY is added only to a non-counter inline key, so a counter's text is exactly what
  // column_sql gives for its type; UNIQUE is skipped on the inline key, which the primary key
  // already makes unique.
  std::string sql = column_sql(def.name, type);
  if (!type.counter && inline_key) sql += " PRIMARY KEY";
  if (def.not_null) sql += " NOT NULL";
  if (def.unique && !inline_key) sql += " UNIQUE";
  if (def.default_value) {
    // Only a literal is taken as a DEFAULT; literal_for_type writes it for the column's type and
    // names the column and table in its error.
    if (def.default_value->kind != ast::Expr::Kind::Literal)
      throw EngineError(errc::kSyntax, "The DEFAULT of column '" + def.name + "' must be a constant");
    sql += " DEFAULT " +
           literal_for_type(def.default_value->value, type, "column '" + def.name + "' of table '" + table + "'");
  }
  return sql;
}

// Callers quote the returned info.name, the catalog's spelling, rather than the statement's text.
const TableInfo& existing_table(Catalog& catalog, const std::string& name) {
  const TableInfo* info = catalog.table(name);
  if (!info) throw EngineError(errc::kTableMissing, "Table '" + name + "' does not exist");
  return *info;
}

void create_table(sqlite3* db, Catalog& catalog, const Statement& st) {
  if (catalog.table(st.table)) throw EngineError(errc::kTableExists, "Table '" + st.table + "' already exists");
  if (st.column_defs.empty()) throw EngineError(errc::kSyntax, "CREATE TABLE '" + st.table + "' has no columns");
  // The key starts from the table-level PRIMARY KEY list, and each column flagged as a key is
  // appended. For example, Id flagged gives {Id}, an inline key, while A and B both flagged give
  // the clause PRIMARY KEY (A, B).
  std::vector<std::string> key = st.primary_key;
  std::set<std::string> names;
  int counters = 0;
  for (const ColumnDef& d : st.column_defs) {
    // Duplicate names are caught by comparing name_key forms before any SQL is written, as is a
    // second auto-number column.
    if (!names.insert(name_key(d.name)).second)
      throw EngineError(errc::kColumnExists, "Column '" + d.name + "' appears twice in table '" + st.table + "'");
    if (d.primary_key) key.push_back(d.name);
    if (d.autoincrement) ++counters;
  }
  if (counters > 1) throw EngineError(errc::kSyntax, "Table '" + st.table + "' can have only one auto-number column");
  std::string sql = "CREATE TABLE " + quote_name(st.table) + " (";
  std::vector<std::string> keyless_counters;
  for (size_t i = 0; i < st.column_defs.size(); ++i) {
    const ColumnDef& d = st.column_defs[i];
    ColumnType type = column_type(d, st.table);
    // A column is the inline key only when the key has exactly one column and that column is this
    // one.
    bool inline_key = key.size() == 1 && name_key(key[0]) == name_key(d.name);
    // An auto-number is the table's row key only when it is its primary
    // key; otherwise, as in Access, it numbers new rows without a key.
    if (type.counter && !inline_key) {
      type.key = false;
      keyless_counters.push_back(d.name);
    }
    sql += (i ? ", " : "") + definition(d, type, inline_key, st.table);
  }
  if (key.size() > 1) {
    sql += ", PRIMARY KEY (";
    for (size_t i = 0; i < key.size(); ++i) sql += (i ? ", " : "") + quote_name(key[i]);
    sql += ")";
  }
  // The CREATE and the numbering statements from keyless_counter_sql run inside one savepoint, and
  // release ends it once all have run.
  Savepoint sp(db, "mantora_create_table");
  run_sql(db, sql + ")");
  for (const std::string& column : keyless_counters)
    for (const std::string& s : keyless_counter_sql(st.table, column)) run_sql(db, s);
  sp.release();
}

// Rebuilds `info` with new column definitions; `sources` gives, for each
// new column, the SQL expression over the old table that fills it.
void rebuild(sqlite3* db, const TableInfo& info, const std::vector<std::string>& new_columns,
             const std::vector<std::string>& names, const std::vector<std::string>& sources,
             const std::string& dropped_column) {
  // The new table is built under the name info.name + "__rebuild", filled, and then renamed over
  // the old one.
  std::string table = quote_name(info.name);
  std::string temp = quote_name(info.name + "__rebuild");
  // Indexes and triggers (the numbering of an auto-number that is no key)
  // go with the old table and are made again on the new one.
  std::vector<std::string> indexes = query_strings(
      db, "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND sql IS NOT NULL AND tbl_name = " +
              quote_text(info.name) + " ORDER BY type = 'trigger'");
  // sqlite_sequence exists only once some table of the file has an AUTOINCREMENT key.
  std::vector<std::string> seq;
  // The table's saved seq is read before DROP TABLE, because SQLite deletes a dropped table's
  // sqlite_sequence row.
  if (!query_strings(db, "SELECT name FROM sqlite_master WHERE name = 'sqlite_sequence'").empty())
    seq =
        query_strings(db, "SELECT seq FROM sqlite_master m JOIN sqlite_sequence s ON s.name = m.name WHERE m.name = " +
                              quote_text(info.name));
  Savepoint sp(db, "mantora_rebuild");
  std::string create = "CREATE TABLE " + temp + " (";
  for (size_t i = 0; i < new_columns.size(); ++i) create += (i ? ", " : "") + new_columns[i];
  run_sql(db, create + ")");
  std::string cols, exprs;
  for (size_t i = 0; i < names.size(); ++i) {
    cols += (i ? ", " : "") + quote_name(names[i]);
    exprs += (i ? ", " : "") + sources[i];
  }
  // Rows are copied in rowid order, so they keep their order in the new table; each source
  // expression fills the name at the same position.
  run_sql(db, "INSERT INTO " + temp + " (" + cols + ") SELECT " + exprs + " FROM " + table + " ORDER BY rowid");
  // Dropping the old table also drops its indexes and triggers, which is why their SQL was saved
  // beforehand.
  run_sql(db, "DROP TABLE " + table);
  run_sql(db, "ALTER TABLE " + temp + " RENAME TO " + table);
  for (const std::string& index : indexes) {
    // An index is matched to the dropped column by finding the quoted column name inside the
    // index's SQL text, comparing name_key forms.
    if (!dropped_column.empty() && name_key(index).find(name_key(quote_name(dropped_column))) != std::string::npos)
      continue;  // an index on the dropped column goes with it
    run_sql(db, index);
  }
  // The saved counter is written back so the table continues its numbering; the UPDATE changes
  // only a sqlite_sequence row that already exists.
  if (!seq.empty())
    run_sql(db, "UPDATE sqlite_sequence SET seq = " + seq[0] + " WHERE name = " + quote_text(info.name));
  sp.release();
}

// The current definition of a column, as CREATE TABLE would write it.
std::string existing_definition(const ColumnInfo& c) {
  std::string sql = column_sql(c.name, c.type);
  // A counter that is the table's row key gets neither PRIMARY KEY nor NOT NULL appended here, as
  // in definition.
  if (c.primary_key && !(c.type.counter && c.type.key)) sql += " PRIMARY KEY";
  if (c.not_null && !(c.type.counter && c.type.key)) sql += " NOT NULL";
  if (!c.default_sql.empty()) sql += " DEFAULT " + c.default_sql;
  return sql;
}

// ADD uses a plain ALTER TABLE ADD COLUMN; DROP and ALTER COLUMN rebuild the table, since SQLite
// cannot change or drop a column in place.
void alter_table(sqlite3* db, Catalog& catalog, const Statement& st) {
  const TableInfo& info = existing_table(catalog, st.table);
  const ColumnDef& def = st.column_defs.at(0);
  int index = info.find(def.name);
  const std::string where = " in table '" + info.name + "'";
  if (st.alter_action == "ADD") {
    if (index >= 0) throw EngineError(errc::kColumnExists, "Field '" + def.name + "' already exists" + where);
    ColumnType type = column_type(def, info.name);
    // Counters and key columns are refused on ADD, so only an ordinary column is appended to the
    // existing rows.
    if (type.counter || def.primary_key)
      throw EngineError(errc::kSyntax, "A key column cannot be added to the existing table '" + info.name + "'");
    run_sql(db, "ALTER TABLE " + quote_name(info.name) + " ADD COLUMN " + definition(def, type, false, info.name));
    return;
  }
  if (index < 0) throw EngineError(errc::kUnknownColumn, "Field '" + def.name + "' does not exist" + where);
  std::vector<std::string> defs, names, sources;
  if (st.alter_action == "DROP") {
    // Dropping the only column is refused before any rebuild, because the new table would have no
    // columns.
    if (info.columns.size() == 1)
      throw EngineError(errc::kSyntax, "'" + def.name + "' is the only column of table '" + info.name + "'");
    for (size_t i = 0; i < info.columns.size(); ++i) {
      if (static_cast<int>(i) == index) continue;
      defs.push_back(existing_definition(info.columns[i]));
      names.push_back(info.columns[i].name);
      sources.push_back(quote_name(info.columns[i].name));
    }
    rebuild(db, info, defs, names, sources, info.columns[index].name);
    return;
  }
  // ALTER COLUMN: same columns, the one named takes its new type.
  ColumnType type = column_type(def, info.name);
  const ColumnInfo& old = info.columns[index];
  if (type.counter && !old.type.counter)
    throw EngineError(errc::kSyntax, "Column '" + def.name + "' cannot become an auto-number");
  // This returns without a rebuild when nothing changes. For example, ALTER COLUMN Price CURRENCY
  // on a column already Currency, with no DEFAULT, makes no rebuild.
  if (old.type.declared() == type.declared() && old.type.counter == type.counter && !def.default_value) return;
  for (size_t i = 0; i < info.columns.size(); ++i) {
    const ColumnInfo& c = info.columns[i];
    names.push_back(c.name);
    if (static_cast<int>(i) != index) {
      defs.push_back(existing_definition(c));
      sources.push_back(quote_name(c.name));
      continue;
    }
    // The altered column keeps its primary-key status as an inline key, and the other columns keep
    // their current definitions.
    defs.push_back(definition(def, type, c.primary_key, info.name));
    // convert_sql turns the old column's values from its old type and size into the new type while
    // the rows are copied.
    sources.push_back(convert_sql(quote_name(c.name), c.type.type, c.type.size, type));
  }
  rebuild(db, info, defs, names, sources, "");
}

}  // namespace

// The schema statement kinds are dispatched here. DROP TABLE uses the catalog's stored name after
// checking that the table exists, while DROP INDEX passes the given name straight through.
void execute_ddl(sqlite3* db, Catalog& catalog, const Statement& st) {
  switch (st.kind) {
    case Statement::Kind::CreateTable: create_table(db, catalog, st); break;
    case Statement::Kind::AlterTable: alter_table(db, catalog, st); break;
    case Statement::Kind::DropTable:
      run_sql(db, "DROP TABLE " + quote_name(existing_table(catalog, st.table).name));
      break;
    case Statement::Kind::CreateIndex: {
      const TableInfo& info = existing_table(catalog, st.table);
      std::string sql = std::string("CREATE ") + (st.unique ? "UNIQUE " : "") + "INDEX " + quote_name(st.index) +
                        " ON " + quote_name(info.name) + " (";
      for (size_t i = 0; i < st.index_columns.size(); ++i) {
        if (info.find(st.index_columns[i]) < 0)
          throw EngineError(errc::kUnknownColumn,
                            "Field '" + st.index_columns[i] + "' does not exist in table '" + info.name + "'");
        sql += (i ? ", " : "") + quote_name(st.index_columns[i]);
      }
      run_sql(db, sql + ")");
      break;
    }
    case Statement::Kind::DropIndex: run_sql(db, "DROP INDEX " + quote_name(st.index)); break;
    // Any kind that is not a schema statement is refused with kSyntaxStatement.
    default: throw EngineError(errc::kSyntaxStatement, "Not a schema statement");
  }
}

}  // namespace mantora::engine
