// lexer.cpp — tokenizer of the Access SQL dialect.
#include "engine/parser/lexer.h"

#include <cctype>

#include "engine/error.h"

namespace mantora::engine {
namespace {

// Bytes 0x80 and above count as letters, so multibyte UTF-8 characters stay whole inside an
// identifier without being decoded.
bool is_name_start(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool is_name_char(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Reports a 1-based position and up to 20 characters of context; NUL bytes in that snippet become
// spaces so they cannot cut the message short.
[[noreturn]] void fail(std::string_view text, size_t at, const std::string& what) {
  std::string near(text.substr(at, 20));
  for (char& c : near)
    if (c == '\0') c = ' ';
  throw EngineError(errc::kSyntax, "Syntax error: " + what + " at character " + std::to_string(at + 1) +
                                       (near.empty() ? std::string() : " near '" + near + "'"));
}

}  // namespace

// Each branch consumes at least one byte or throws, so the loop ends; the End token is placed at
// offset n, the length of the text.
std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> out;
  size_t i = 0;
  const size_t n = text.size();
  auto push = [&](TokenKind k, std::string s, size_t at) { out.push_back(Token{k, std::move(s), at}); };
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\0') fail(text, i, "a NUL character");
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    size_t start = i;
    if (is_name_start(c)) {
      while (i < n && is_name_char(static_cast<unsigned char>(text[i]))) ++i;
      push(TokenKind::Identifier, std::string(text.substr(start, i - start)), start);
    } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      // The fraction after the point is optional, so "12." is one Number; a leading point starts a
      // number only before a digit, as in ".5".
      if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      }
      // The exponent is taken only when a digit follows the e, with an optional sign between:
      // "2e5" is one token, while "2ex" gives Number "2" and then Identifier "ex".
      if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
          i = j;
          while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        }
      }
      push(TokenKind::Number, std::string(text.substr(start, i - start)), start);
    } else if (c == '\'' || c == '"') {
      std::string s;
      ++i;
      for (;;) {
        if (i >= n) fail(text, start, "unterminated text literal");
        if (text[i] == '\0') fail(text, i, "a NUL character");
        // Only the opening quote closes the literal, and doubling it stands for one: 'it''s'
        // becomes it's, while a " inside '...' is plain text.
        if (text[i] == static_cast<char>(c)) {
          if (i + 1 < n && text[i + 1] == static_cast<char>(c)) {
            s += static_cast<char>(c);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        s += text[i++];
      }
      push(TokenKind::String, std::move(s), start);
    } else if (c == '[' || c == '`') {
      char close = c == '[' ? ']' : '`';
      // Brackets and backticks have no escape: the name runs to the first closer and may be empty.
      size_t end = text.find(close, i + 1);
      if (end == std::string_view::npos) fail(text, start, "unterminated name");
      std::string_view name = text.substr(i + 1, end - i - 1);
      if (name.find('\0') != std::string_view::npos) fail(text, start, "a NUL character");
      push(TokenKind::QuotedName, std::string(name), start);
      i = end + 1;
    } else if (c == '#') {
      size_t end = text.find('#', i + 1);
      if (end == std::string_view::npos) fail(text, start, "unterminated date literal");
      // The date text is kept raw, without its '#' marks; the parser decides whether it is a valid
      // date.
      push(TokenKind::Date, std::string(text.substr(i + 1, end - i - 1)), start);
      i = end + 1;
    } else if (c == '?') {
      push(TokenKind::Parameter, "", start);
      ++i;
    } else if (c == ':' && i + 1 < n && is_name_start(static_cast<unsigned char>(text[i + 1]))) {
      // A colon starts a named parameter only before a name character; the token keeps the name
      // without the colon, and a lone ':' is an unexpected character.
      ++i;
      while (i < n && is_name_char(static_cast<unsigned char>(text[i]))) ++i;
      push(TokenKind::Parameter, std::string(text.substr(start + 1, i - start - 1)), start);
    } else if (c == '<' && i + 1 < n && (text[i + 1] == '>' || text[i + 1] == '=')) {
      // Two-character operators are tried before the single-character set, so "<>" and "<=" are
      // never split into two symbols.
      push(TokenKind::Symbol, std::string(text.substr(i, 2)), start);
      i += 2;
    } else if (c == '>' && i + 1 < n && text[i + 1] == '=') {
      push(TokenKind::Symbol, ">=", start);
      i += 2;
    } else if (std::string_view("(),.;=<>+-*/\\&^!").find(static_cast<char>(c)) != std::string_view::npos) {
      push(TokenKind::Symbol, std::string(1, static_cast<char>(c)), start);
      ++i;
    } else {
      fail(text, start, "unexpected character");
    }
  }
  push(TokenKind::End, "", n);
  return out;
}

}  // namespace mantora::engine
