// lexer.h — splits an Access SQL statement into tokens.
//
// Contract: tokenize() returns every token of the text followed by one End
// token, or throws EngineError(kSyntax) naming the offending place
// (unterminated string, name or date literal, a character that starts no
// token, a NUL byte). It never reads past the text.
#pragma once

#include <string_view>
#include <vector>

#include "engine/parser/token.h"

namespace mantora::engine {

std::vector<Token> tokenize(std::string_view text);

}  // namespace mantora::engine
