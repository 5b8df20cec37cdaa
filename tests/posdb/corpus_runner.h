// corpus_runner.h — runs statements of the console's corpus on a database:
// parameters as the corpus writes them, rows or rows affected as the
// statement calls for.
#pragma once

#include <string>
#include <vector>

#include "engine/database.h"
#include "jet/value.h"

namespace mantora::posdb::testing {

/// The values of a corpus parameter list ("int16:1,text:Pan,named:fecha::2024/03/07").
std::vector<jet::Value> corpus_params(const std::string& list);

/// True when the statement returns rows (a SELECT that makes no table, or a
/// bare table name opened as a result set).
bool returns_rows(const std::string& sql);

/// Runs one statement; throws what the engine throws.
void run_statement(engine::Database& db, const std::string& sql, const std::vector<jet::Value>& params);

}  // namespace mantora::posdb::testing
