// snapshot_bench.cpp — how long a verified snapshot of the open database
// takes.
//
//   snapshot_bench [--days N] [--db PATH]
//
// Writes a demo database of N days (1095 by default: three years) as an
// encrypted .accdb in a temporary folder, or opens PATH, writes one more row
// (left in the write-ahead log), then prints the seconds that snapshot()
// takes (copy and verification) and that verify_snapshot() alone takes.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "posdb/builder.h"
#include "posdb/demo.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace mantora;
  int days = 1095;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--days") && i + 1 < argc) days = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--db") && i + 1 < argc) path = argv[++i];
    else {
      std::fprintf(stderr, "usage: snapshot_bench [--days N] [--db PATH]\n");
      return 2;
    }
  }
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mantora-snapshot-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::unique_ptr<engine::Database> db;
  if (path.empty()) {
    path = (dir / "demo.accdb").string();
    posdb::DemoOptions options;
    options.days = days;
    db = posdb::create_database(path, options.shape);
    posdb::write_demo(*db, options);
  } else {
    db = engine::Database::open(path, engine::password_for_name(path));
  }
  db->execute("INSERT INTO congen (IdMesa) VALUES ('snapshot_bench')");
  std::string copy = (dir / "copia.accdb").string();
  auto t = std::chrono::steady_clock::now();
  db->snapshot(copy);
  double snapshot = seconds_since(t);
  t = std::chrono::steady_clock::now();
  db->verify_snapshot(copy);
  double verify = seconds_since(t);
  std::printf("%s: %.1f MB (write-ahead log %.1f MB)\n", path.c_str(),
              static_cast<double>(std::filesystem::file_size(path)) / 1e6,
              std::filesystem::exists(path + "-wal")
                  ? static_cast<double>(std::filesystem::file_size(path + "-wal")) / 1e6
                  : 0.0);
  std::printf("snapshot (copy + verification): %.2f s, copy %.1f MB\n", snapshot,
              static_cast<double>(std::filesystem::file_size(copy)) / 1e6);
  std::printf("verification alone: %.2f s\n", verify);
  db->execute("DELETE FROM congen WHERE IdMesa = 'snapshot_bench'");
  db.reset();
  std::filesystem::remove_all(dir);
  return 0;
}
