// binder.h — resolves an Access statement against the catalog, types every
// expression and writes the equivalent SQLite statement.
//
// Contract: bind() returns the translation or throws EngineError naming the
// unknown table, column or function, the ambiguous column, or the value that
// cannot convert. Jet's semantics are made explicit in the output: text
// comparison, grouping and ordering use the JET collation; a text compared
// with or stored into a date column becomes a date; values stored into a
// column take its type (and its size limit); booleans are -1/0; `&`, `/`,
// `\`, MOD and every Jet function call the functions registered by
// register_jet_functions. Stored queries named like tables are inlined as
// subqueries, their parameters following the statement's own.
// DDL statements are not bound here (see ddl.h).
#pragma once

#include <map>
#include <string>

#include "engine/binder/bound.h"
#include "engine/catalog/catalog.h"
#include "engine/parser/ast.h"

namespace mantora::engine {

/// Maps an external database path (as written) to its attached schema name.
using AttachedSchemas = std::map<std::string, std::string>;

/// `hide_literals`: the literals of the statement's own text (numbers,
/// texts, dates) become hidden placeholders (BoundStatement::literal_slots)
/// wherever their value does not shape the translation; the others are
/// listed in consumed_literals. The translation then serves every text
/// that differs only in the hidden literals.
BoundStatement bind_statement(const ast::Statement& st, Catalog& catalog, const AttachedSchemas& attached,
                              bool hide_literals = false);

/// Converts a value as a placeholder of this slot expects it; throws
/// EngineError(kMismatch / kTooLong) naming the value.
jet::Value convert_for_slot(const jet::Value& v, const ParamSlot& slot);

/// The SQL literal of a value converted to a column type (for literals
/// written into statements, defaults and rebuilds); throws EngineError.
std::string literal_for_type(const jet::Value& v, const ColumnType& type, const std::string& context);

}  // namespace mantora::engine
