// token.h — tokens of the Access SQL dialect.
#pragma once

#include <cstdint>
#include <string>

namespace mantora::engine {

enum class TokenKind {
  End,
  Identifier,  // bare word (keywords are identifiers the parser recognises)
  QuotedName,  // [bracketed] or `backticked` name: never a keyword
  Number,      // 12, 12.5, .5, 1E3
  String,      // 'text' or "text", quotes undoubled
  Date,        // #...#, text between the signs
  Parameter,   // ? (text empty) or :name (text = name)
  Symbol,      // ( ) , . ; = <> < > <= >= + - * / \ & ^ !
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;   // identifier/name/string/date content, or the symbol
  size_t offset = 0;  // byte offset in the statement text
};

}  // namespace mantora::engine
