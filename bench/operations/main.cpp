// operations_bench — how long the console's long operations take on a large
// database, each against the same work done on raw SQLite in the same run.
//
//   operations_bench [--days N] [--db PATH] [--repeat R] [--now "yyyy/mm/dd HH:MM:SS"] [--only GROUP]...
//
// Writes a demo database of N days (1095 by default: three years, ending on
// the --now date when given) as an encrypted .accdb, or takes the .accdb at
// PATH (left untouched). Each measurement runs on a fresh copy in its own
// child process, R times (3 by default; the machine may be shared); the
// best time and the largest peak resident memory are printed with the
// console-to-raw ratio. --only runs the named groups (see kGroups).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "groups.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "posdb/builder.h"
#include "posdb/demo.h"

using namespace mantora;
using namespace mantora::bench;

namespace {

const Group kGroups[] = {
    {"cleanup", bench_cleanup_files},
    {"accounting", bench_accounting},
    {"sync", bench_sync},
    {"inventory", bench_inventory},
    {"ledger", bench_ledger},
};

int usage() {
  std::fprintf(stderr,
               "usage: operations_bench [--days N] [--db PATH] [--repeat R] [--now \"yyyy/mm/dd HH:MM:SS\"] "
               "[--only GROUP]...\ngroups:");
  for (const Group& g : kGroups) std::fprintf(stderr, " %s", g.name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int days = 1095;
  Setup setup;
  std::string given;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    std::string value = argv[++i];
    if (arg == "--days") {
      days = std::atoi(value.c_str());
    } else if (arg == "--repeat") {
      setup.repeat = std::max(1, std::atoi(value.c_str()));
    } else if (arg == "--db") {
      given = value;
    } else if (arg == "--now") {
      setup.now = jet::parse_date(value);
      if (!setup.now) return usage();
    } else if (arg == "--only") {
      only.push_back(value);
    } else {
      return usage();
    }
  }
  setup.dir = fs::temp_directory_path() / ("mantora-operations-bench-" + std::to_string(::getpid()));
  fs::create_directories(setup.dir);
  setup.demo = given.empty() ? (setup.dir / "demo.accdb").string() : given;
  if (!given.empty()) {
    std::printf("%s: %.1f MB\n", setup.demo.c_str(), static_cast<double>(fs::file_size(setup.demo)) / 1e6);
  } else {
    // Written in a child so that the measured children start small.
    in_child([&] {
      posdb::DemoOptions options;
      options.days = days;
      if (setup.now) options.today = static_cast<double>(static_cast<long long>(*setup.now));
      std::string ledger, movements;
      {
        auto db = posdb::create_database(setup.demo, options.shape);
        posdb::write_demo(*db, options);
        ledger = jet::to_text(db->query("SELECT COUNT(*) FROM congen").rows[0][0]);
        movements = jet::to_text(db->query("SELECT COUNT(*) FROM movinv").rows[0][0]);
      }
      std::printf("demo of %d days: %.1f MB, %s ledger rows, %s movements\n", days,
                  static_cast<double>(fs::file_size(setup.demo)) / 1e6, ledger.c_str(), movements.c_str());
      return 0.0;
    });
  }
  for (const Group& g : kGroups) {
    bool wanted = only.empty();
    for (const std::string& name : only) wanted = wanted || name == g.name;
    if (!wanted) continue;
    std::printf("== %s\n", g.name);
    g.run(setup);
  }
  fs::remove_all(setup.dir);
  return 0;
}
