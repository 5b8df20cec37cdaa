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
#include "engine/parser/token.h"

namespace mantora::engine {

constexpr int kMaxDepth = 200;

std::unique_ptr<ast::Statement> parse(std::string_view text);

/// The value of a number written in a statement: a whole number within the
/// Long range is a Long, anything else a Double.
jet::Value number_literal(const std::string& text);

/// True for the tokens that are literal values (numbers, texts, dates);
/// their order in the text numbers them (Expr::literal_ordinal).
inline bool is_literal_token(TokenKind k) {
  return k == TokenKind::Number || k == TokenKind::String || k == TokenKind::Date;
}

}  // namespace mantora::engine
