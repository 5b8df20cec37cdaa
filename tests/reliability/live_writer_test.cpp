// Beside a live point-of-sale program: a writer process inserts a ledger
// line and an order line in one transaction every few milliseconds (as the
// point-of-sale program does, counting what it wrote and how long each write
// waited) while the console runs long operations on the same file. Required:
// no operation fails with a lock error and each shows its closing message,
// the writer loses no row and waits at most one busy timeout (the longest wait
// is printed), compaction refuses while the writer holds the file and
// succeeds once it has closed it, and the file passes the integrity check.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/database.h"
#include "reliability/console_run.h"

namespace mantora::reliability {
namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t stop_writing = 0;

struct WriterReport {
  long long rows = 0;    // transactions committed (a ledger and an order line each)
  long long failed = 0;  // transactions that failed
  long long longest_wait_us = 0;
};

// The writer: until SIGUSR1, one transaction every 3 ms; reports through `fd`.
[[noreturn]] void write_until_told(const std::string& path, int fd) {
  signal(SIGUSR1, [](int) { stop_writing = 1; });
  WriterReport r;
  {
    auto db = engine::Database::open(path, engine::password_for_name(path));
    while (!stop_writing) {
      const auto start = Clock::now();
      try {
        db->begin();
        db->execute(
            "INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, Valor, Fecha, Hora) "
            "VALUES ('Ventas', 'Venta en vivo', 1, ?, #2024/01/20#, #12:00:00#)",
            {jet::Value::long_(static_cast<int32_t>(r.rows))});
        db->execute(
            "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, Fecha) VALUES ('Venta en vivo', 1, ?, "
            "#2024/01/20#)",
            {jet::Value::long_(static_cast<int32_t>(r.rows))});
        db->commit();
        ++r.rows;
      } catch (const std::exception&) {
        if (db->in_transaction()) db->rollback();
        ++r.failed;
      }
      const long long waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      if (waited > r.longest_wait_us) r.longest_wait_us = waited;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  }
  (void)!write(fd, &r, sizeof r);
  _exit(0);
}

TEST(LiveWriter, OperationsBesideAWritingPointOfSale) {
  const std::vector<OperationCase>& all = operation_cases();
  auto find = [&](const std::string& control) -> const OperationCase& {
    for (const OperationCase& c : all)
      if (c.control == control) return c;
    throw std::runtime_error(control);
  };
  // The long operations that leave the writer's tables as they are, three
  // rounds; the import and the clean-up replace them by design.
  const OperationCase& year = find("cmdRventYY");
  Workspace w(year);
  ASSERT_TRUE(w.start_only().started);
  const std::string password = engine::password_for_name(w.database());
  auto live_rows = [&](const char* table) {
    auto db = engine::Database::open(w.database(), password);
    return db->query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE NombreProducto = 'Venta en vivo'")
        .rows.at(0)
        .at(0)
        .number();
  };

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    close(fds[0]);
    write_until_told(w.database(), fds[1]);
  }
  close(fds[1]);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  int operations = 0;
  for (int round = 0; round < 3; ++round)
    for (const char* control : {"cmdRventYY", "cmdCorregirImpuestosRvent", "Command32", "cmdRecalculoRvent"}) {
      SCOPED_TRACE(control);
      const Outcome o = w.press(find(control));
      EXPECT_TRUE(o.success_shown) << o.lines;
      EXPECT_EQ(o.lines.find("ocupada por otro programa"), std::string::npos) << o.lines;
      ++operations;
    }
  // Compaction waits for the point of sale to close the file.
  const OperationCase& compaction = find("cmdCompactarBd");
  const Outcome refused = w.press(compaction);
  EXPECT_FALSE(refused.success_shown) << refused.lines;
  EXPECT_NE(refused.lines.find("abierta en otro programa"), std::string::npos) << refused.lines;

  kill(writer, SIGUSR1);
  WriterReport r;
  ASSERT_EQ(read(fds[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
  close(fds[0]);
  int status = 0;
  waitpid(writer, &status, 0);

  const Outcome compacted = w.press(compaction);
  EXPECT_TRUE(compacted.success_shown) << compacted.lines;
  EXPECT_EQ(r.failed, 0);
  EXPECT_GT(r.rows, 0);
  EXPECT_EQ(live_rows("CONGEN"), r.rows);
  EXPECT_EQ(live_rows("COMANDAS"), r.rows);
  EXPECT_LT(r.longest_wait_us, engine::Database::kBusyTimeoutMs * 1000LL);
  EXPECT_EQ(integrity(w.database(), password), "ok");
  std::printf("[live] %d operations beside the writer; %lld sales written, none lost; longest wait %.1f ms\n",
              operations + 2, r.rows, r.longest_wait_us / 1000.0);
}

}  // namespace
}  // namespace mantora::reliability
