// demo_db_bench.cpp — how long writing the demo database takes.
//
//   demo_db_bench [--days N] [--invoices N] [--mdb] [--old]
//
// Writes N days of history (1095 by default: three years at about 400 ledger
// lines a day) into a new .accdb in a temporary folder, then prints the
// seconds taken, the rows of each table and the size of the file.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "posdb/builder.h"
#include "posdb/demo.h"

int main(int argc, char** argv) {
  using namespace mantora;
  posdb::DemoOptions options;
  options.days = 1095;
  bool accdb = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--days") && i + 1 < argc) options.days = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--invoices") && i + 1 < argc) options.invoices_per_day = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--mdb")) accdb = false;
    else if (!std::strcmp(argv[i], "--old")) options.shape = posdb::Shape::Old;
    else {
      std::fprintf(stderr, "usage: demo_db_bench [--days N] [--invoices N] [--mdb] [--old]\n");
      return 2;
    }
  }
  char pattern[] = "/tmp/mantora-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  std::string folder = pattern;
  std::string path = folder + (accdb ? "/demo.accdb" : "/demo.mdb");

  auto start = std::chrono::steady_clock::now();
  posdb::DemoSummary summary;
  double schema_seconds = 0;
  try {
    auto db = posdb::create_database(path, options.shape);
    schema_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    summary = posdb::write_demo(*db, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "demo_db_bench: %s\n", e.what());
    std::filesystem::remove_all(folder);
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("file: %s (%s, %s shape)\n", path.c_str(), accdb ? "encrypted" : "plain",
              options.shape == posdb::Shape::Old ? "old" : "current");
  std::printf("days: %d, invoices a day: %d\n", options.days, options.invoices_per_day);
  std::printf("seconds: %.2f (schema %.2f, data %.2f)\n", seconds, schema_seconds, seconds - schema_seconds);
  std::printf("rows: %lld in all, %.0f a second\n", static_cast<long long>(summary.total()),
              summary.total() / (seconds - schema_seconds));
  for (const auto& [table, rows] : summary.rows)
    std::printf("  %-18s %10lld\n", table.c_str(), static_cast<long long>(rows));
  double per_day = options.days ? summary.count("congen") / static_cast<double>(options.days) : 0.0;
  std::printf("ledger lines a day: %.0f\n", per_day);
  std::printf("file size: %.1f MB\n", static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024));
  std::filesystem::remove_all(folder);
  return 0;
}
