// main.cpp — the mantora command line.
//
//   mantora sql [--db PATH] [--param [TYPE:]VALUE]... STATEMENT
//
// Runs one Access SQL statement on a point-of-sale database and prints the
// rows as tab-separated lines under a header line of column names, or
// "rows affected: N". Errors go to standard error with exit status 1.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/database.h"
#include "engine/error.h"
#include "engine/jet/convert.h"
#include "engine/jet/dates.h"
#include "engine/jet/numbers.h"

namespace {

using mantora::engine::Database;
using mantora::engine::EngineError;
using mantora::jet::Value;

int usage() {
  std::cerr << "usage: mantora sql [--db PATH] [--param [TYPE:]VALUE]... STATEMENT\n"
               "       TYPE: text (default), int16, int32, single, double, date, bool\n";
  return 2;
}

bool ends_with_accdb(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 5);
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == "ACCDB";
}

// A command-line parameter: "TYPE:VALUE" for the types listed, else text.
Value parse_param(const std::string& arg) {
  size_t colon = arg.find(':');
  if (colon != std::string::npos && arg.compare(colon, 2, "::") != 0) {
    std::string type = arg.substr(0, colon);
    std::string value = arg.substr(colon + 1);
    auto number = [&]() {
      auto n = mantora::jet::parse_number(value);
      if (!n) throw EngineError(mantora::engine::errc::kMismatch, "'" + value + "' is not a number");
      return *n;
    };
    if (type == "text") return Value::string(value);
    if (type == "int16") return Value::integer(static_cast<int64_t>(number()));
    if (type == "int32") return Value::long_(static_cast<int64_t>(number()));
    if (type == "single") return Value::single(number());
    if (type == "double") return Value::double_(number());
    if (type == "bool") return Value::boolean(value == "1" || value == "true" || value == "True" || value == "-1");
    if (type == "date") {
      auto d = mantora::jet::parse_date(value);
      if (!d) throw EngineError(mantora::engine::errc::kMismatch, "'" + value + "' is not a date");
      return Value::date(*d);
    }
  }
  // A named text "name::value" is sent as the text of its value.
  size_t named = arg.find("::");
  if (named != std::string::npos) {
    std::string value = arg.substr(named + 2);
    return Value::string(value.substr(0, value.find("::")));
  }
  return Value::string(arg);
}

std::string cell(const Value& v) {
  switch (v.type()) {
    case mantora::jet::Type::Empty: case mantora::jet::Type::Null: return "NULL";
    case mantora::jet::Type::Boolean: return v.as_bool() ? "True" : "False";
    default: return mantora::jet::to_text(v);
  }
}

int run_sql(const std::vector<std::string>& args) {
  std::string db_path, statement;
  std::vector<Value> params;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--db" && i + 1 < args.size()) db_path = args[++i];
    else if (args[i] == "--param" && i + 1 < args.size()) params.push_back(parse_param(args[++i]));
    else if (statement.empty() && args[i].rfind("--", 0) != 0) statement = args[i];
    else return usage();
  }
  if (statement.empty()) return usage();
  if (db_path.empty()) {
    std::ifstream acceso("acceso");
    std::getline(acceso, db_path);
    if (!db_path.empty() && db_path.back() == '\r') db_path.pop_back();
    if (db_path.empty()) {
      std::cerr << "mantora: no database given (--db PATH) and no 'acceso' file here\n";
      return 1;
    }
  }
  auto db = Database::open(db_path, ends_with_accdb(db_path) ? mantora::engine::kDatabasePassword : "");
  auto rs = db->describe(statement, params);
  if (rs.columns.empty() && rs.updatable_table.empty()) {
    std::cout << "rows affected: " << db->execute(statement, params) << "\n";
    return 0;
  }
  rs = db->query(statement, params);
  for (size_t i = 0; i < rs.columns.size(); ++i) std::cout << (i ? "\t" : "") << rs.columns[i].name;
  std::cout << "\n";
  for (const auto& row : rs.rows) {
    for (size_t i = 0; i < row.size(); ++i) std::cout << (i ? "\t" : "") << cell(row[i]);
    std::cout << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  try {
    std::string verb = args[0];
    args.erase(args.begin());
    if (verb == "sql") return run_sql(args);
    return usage();
  } catch (const EngineError& e) {
    std::cerr << "Error " << e.number() << " (" << e.what() << ")\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "Error (" << e.what() << ")\n";
    return 1;
  }
}
