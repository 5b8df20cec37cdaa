// Beside a live point-of-sale program: a writer process plays the point of
// sale (a ledger line and an order line in one transaction) and the
// synchronizer (marks a few queued rows sent) every few milliseconds,
// counting what it wrote and how long each write waited, while the console
// runs the import of another database, the year, month and day rebuilds, the
// journal, the movement rebuild and a large upload on the same file.
// Required: no operation fails with a lock error and each shows its closing
// message, the writer loses no row and waits at most one busy timeout (the
// longest wait is printed), compaction refuses while the writer holds the
// file and succeeds once it has closed it, and the file passes the
// integrity check.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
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

// What the writer did so far, in memory shared with the test, so that the
// test can read the count at any moment (after the import, at the end).
struct WriterReport {
  std::atomic<long long> sales{0};   // transactions committed (a ledger and an order line each)
  std::atomic<long long> marked{0};  // queued rows marked sent
  std::atomic<long long> failed{0};  // transactions that failed
  std::atomic<long long> longest_wait_us{0};
  std::atomic<bool> stop{false};
};

// The writer: until told to stop, one sale and one mark of the queue every
// 3 ms. Sale n carries n as its value, so the test can tell which are there.
[[noreturn]] void write_until_told(const std::string& path, WriterReport& r) {
  {
    auto db = engine::Database::open(path, engine::password_for_name(path));
    auto timed = [&r](const std::function<void()>& write) {
      const auto start = Clock::now();
      try {
        write();
      } catch (const std::exception&) {
        ++r.failed;
      }
      const long long waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      if (waited > r.longest_wait_us) r.longest_wait_us = waited;
    };
    while (!r.stop) {
      timed([&] {
        const jet::Value n = jet::Value::long_(static_cast<int32_t>(r.sales.load()));
        db->begin();
        try {
          db->execute(
              "INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, Valor, Fecha, Hora) "
              "VALUES ('Ventas', 'Venta en vivo', 1, ?, #2024/01/20#, #12:00:00#)",
              {n});
          db->execute(
              "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, Fecha) VALUES ('Venta en vivo', 1, ?, "
              "#2024/01/20#)",
              {n});
          db->commit();
        } catch (...) {
          if (db->in_transaction()) db->rollback();
          throw;
        }
        ++r.sales;
      });
      timed([&] {
        r.marked += db->execute(
            "UPDATE COMUNICACIONES SET Enviado = True WHERE Enviado = False AND ID <= "
            "(SELECT MIN(ID) + 20 FROM COMUNICACIONES WHERE Enviado = False)");
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  }
  _exit(0);
}

TEST(LiveWriter, OperationsBesideAWritingPointOfSale) {
  // Four months of sales: the uploads queue thousands of rows, several batches.
  Workspace w(operation_case("CommandBDOrigen"), 120, 20);
  ASSERT_TRUE(w.start_only().started);
  const std::string password = engine::password_for_name(w.database());
  auto count = [&](const std::string& sql) {
    auto db = engine::Database::open(w.database(), password);
    return static_cast<long long>(db->query(sql).rows.at(0).at(0).number());
  };

  auto* r = static_cast<WriterReport*>(
      mmap(nullptr, sizeof(WriterReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(r, MAP_FAILED);
  new (r) WriterReport;
  const pid_t writer = fork();
  if (writer == 0) write_until_told(w.database(), *r);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  int operations = 0;
  auto press = [&](const OperationCase& c) {
    SCOPED_TRACE(c.control);
    const auto start = Clock::now();
    const Outcome o = w.press(c);
    EXPECT_TRUE(o.success_shown) << o.lines;
    EXPECT_EQ(o.lines.find("ocupada por otro programa"), std::string::npos) << o.lines;
    ++operations;
    std::printf("[live] %-26s %6.2f s\n", c.control.c_str(),
                std::chrono::duration<double>(Clock::now() - start).count());
  };
  // The import replaces the writer's tables (and the queue) with the source's by design: it goes first, and
  // only what the writer wrote after it is counted.
  press(operation_case("CommandBDOrigen"));
  const long long sales_before = r->sales, marked_before = r->marked;
  OperationCase upload = operation_case("cmdServidorCongen");
  upload.inputs = {"2023/09/01"};  // the whole ledger
  OperationCase last_year = operation_case("cmdRventYY");
  last_year.sets = {{"dttpFechaRecalculoRvent", "2023/06/01"}};  // a day a step, over three months of sales
  for (int round = 0; round < 2; ++round) {
    press(last_year);
    for (const char* control :
         {"cmdRventYY", "cmdCorregirImpuestosRvent", "cmdRecalculoRvent", "Command32", "cmdContabilidad"})
      press(operation_case(control));
  }
  press(upload);
  press(upload);
  // Compaction waits for the point of sale to close the file.
  const OperationCase& compaction = operation_case("cmdCompactarBd");
  const Outcome refused = w.press(compaction);
  EXPECT_FALSE(refused.success_shown) << refused.lines;
  EXPECT_NE(refused.lines.find("abierta en otro programa"), std::string::npos) << refused.lines;

  // Let the synchronizer catch up with the uploads' queue, then stop.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  r->stop = true;
  int status = 0;
  waitpid(writer, &status, 0);

  const Outcome compacted = w.press(compaction);
  EXPECT_TRUE(compacted.success_shown) << compacted.lines;
  EXPECT_EQ(r->failed, 0);
  EXPECT_GT(r->sales, sales_before);
  EXPECT_GT(r->marked, marked_before);
  for (const char* table : {"CONGEN", "COMANDAS"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table +
                    " WHERE NombreProducto = 'Venta en vivo' AND Valor >= " + std::to_string(sales_before)),
              r->sales - sales_before);
  }
  // Nothing but the synchronizer marks rows sent here, and nothing it marked was taken back.
  EXPECT_GE(count("SELECT COUNT(*) FROM COMUNICACIONES WHERE Enviado = True"), r->marked - marked_before);
  EXPECT_LT(r->longest_wait_us, engine::Database::kBusyTimeoutMs * 1000LL);
  EXPECT_EQ(integrity(w.database(), password), "ok");
  std::printf(
      "[live] %d operations beside the writer; %lld sales written (%lld after the import, none lost), %lld queued "
      "rows marked sent; longest wait %.1f ms\n",
      operations + 2, r->sales.load(), r->sales - sales_before, r->marked.load(), r->longest_wait_us / 1000.0);
  munmap(r, sizeof(WriterReport));
}

}  // namespace
}  // namespace mantora::reliability
