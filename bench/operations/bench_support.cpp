// bench_support.cpp — the shared machinery of the operations benchmark.
#include "bench_support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "engine/database.h"
#include "engine/sqlite/functions.h"

namespace mantora::bench {

namespace {

// Wall time, from a steady clock that clock changes cannot move.
double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

Measure in_child(const std::function<double()>& work) {
  // Flushed before the fork, so text still buffered is not written a second time by the child.
  std::fflush(stdout);
  int fds[2];
  if (::pipe(fds) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    double s = work();
    // _exit does not flush stdio, so lines the work printed would otherwise be lost.
    std::fflush(stdout);
    if (::write(fds[1], &s, sizeof s) != sizeof s) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  double s = -1;
  // The parent has closed its write end, so a child that dies before writing makes read return 0
  // instead of blocking.
  bool got = ::read(fds[0], &s, sizeof s) == sizeof s;
  ::close(fds[0]);
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  // A short read, a signal or a nonzero exit status stops the whole benchmark.
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "a measured run failed\n");
    std::exit(1);
  }
  // ru_maxrss from wait4 covers the child alone, so earlier runs and the parent do not inflate it.
  return {s, usage.ru_maxrss};
}

// The minimum time and the maximum peak are taken independently and may come from different runs.
// For times 2.1, 1.9, 2.0 s and peaks 300, 320, 310 KB, the result is 1.9 s and 320 KB. A repeat
// of 1 or less runs once.
Measure best_of(int repeat, const std::function<Measure()>& measure) {
  Measure best = measure();
  for (int i = 1; i < repeat; ++i) {
    Measure m = measure();
    best.seconds = std::min(best.seconds, m.seconds);
    best.peak_kb = std::max(best.peak_kb, m.peak_kb);
  }
  return best;
}

std::string fresh_copy(const Setup& setup, const std::string& name) {
  fs::path home = setup.dir / name;
  // The old folder is removed first; copy_file with default options fails if the target already
  // exists.
  fs::remove_all(home);
  fs::create_directories(home);
  fs::copy_file(setup.demo, home / "pos.accdb");
  std::ofstream(home / "acceso") << (home / "pos.accdb").string() << "\n";
  return home.string();
}

Measure console_press(const Setup& setup, const std::string& control,
                      const std::function<void(console::Inicio&, BenchUi&)>& prepare) {
  return best_of(setup.repeat, [&] {
    return in_child([&] {
      std::string home = fresh_copy(setup, "console");
      BenchUi ui;
      std::time_t t = std::time(nullptr);
      std::tm local = *std::localtime(&t);
      char password[8];
      // The start-up password is the current minutes then hours, two digits each: 14:05 gives
      // "0514".
      std::snprintf(password, sizeof password, "%02d%02d", local.tm_min, local.tm_hour);
      ui.inputs.push_back(std::string(password));
      console::Inicio w(ui, console::StartupOptions{home, {}, setup.now});
      if (w.start() != console::StartResult::Started) {
        std::fprintf(stderr, "the console did not start\n");
        std::exit(1);
      }
      // Start-up lines are dropped, so only the control's own lines are printed.
      ui.lines.clear();
      for (int i = 0; i < 4; ++i) ui.answers.push_back(true);
      if (prepare) prepare(w, ui);
      // Only the click is timed; start-up and prepare are not.
      auto start = std::chrono::steady_clock::now();
      w.click(control);
      double s = seconds_since(start);
      for (const std::string& line : ui.lines) std::printf("    %s\n", line.c_str());
      return s;
    });
  });
}

void Raw::exec(std::string sql) const {
  const std::string home_mark = "{home}";
  // Only the first "{home}" is replaced.
  if (size_t at = sql.find(home_mark); at != std::string::npos) sql.replace(at, home_mark.size(), home_);
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "raw SQLite: %s: %s\n", sql.c_str(), error ? error : "?");
    std::exit(1);
  }
}

// The caller owns the returned statement and must finalize it.
sqlite3_stmt* Raw::prepare(const std::string& sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "raw SQLite: %s: %s\n", sql.c_str(), sqlite3_errmsg(db_));
    std::exit(1);
  }
  return stmt;
}

Measure raw_run(const Setup& setup, const std::function<void(Raw&)>& work) { return raw_run(setup, {}, work); }

Measure raw_run(const Setup& setup, const std::function<void(Raw&)>& prepare, const std::function<void(Raw&)>& work) {
  return best_of(setup.repeat, [&] {
    return in_child([&] {
      std::string home = fresh_copy(setup, "raw");
      std::string path = home + "/pos.accdb";
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      const std::string key = engine::kDatabasePassword;
      // The key is applied right after opening, before anything reads the file.
      sqlite3_key_v2(db, "main", key.data(), static_cast<int>(key.size()));
      engine::register_jet_functions(db);  // text indexes use the JET collation
      Raw raw(db, home);
      raw.exec("PRAGMA journal_mode = WAL");
      if (prepare) prepare(raw);
      // Only work is timed; closing the connection comes after the clock stops.
      auto start = std::chrono::steady_clock::now();
      work(raw);
      double s = seconds_since(start);
      sqlite3_close(db);
      return s;
    });
  });
}

Measure raw_statements(const Setup& setup, const std::vector<std::string>& statements) {
  return raw_run(setup, [&](Raw& raw) {
    for (const std::string& sql : statements) raw.exec(sql);
  });
}

void report(const std::string& what, Measure console, Measure raw) {
  // The ratio is console over raw: 3.0 s against 1.5 s prints 2.00. Peaks are KB divided by 1024.
  std::printf("%-24s console %8.3f s %7.1f MB   raw SQLite %8.3f s %7.1f MB   ratio %.2f\n", what.c_str(),
              console.seconds, console.peak_kb / 1024.0, raw.seconds, raw.peak_kb / 1024.0,
              console.seconds / raw.seconds);
}

}  // namespace mantora::bench
