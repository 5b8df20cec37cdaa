// builder.h — makes an empty point-of-sale database from the schema data.
#pragma once

#include <memory>
#include <string>

#include "engine/database.h"
#include "posdb/schema.h"

namespace mantora::posdb {

/// The CREATE TABLE statement of one table, names in brackets.
std::string create_table_sql(const TableDef& table);
/// The CREATE [UNIQUE] INDEX statement of one index of `table`.
std::string create_index_sql(const TableDef& table, const IndexDef& index);

/// Creates every table and index of `shape` and saves the stored queries.
void create_schema(engine::Database& db, Shape shape);

/// Creates a new database file at `path` (which must not exist) with the
/// schema of `shape`: encrypted with kDatabasePassword for an .accdb name,
/// plain otherwise.
std::unique_ptr<engine::Database> create_database(const std::string& path, Shape shape);

/// Opens an existing database file with the password its name calls for.
std::unique_ptr<engine::Database> open_database(const std::string& path);

}  // namespace mantora::posdb
