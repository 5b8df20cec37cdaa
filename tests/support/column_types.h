// column_types.h — the engine's column type of a type as the reference
// schema (posdb) writes it: "TEXT(50)", "LONG", "datetime".
#pragma once

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/catalog/types.h"

namespace mantora::test_support {

inline std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

/// Throws std::invalid_argument for a text that is not a column type.
inline engine::ColumnType ddl_type(const std::string& type) {
  std::string name = type;
  std::vector<int> args;
  if (size_t paren = type.find('('); paren != std::string::npos) {
    name = type.substr(0, paren);
    args.push_back(std::stoi(type.substr(paren + 1)));
  }
  auto t = engine::type_from_ddl(upper(name), args);
  if (!t) throw std::invalid_argument("not a column type: " + type);
  return *t;
}

}  // namespace mantora::test_support
