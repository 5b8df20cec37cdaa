// main.cpp — the mantora command line.
//
//   mantora                                the window (console/qt)
//   mantora sql [--db PATH] [--param [TYPE:]VALUE]... STATEMENT
//   mantora demo-db PATH [--days N] [--schema old|current] [--seed S]
//   mantora run [CONTROL]... [options]     (see console/cli/run_command.h)
//   mantora controls
//
// `--home DIR`, anywhere on the line, stands for the program's folder
// (where `acceso` is read); it becomes the current directory.
//
// sql runs one Access SQL statement on a point-of-sale database and prints
// the rows as tab-separated lines under a header line of column names, or
// "rows affected: N". demo-db writes a new point-of-sale database filled with
// a restaurant's demo data (encrypted when PATH ends in .accdb) and says what
// it wrote. Errors go to standard error with exit status 1.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/database.h"
#include "engine/error.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "console/cli/run_command.h"
#ifdef MANTORA_WITH_QT
#include "console/qt/window_app.h"
#endif
#include "posdb/builder.h"
#include "posdb/demo.h"

namespace {

using mantora::engine::Database;
using mantora::engine::EngineError;
using mantora::jet::Value;

int usage() {
  std::cerr << "usage: mantora sql [--db PATH] [--param [TYPE:]VALUE]... STATEMENT\n"
               "       TYPE: text (default), int16, int32, single, double, date, bool\n"
               "       mantora demo-db PATH [--days N] [--schema old|current] [--seed S]\n"
               "       mantora run [CONTROL]... [--password P] [--set NAME=VALUE]... [--answer yes|no]...\n"
               "                   [--input TEXT]... [--file PATH]... [--show NAME[.caption]]...\n"
               "       mantora controls\n"
               "       any form: --home DIR (the program's folder, where acceso is read)\n";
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
      auto n = mantora::jet::parse_invariant_number(value);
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
    default: return mantora::jet::to_invariant_text(v);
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

// A whole number argument of demo-db; nullopt when it is not one.
std::optional<long long> whole_number(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(text);
}

int run_demo_db(const std::vector<std::string>& args) {
  std::string path;
  mantora::posdb::DemoOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    bool has_value = i + 1 < args.size();
    if (args[i] == "--days" && has_value) {
      auto n = whole_number(args[++i]);
      if (!n || *n > 100000) {
        std::cerr << "mantora: --days needs a whole number of days (0 to 100000)\n";
        return 2;
      }
      options.days = static_cast<int>(*n);
    } else if (args[i] == "--seed" && has_value) {
      auto n = whole_number(args[++i]);
      if (!n) {
        std::cerr << "mantora: --seed needs a whole number\n";
        return 2;
      }
      options.seed = static_cast<uint64_t>(*n);
    } else if (args[i] == "--schema" && has_value) {
      std::string shape = args[++i];
      if (shape == "old") options.shape = mantora::posdb::Shape::Old;
      else if (shape == "current") options.shape = mantora::posdb::Shape::Current;
      else {
        std::cerr << "mantora: --schema is old or current\n";
        return 2;
      }
    } else if (path.empty() && args[i].rfind("--", 0) != 0) {
      path = args[i];
    } else {
      return usage();
    }
  }
  if (path.empty()) return usage();
  if (std::filesystem::exists(path)) {
    std::cerr << "mantora: " << path << " already exists; demo-db writes a new file only\n";
    return 1;
  }
  mantora::posdb::DemoSummary summary;
  try {
    auto db = mantora::posdb::create_database(path, options.shape);
    summary = mantora::posdb::write_demo(*db, options);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path + "-wal", ignored);
    std::filesystem::remove(path + "-shm", ignored);
    throw;
  }
  bool encrypted = mantora::posdb::is_accdb(path);
  std::cout << "wrote " << path << "\n"
            << "  encryption: " << (encrypted ? "yes (the point-of-sale database password)" : "none (plain file)") << "\n"
            << "  schema: " << (options.shape == mantora::posdb::Shape::Old ? "old" : "current") << "\n"
            << "  days of history: " << options.days << " (from " << mantora::jet::date_text_ymd(summary.first_day)
            << "), open working day " << mantora::jet::date_text_ymd(summary.working_day) << "\n"
            << "  invoices: " << summary.first_invoice << " to " << summary.next_invoice - 1 << ", next "
            << summary.next_invoice << "\n"
            << "  rows:\n";
  for (const char* table : {"congen", "rvent", "movinv", "comandas", "comancyg", "cxpg", "konta", "insumos",
                            "productos", "rzs", "terceros", "XX0100", "reservas", "program"})
    std::cout << "    " << table << ": " << summary.count(table) << "\n";
  std::cout << "    all tables: " << summary.total() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    std::string home = mantora::console::cli::take_home_option(args);
    if (args.empty()) {
#ifdef MANTORA_WITH_QT
      return mantora::console::qt::run_window(argc, argv, home);  // no verb: the window
#else
      return usage();
#endif
    }
    std::string verb = args[0];
    args.erase(args.begin());
    if (verb == "run") return mantora::console::cli::run_command(args, std::cout, std::cerr, home);
    if (!mantora::console::cli::enter_home(home, std::cerr)) return 1;
    if (verb == "controls") return mantora::console::cli::controls_command(args, std::cout, std::cerr);
    if (verb == "sql") return run_sql(args);
    if (verb == "demo-db") return run_demo_db(args);
    return usage();
  } catch (const EngineError& e) {
    std::cerr << "Error " << e.number() << " (" << e.what() << ")\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "Error (" << e.what() << ")\n";
    return 1;
  }
}
