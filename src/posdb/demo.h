// demo.h — a restaurant's point-of-sale data, made up but consistent.
//
// write_demo fills an empty database (made by create_database) with what a
// restaurant using the point-of-sale program would have after some time of
// work: its settings, functions and profiles, users and third parties, tables
// and zones, the menu with its recipes and stock items, the expense list,
// the ledger of every past working day with the summary the day rebuild
// writes from it, inventory movements, payables, journal lines, attendance,
// reservations, branches and queued communications, and an open working day
// (today) with its order lines and its control row.
//
// The data is deterministic: the same options give the same rows. Only the
// columns the chosen shape has are written. Everything is written in one
// transaction with cached parameterised INSERTs.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/database.h"
#include "posdb/schema.h"

namespace mantora::posdb {

struct DemoOptions {
  int days = 30;  // past working days kept as history
  uint64_t seed = 1;
  Shape shape = Shape::Current;
  int invoices_per_day = 80;  // about five ledger lines each
  double today = 0;           // the open working day as an Access date; 0: the current local date
};

struct DemoSummary {
  std::map<std::string, int64_t> rows;  // rows written per table, by the schema's table name
  double first_day = 0;                 // the oldest day of the ledger
  double working_day = 0;               // the open working day
  int64_t first_invoice = 0;            // the first invoice number of the ledger
  int64_t next_invoice = 0;             // the next invoice to be issued (the control row's)

  int64_t count(const std::string& table) const;
  int64_t total() const;
};

/// Writes the demo data into `db`, whose tables must exist in the shape of
/// the options and be empty. Fails with std::invalid_argument for options out
/// of range (negative days, fewer than one invoice a day) and with the
/// engine's error when a row is refused; nothing is written then.
DemoSummary write_demo(engine::Database& db, const DemoOptions& options);

}  // namespace mantora::posdb
