// read_memory_bench.cpp — how much memory reading a whole ledger takes.
//
//   read_memory_bench [--days N] [--db PATH]
//
// Writes a demo database of N days (1095 by default: three years, about
// 440,000 ledger lines) in a temporary folder, or uses PATH, then reads every
// row of `congen` (SELECT * FROM congen) and prints the peak resident memory
// (getrusage ru_maxrss) of a process that does only that:
//   (a) DAO_General::Query, walking the Recordset and reading every field;
//   (b) `mantora sql` writing every row to /dev/null;
//   (c) DAO_General::QueryEach, reading every field;
//   (d) engine::Database::query, every row held as jet::Values (as the
//       Recordset held them before its compact row store), for comparison.
// Each case runs in a child process of its own, so that one case's peak does
// not hide another's. Targets: (a) under 250 MB, (b) under 50 MB.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "console/cli/terminal_ui.h"
#include "data/dao_general.h"
#include "posdb/builder.h"
#include "posdb/demo.h"

namespace {

using namespace mantora;

// Runs `work` in a child process; returns its peak resident memory in MB
// (negative when it failed).
double peak_mb_of(const std::function<int()>& work) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) _exit(work());
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A DAO_General on `path` as the console opens it.
struct Connection {
  console::cli::TerminalUi ui{std::cerr, std::cerr};
  data::DAO_General dao;
  explicit Connection(const std::string& path)
      : dao(ui, [path] { return std::filesystem::path(path).filename().string(); }) {
    dao.AbrirConexion(path);
  }
};

int read_through_query(const std::string& path, long expected) {
  Connection c(path);
  auto rs = c.dao.Query("SELECT * FROM congen");
  long rows = 0;
  size_t chars = 0;
  while (!rs->eof()) {
    for (int i = 0; i < rs->field_count(); ++i) chars += rs->field(i).text().size();
    ++rows;
    rs->move_next();
  }
  rs->close();
  std::printf("      Query: %ld rows, %zu characters read\n", rows, chars);
  return rows == expected ? 0 : 1;
}

int read_through_query_each(const std::string& path, long expected) {
  Connection c(path);
  long rows = 0;
  size_t chars = 0;
  c.dao.QueryEach(
      "SELECT * FROM congen", {}, [](const std::vector<std::string>&) {},
      [&](const std::vector<jet::Value>& row) {
        for (const jet::Value& v : row) chars += v.type() == jet::Type::String ? v.as_string().size() : 8;
        ++rows;
      });
  std::printf("      QueryEach: %ld rows\n", rows);
  return rows == expected ? 0 : 1;
}

int read_through_engine_query(const std::string& path, long expected) {
  Connection c(path);
  engine::ResultSet rs = c.dao.database().query("SELECT * FROM congen");
  return static_cast<long>(rs.rows.size()) == expected ? 0 : 1;
}

int read_through_cli(const std::string& path) {
  int out = open("/dev/null", O_WRONLY);
  dup2(out, 1);
  execl(MANTORA_BINARY, MANTORA_BINARY, "sql", "--db", path.c_str(), "SELECT * FROM congen",
        static_cast<char*>(nullptr));
  return 127;
}

}  // namespace

int main(int argc, char** argv) {
  int days = 1095;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--days") && i + 1 < argc) days = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--db") && i + 1 < argc) path = argv[++i];
    else {
      std::fprintf(stderr, "usage: read_memory_bench [--days N] [--db PATH]\n");
      return 2;
    }
  }
  std::filesystem::path dir;
  if (path.empty()) {
    dir = std::filesystem::temp_directory_path() / ("mantora-read-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    path = (dir / "demo.accdb").string();
    auto t = std::chrono::steady_clock::now();
    posdb::DemoOptions options;
    options.days = days;
    auto db = posdb::create_database(path, options.shape);
    posdb::write_demo(*db, options);
    std::printf("wrote a %d-day demo in %.1f s\n", days,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
  }
  long rows = 0;
  {
    Connection c(path);
    rows = static_cast<long>(c.dao.ContadorFilas("congen"));
  }
  std::printf("%s: %ld ledger rows, file %.1f MB; a jet::Value takes %zu bytes\n", path.c_str(), rows,
              static_cast<double>(std::filesystem::file_size(path)) / 1e6, sizeof(jet::Value));
  double baseline = peak_mb_of([&] {
    Connection c(path);
    return 0;
  });
  double query = peak_mb_of([&] { return read_through_query(path, rows); });
  double cli = peak_mb_of([&] { return read_through_cli(path); });
  double each = peak_mb_of([&] { return read_through_query_each(path, rows); });
  double held = peak_mb_of([&] { return read_through_engine_query(path, rows); });
  std::printf("peak resident memory reading every congen row (ru_maxrss):\n");
  std::printf("  opening the connection only:      %7.1f MB\n", baseline);
  std::printf("  (a) DAO_General::Query + walk:    %7.1f MB (target under 250 MB)\n", query);
  std::printf("  (b) mantora sql > /dev/null:      %7.1f MB (target under 50 MB)\n", cli);
  std::printf("  (c) DAO_General::QueryEach:       %7.1f MB\n", each);
  std::printf("  (d) rows held as jet::Values:     %7.1f MB\n", held);
  if (!dir.empty()) std::filesystem::remove_all(dir);
  return query < 0 || cli < 0 || each < 0 || held < 0 ? 1 : 0;
}
