// corpus_runner.cpp — parameters and dispatch for corpus statements.
#include "posdb/corpus_runner.h"

#include <cctype>
#include <stdexcept>

#include "jet/dates.h"
#include "jet/numbers.h"

namespace mantora::posdb::testing {

namespace {

// These are the kinds one_param knows. A comma in a parameter list ends an item only when one of
// these and a colon follow it, so "text:Pan, duro,int16:1" gives "text:Pan, duro" and "int16:1".
const char* const kKinds[] = {"text", "int16", "int32", "single", "double", "date", "bool", "named"};

// The position where a "KIND:" item starts at `at`, or npos.
bool item_starts(const std::string& list, size_t at) {
  for (const char* k : kKinds) {
    std::string prefix = std::string(k) + ":";
    if (list.compare(at, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

// Only the first colon separates kind from value, so values may hold colons. Numbers are read in
// the shop's format ("1.234,5"), and the integer kinds truncate toward zero. A bool is true only
// for "true", "1" or "-1".
jet::Value one_param(const std::string& item) {
  size_t colon = item.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("parameter without a kind: " + item);
  std::string kind = item.substr(0, colon), value = item.substr(colon + 1);
  auto number = [&]() {
    auto n = jet::parse_number(value);
    if (!n) throw std::invalid_argument("not a number: " + item);
    return *n;
  };
  if (kind == "text") return jet::Value::string(value);
  if (kind == "int16") return jet::Value::integer(static_cast<int64_t>(number()));
  if (kind == "int32") return jet::Value::long_(static_cast<int64_t>(number()));
  if (kind == "single") return jet::Value::single(number());
  if (kind == "double") return jet::Value::double_(number());
  if (kind == "bool") return jet::Value::boolean(value == "true" || value == "1" || value == "-1");
  if (kind == "date") {
    auto d = jet::parse_date(value);
    if (!d) throw std::invalid_argument("not a date: " + item);
    return jet::Value::date(*d);
  }
  if (kind == "named") {
    // A named text is sent as the text after "::", up to a second "::".
    size_t sep = value.find("::");
    // For "fecha::2024/03/07" the text is "2024/03/07"; a value without "::" is sent whole.
    std::string text = sep == std::string::npos ? value : value.substr(sep + 2);
    return jet::Value::string(text.substr(0, text.find("::")));
  }
  throw std::invalid_argument("unknown parameter kind: " + item);
}

// Skips leading white space and collects the letters that follow, upper-cased, so "  select*"
// gives "SELECT".
std::string first_word(const std::string& sql) {
  size_t i = 0;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  std::string w;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
    w += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++])));
  return w;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Scanning starts at 1, so an item never ends before its first character, and reaching the end of
// the list flushes the last item. "int16:1,text:Pan,named:fecha::2024/03/07" gives three values.
std::vector<jet::Value> corpus_params(const std::string& list) {
  std::vector<jet::Value> out;
  if (list.empty()) return out;
  size_t start = 0;
  for (size_t i = 1; i <= list.size(); ++i) {
    if (i == list.size() || (list[i] == ',' && item_starts(list, i + 1))) {
      out.push_back(one_param(list.substr(start, i - start)));
      start = i + 1;
    }
  }
  return out;
}

bool returns_rows(const std::string& sql) {
  std::string w = first_word(sql);
  if (w == "SELECT") {
    std::string u = upper(sql);
    // A SELECT with " INTO " before any " FROM " makes a table and returns no rows. In "SELECT *
    // INTO rMovInv FROM MovInv WHERE 1=0", INTO comes before FROM, so the statement is executed.
    size_t into = u.find(" INTO ");
    size_t from = u.find(" FROM ");
    return into == std::string::npos || (from != std::string::npos && from < into);
  }
  static const char* const kCommands[] = {"INSERT", "UPDATE", "DELETE", "CREATE", "ALTER", "DROP"};
  for (const char* c : kCommands)
    if (w == c) return false;
  return true;  // a table opened by its name
}

// The result is discarded; callers see only what the engine throws.
void run_statement(engine::Database& db, const std::string& sql, const std::vector<jet::Value>& params) {
  if (returns_rows(sql)) db.query(sql, params);
  else db.execute(sql, params);
}

}  // namespace mantora::posdb::testing
