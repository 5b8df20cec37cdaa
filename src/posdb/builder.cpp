// builder.cpp — CREATE TABLE / CREATE INDEX from the table descriptions.
#include "posdb/builder.h"

#include <cctype>

namespace mantora::posdb {

namespace {

// Square brackets make the engine read the whole text as one name, so names with spaces or
// accented letters work as table, column and index names.
std::string bracket(const std::string& name) { return "[" + name + "]"; }

std::string bracket_list(const std::vector<std::string>& names) {
  std::string out;
  // The separator goes before every name but the first: {"A", "B"} gives "[A], [B]", and an empty
  // list gives "".
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + bracket(names[i]);
  return out;
}

}  // namespace

std::string create_table_sql(const TableDef& table) {
  std::string sql = "CREATE TABLE " + bracket(table.name) + " (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnDef& c = table.columns[i];
    // A COUNTER is the table's key; an AUTOINCREMENT is an auto-number
    // without one.
    sql += (i ? ", " : "") + bracket(c.name) + " " + c.type + (c.type == "COUNTER" ? " PRIMARY KEY" : "");
  }
  // A key over several columns is added as a table constraint after the last column. When
  // primary_key is empty, only a COUNTER column, if there is one, keys the table.
  if (!table.primary_key.empty()) sql += ", PRIMARY KEY (" + bracket_list(table.primary_key) + ")";
  return sql + ")";
}

std::string create_index_sql(const TableDef& table, const IndexDef& index) {
  return std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX " + bracket(index.name) + " ON " +
         bracket(table.name) + " (" + bracket_list(index.columns) + ")";
}

void create_schema(engine::Database& db, Shape shape) {
  db.begin();
  // Tables, indexes and stored queries are made in one transaction; any failing statement rolls it
  // back and the same exception is rethrown to the caller.
  try {
    for (const TableDef& t : tables(shape)) {
      db.execute(create_table_sql(t));
      // Each table's indexes are created right after its CREATE TABLE, since an index needs its
      // table to exist.
      for (const IndexDef& ix : t.indexes) db.execute(create_index_sql(t, ix));
    }
    for (const StoredQuery& q : stored_queries()) db.save_stored_query(q.name, q.parameters, q.sql);
    db.commit();
  } catch (...) {
    db.rollback();
    throw;
  }
}

std::unique_ptr<engine::Database> create_database(const std::string& path, Shape shape) {
  // The password is derived from the path, so open_database later asks for the same password for
  // the same file.
  auto db = engine::Database::create(path, engine::password_for_name(path));
  create_schema(*db, shape);
  return db;
}

std::unique_ptr<engine::Database> open_database(const std::string& path) {
  return engine::Database::open(path, engine::password_for_name(path));
}

}  // namespace mantora::posdb
