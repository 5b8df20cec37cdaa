// operations_bench.cpp — how long the console's long clean-up and file
// operations take on a large database, each against the same work done on
// raw SQLite in the same run.
//
//   operations_bench [--days N] [--db PATH] [--repeat R]
//
// Writes a demo database of N days (1095 by default: three years) as an
// encrypted .accdb, or takes the .accdb at PATH (left untouched), then for each operation copies it twice: the console
// (started on one copy, as `mantora run` starts it) presses the control,
// and raw SQLite runs the equivalent statements on the other, R times each
// (3 by default; the machine may be shared). Prints the best time of each
// and their ratio:
//   BtnClearMovInv  one DELETE keeping the first movement;
//   BtnClearBd      a VACUUM INTO backup, then the deletes of every group;
//   cmdCompactarBd  a plain VACUUM INTO of the same file.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/inicio.h"
#include "engine/database.h"
#include "engine/sqlite/functions.h"
#include "jet/convert.h"
#include "posdb/builder.h"
#include "posdb/demo.h"
#include "sqlite3.h"
#include "ui/queued_ui.h"

namespace {

using namespace mantora;
namespace fs = std::filesystem;

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Answers yes to every question and keeps every line shown.
class BenchUi : public ui::QueuedUi {
 public:
  std::vector<std::string> lines;
  void process_events() override {}
  std::vector<std::string> printers() override { return {}; }
  bool print_empty_line(int) override { return false; }

 protected:
  void show(const Shown&, const std::string& line) override { lines.push_back(line); }
};

// A fresh folder holding a copy of the demo as pos.accdb and its `acceso`.
std::string fresh_copy(const fs::path& dir, const std::string& name, const std::string& demo) {
  fs::path home = dir / name;
  fs::remove_all(home);
  fs::create_directories(home);
  fs::copy_file(demo, home / "pos.accdb");
  std::ofstream(home / "acceso") << (home / "pos.accdb").string() << "\n";
  return home.string();
}

// Seconds the console takes for `control` (the start-up not counted).
double console_seconds(const fs::path& dir, const std::string& demo, const std::string& control) {
  std::string home = fresh_copy(dir, "console", demo);
  BenchUi ui;
  std::time_t t = std::time(nullptr);
  std::tm local = *std::localtime(&t);
  char password[8];
  std::snprintf(password, sizeof password, "%02d%02d", local.tm_min, local.tm_hour);
  ui.inputs.push_back(std::string(password));
  console::Inicio w(ui, console::StartupOptions{home, {}, {}});
  if (w.start() != console::StartResult::Started) {
    std::fprintf(stderr, "the console did not start\n");
    std::exit(1);
  }
  ui.lines.clear();
  for (int i = 0; i < 4; ++i) ui.answers.push_back(true);
  auto start = std::chrono::steady_clock::now();
  w.click(control);
  double s = seconds_since(start);
  static std::string shown_for;  // the messages of each control, printed once
  if (shown_for != control)
    for (const std::string& line : ui.lines) std::printf("    %s\n", line.c_str());
  shown_for = control;
  return s;
}

void run(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "raw SQLite: %s: %s\n", sql.c_str(), error ? error : "?");
    std::exit(1);
  }
}

// Seconds raw SQLite takes for `statements` on a copy of the demo.
double raw_seconds(const fs::path& dir, const std::string& demo, const std::vector<std::string>& statements) {
  std::string home = fresh_copy(dir, "raw", demo);
  std::string path = home + "/pos.accdb";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  const std::string key = engine::kDatabasePassword;
  sqlite3_key_v2(db, "main", key.data(), static_cast<int>(key.size()));
  engine::register_jet_functions(db);  // text indexes use the JET collation
  run(db, "PRAGMA journal_mode = WAL");
  auto start = std::chrono::steady_clock::now();
  for (std::string sql : statements) {
    const std::string home_mark = "{home}";
    if (size_t at = sql.find(home_mark); at != std::string::npos) sql.replace(at, home_mark.size(), home);
    run(db, sql);
  }
  double s = seconds_since(start);
  sqlite3_close(db);
  return s;
}

