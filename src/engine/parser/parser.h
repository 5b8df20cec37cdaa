// parser.h — builds the syntax tree of one Access SQL statement.
//
// Contract: parse() returns the statement or throws EngineError with a
// syntax error number and a description naming where the text went wrong.
// Hostile input (unbalanced parentheses, 10,000 nested levels, huge texts)
// gives an error, never a crash: nesting is limited to kMaxDepth levels.
#pragma once

#include <memory>
#include <string_view>

#include "engine/parser/ast.h"

namespace mantora::engine {

constexpr int kMaxDepth = 200;

std::unique_ptr<ast::Statement> parse(std::string_view text);

}  // namespace mantora::engine
