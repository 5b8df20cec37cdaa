// ddl.h — schema statements carried out on SQLite.
//
// CREATE TABLE, ALTER TABLE ADD / ALTER / DROP COLUMN, DROP TABLE and
// CREATE / DROP INDEX. A statement that cannot apply fails with an
// EngineError and changes nothing: the table exists (3010), the column
// exists (3380), the table (3376) or column (3265) does not. ALTER COLUMN
// and DROP COLUMN rebuild the table inside a savepoint, converting every
// value to the new type; one value that does not convert fails the whole
// statement.
#pragma once

#include "engine/catalog/catalog.h"
#include "engine/parser/ast.h"

struct sqlite3;

namespace mantora::engine {

/// Runs a schema statement; the caller invalidates its caches afterwards.
void execute_ddl(sqlite3* db, Catalog& catalog, const ast::Statement& st);

}  // namespace mantora::engine