// The best of `repeat` runs of `measure`.
double best_of(int repeat, const std::function<double()>& measure) {
  double best = measure();
  for (int i = 1; i < repeat; ++i) best = std::min(best, measure());
  return best;
}

void report(const char* control, double console, double raw) {
  std::printf("%-15s console %.3f s   raw SQLite %.3f s   ratio %.2f\n", control, console, raw, console / raw);
}

}  // namespace

int main(int argc, char** argv) {
  int days = 1095;
  int repeat = 3;
  std::string given;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--days") && i + 1 < argc) {
      days = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--db") && i + 1 < argc) {
      given = argv[++i];
    } else {
      std::fprintf(stderr, "usage: operations_bench [--days N] [--db PATH] [--repeat R]\n");
      return 2;
    }
  }
  fs::path dir = fs::temp_directory_path() / ("mantora-operations-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string demo = given.empty() ? (dir / "demo.accdb").string() : given;
  if (!given.empty()) {
    std::printf("%s: %.1f MB\n", demo.c_str(), static_cast<double>(fs::file_size(demo)) / 1e6);
  } else {
    posdb::DemoOptions options;
    options.days = days;
    auto db = posdb::create_database(demo, options.shape);
    posdb::write_demo(*db, options);
    std::printf("demo of %d days: %.1f MB, %s movements\n", days, static_cast<double>(fs::file_size(demo)) / 1e6,
                jet::to_text(db->query("SELECT COUNT(*) FROM movinv").rows[0][0]).c_str());
  }

  report("BtnClearMovInv", best_of(repeat, [&] { return console_seconds(dir, demo, "BtnClearMovInv"); }),
         best_of(repeat, [&] {
           return raw_seconds(dir, demo, {"DELETE FROM movinv WHERE rowid <> (SELECT rowid FROM movinv LIMIT 1)"});
         }));

  report("BtnClearBd", best_of(repeat, [&] { return console_seconds(dir, demo, "BtnClearBd"); }), best_of(repeat, [&] {
           return raw_seconds(
               dir, demo,
               {
                   "VACUUM INTO '{home}/backup.accdb'",
                   "DELETE FROM comandas WHERE NombreProducto <> 'Registro de Control' OR NombreProducto IS NULL",
                   "DELETE FROM comancyg WHERE IdComanda <> (SELECT min(IdComanda) FROM comancyg)",
                   "DELETE FROM congen WHERE IdComanda <> (SELECT min(IdComanda) FROM congen)",
                   "DELETE FROM rvent WHERE ID <> (SELECT min(ID) FROM rvent)",
                   "DELETE FROM cxpg WHERE IdComanda <> (SELECT min(IdComanda) FROM cxpg)",
                   "DELETE FROM reservas WHERE IdCodigo <> (SELECT min(IdCodigo) FROM reservas)",
                   "DELETE FROM program WHERE rowid <> (SELECT rowid FROM program LIMIT 1)",
                   "DELETE FROM inventar WHERE (NOMBRE <> 'ENTREGAR EFECTIVO' AND NOMBRE <> 'RECIBIR EFECTIVO' "
                   "OR NOMBRE IS NULL) AND IDRG <> (SELECT min(IDRG) FROM inventar)",
                   "DELETE FROM ingredientes WHERE IDRG <> (SELECT min(IDRG) FROM ingredientes)",
                   "DELETE FROM insumos WHERE length(Codigo) > 5",
                   "DELETE FROM productos",
                   "DELETE FROM entrefectivo",
                   "DELETE FROM PW WHERE IDTERCERO <> (SELECT min(IDTERCERO) FROM PW)",
                   "UPDATE PW SET NICK = 'BRIVEL', PW = '7381'",
                   "DELETE FROM mesas",
                   "DELETE FROM zonas",
               });
         }));

  report("cmdCompactarBd", best_of(repeat, [&] { return console_seconds(dir, demo, "cmdCompactarBd"); }),
         best_of(repeat, [&] { return raw_seconds(dir, demo, {"VACUUM INTO '{home}/copia.accdb'"}); }));
  fs::remove_all(dir);
  return 0;
}
