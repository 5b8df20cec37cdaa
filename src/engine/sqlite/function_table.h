// function_table.h — the one table of Jet functions.
//
// Each row names an Access function (or, without an Access name, a helper
// the translator calls for an operator or a conversion), the SQLite
// function that carries it out, how many arguments Access accepts, how the
// binder passes them and types the result, and the implementation. The
// binder checks and types calls with it; register_jet_functions registers
// every row in SQLite for each argument count the binder can produce, so
// the two cannot disagree. IIF (rewritten to CASE) and the aggregates are
// not in it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jet/value.h"

struct sqlite3_context;
struct sqlite3_value;

namespace mantora::engine {

/// How the binder passes an argument: as it is (Any); as text (Text: a date
/// becomes its text form); as a number (Number: numeric text is read, a
/// placeholder expects a number); as a date (Date: a placeholder expects a date).
enum class ArgKind { Any, Text, Number, Date };

/// The Access type of the result; FirstArg: the first argument's (numeric
/// text giving Double).
enum class ResultKind { Text, Long, Integer, Byte, Double, Single, Currency, Boolean, Date, FirstArg };

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

/// A call as the binder has translated its arguments, for a bind hook.
struct CallArgs {
  std::vector<std::string> sql;  // the SQL of each argument; a hook may append
  std::vector<jet::Type> types;  // the Access type of each argument (Empty: unknown)
};
/// Completes a call's SQL arguments beyond the Access ones (at most the
/// row's hidden_args more).
using BindHook = void (*)(CallArgs&);

struct JetFunction {
  const char* name;      // Access name in capitals; nullptr for a translator helper
  const char* sql_name;  // the SQLite function
  int min_args, max_args;
  ArgKind first_arg;   // how the first argument is passed
  ArgKind other_args;  // how the others are
  ResultKind result;
  SqlFunction impl;
  bool deterministic = true;
  BindHook bind = nullptr;
  int hidden_args = 0;  // arguments the hook may add
};

/// Every row of the table.
std::span<const JetFunction> jet_functions();
/// The row of an Access function name in capitals, or nullptr.
const JetFunction* find_jet_function(std::string_view name);

}  // namespace mantora::engine
