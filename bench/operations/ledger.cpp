// ledger.cpp — the sales summary and ledger operations: the year and month
// rebuilds of the summary, the tax correction of the ledger and the
// sub-totals, each against the same work written by hand for raw SQLite.
//
// The raw side prepares every statement once and binds the day or invoice,
// keeps the console's transaction boundaries (one transaction a day for the
// rebuilds, one per block of 500 invoices for the tax correction, one for the
// sub-totals), compares text with the JET collation the indexes are built
// with, and uses SQLite's own functions but for the Jet test of a numeric text
// (ISNUMERIC), which has no SQLite equivalent.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "groups.h"
#include "jet/dates.h"
#include "ledger/dao_congen.h"

namespace mantora::bench {

namespace {

// A prepared statement of the raw side, reset and cleared before each use.
class Prepared {
 public:
  // The statement is prepared once, here. Only a reference to raw is kept, so the Raw must outlive
  // this object.
  Prepared(const Raw& raw, const std::string& sql) : stmt_(raw.prepare(sql)), raw_(raw) {}
  ~Prepared() { sqlite3_finalize(stmt_); }
  // Copying is deleted because two copies would finalize the same statement handle twice.
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;

  // Each bind returns the object, so calls chain as bind(1, day).bind(2, n).run().
  Prepared& bind(int i, double v) {
    sqlite3_bind_double(stmt_, i, v);
    return *this;
  }
  Prepared& bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text at bind time. A temporary string, such as
    // std::string(concepto) in RawDayRebuild, may therefore be destroyed before the statement is
    // stepped.
    sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  /// Runs a statement without rows; stops the benchmark on failure.
  void run() {
    // A failed statement ends the whole process after printing its SQL and SQLite's message;
    // callers never see an error value.
    if (sqlite3_step(stmt_) != SQLITE_DONE) fail();
    finish();
  }
  /// Steps to the next row; false at the end.
  bool row() {
    // A read loop must either run until this returns false or call stop(). Otherwise the statement
    // stays mid-read and its next bind or step acts on the old cursor.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail();
    finish();
    return false;
  }
  /// Ends a read before its last row.
  void stop() { finish(); }
  // sqlite3_column_double reads NULL as 0.0 and converts text, so sums over empty groups add
  // nothing.
  double number(int column) const { return sqlite3_column_double(stmt_, column); }
  std::string text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    // A NULL column comes back as an empty string; is_null is the only way to tell NULL from an
    // empty text.
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  bool is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

 private:
  void finish() {
    sqlite3_reset(stmt_);
    // Clearing the bindings sets every parameter back to NULL. Each use must therefore bind all of
    // its parameters again, which is why rebuild rebinds the payment names every day.
    sqlite3_clear_bindings(stmt_);
  }
  [[noreturn]] void fail() const {
    std::fprintf(stderr, "raw SQLite: %s: %s\n", sqlite3_sql(stmt_), sqlite3_errmsg(raw_.db()));
    std::exit(1);
  }
  sqlite3_stmt* stmt_;
  const Raw& raw_;
};

// The working day as the console's clock sees it (the --now date, else today).
double working_day(const Setup& setup) {
  // Dropping the fraction removes the time of day, so a --now serial of 45000.75 gives the working
  // day 45000.
  if (setup.now) return std::floor(*setup.now);
  std::time_t t = std::time(nullptr);
  // localtime returns a pointer to shared static storage, so the struct is copied at once.
  const std::tm local = *std::localtime(&t);
  return jet::date_serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The placeholders "?first, ?first+1, ..." of `count` names.
std::string marks(int first, size_t count) {
  std::string out;
  // marks(2, 3) gives "?2, ?3, ?4"; a count of 0 gives an empty string, and SQLite accepts the
  // resulting empty IN list as false.
  for (size_t i = 0; i < count; ++i) out += (i ? ", ?" : "?") + std::to_string(first + static_cast<int>(i));
  return out;
}

// The day rebuild written for raw SQLite: the statements of the console's rebuild, prepared once.
class RawDayRebuild {
 public:
  explicit RawDayRebuild(const Raw& raw) : raw_(raw) {
    // Both name lists must be filled before the delete text below is built, since their sizes fix
    // how many placeholders it has. The lists are read once, so names added later are not matched.
    for (auto [concepto, names] : {std::pair{"Caja Recibido", &pagos_}, std::pair{"Traslado Efectivo", &traslados_}}) {
      Prepared read(raw, "SELECT DISTINCT NombreProducto FROM congen WHERE Concepto COLLATE JET = ?1");
      read.bind(1, std::string(concepto));
      while (read.row())
        if (!read.is_null(0) && !read.text(0).empty()) names->push_back(read.text(0));
    }
    Prepared control(raw, "SELECT Fecha FROM comandas WHERE NombreProducto COLLATE JET = 'Registro de Control'");
    // Only the first control row is used. With no such row, trabajo_ stays 0 and no real day
    // counts as the open day.
    if (control.row()) trabajo_ = std::floor(control.number(0));

    // These are the rvent lines the day inserts write, matched by item and concept, so the delete
    // removes what the inserts recreate. ?1 is the date, the payment names take ?2 onward and the
    // transfers follow them: with two payments and one transfer, the payments take ?2 and ?3 and
    // the transfer takes ?4.
    const std::string owned =
        "(Item = 1 AND Concepto COLLATE JET IN ('Ventas', 'Venta Diaria')) "
        "OR (Item = 2 AND Concepto COLLATE JET IN ('Descuentos en Ventas', 'Descuentos en Ventas Diario', "
        "'Ocupacion')) "
        "OR (Item = 47 AND Concepto COLLATE JET = 'Impuestos Recibidos') "
        "OR (Item = 200 AND Concepto COLLATE JET = 'Efectivo' AND NombreProducto COLLATE JET = 'Ingresos Efectivo') "
        "OR (Item = 67 AND substr(Concepto, 1, 19) COLLATE JET = 'Impuestos por Area ') "
        "OR (Item = 68 AND substr(Concepto, 1, 23) COLLATE JET = 'Impuesto por Categoria ') "
        "OR (Item = 2 AND Concepto COLLATE JET IN (" +
        marks(2, pagos_.size()) + ")) OR (Item = 49 AND Concepto COLLATE JET IN (" +
        marks(2 + static_cast<int>(pagos_.size()), traslados_.size()) + "))";
    // The per-area and per-category lines are deleted only on the open day, the one day for which
    // open_day_ inserts them again.
    const std::string order_lines =
        " OR (Item = 67 AND Concepto COLLATE JET = 'Descuento por Area') "
        "OR (Item = 68 AND Concepto COLLATE JET = 'Descuento por Categoria') "
        "OR (Item = 202 AND Concepto COLLATE JET = 'Ventas por Area de Preparacion') "
        "OR (Item = 203 AND Concepto COLLATE JET = 'Ventas por Categoria')";
    delete_ = prepare("DELETE FROM rvent WHERE Fecha = ?1 AND (" + owned + ")");
    delete_open_day_ = prepare("DELETE FROM rvent WHERE Fecha = ?1 AND (" + owned + order_lines + ")");

    const std::string insert =
        "INSERT INTO rvent (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, "
        "Tercero) ";
    // Each day statement appends its quoted concept to this text, so ?1 always filters congen by
    // the day.
    const std::string of_day = " FROM congen WHERE Fecha = ?1 AND Concepto COLLATE JET = ";
    for (const std::string& sql : {
             insert +
                 "SELECT 'Ventas', NombreProducto, sum(Cantidad), sum(Valor), max(Hora), Fecha, 1, 0, sum(Valor), "
                 "CodigoAB, ''" +
                 of_day + "'Ventas' GROUP BY Fecha, NombreProducto, CodigoAB",
             insert +
                 "SELECT 'Venta Diaria', 'Total Ventas', sum(Cantidad), sum(Valor), max(Hora), Fecha, 1, 0, "
                 "sum(Valor), NULL, NULL" +
                 of_day + "'Ventas' GROUP BY Fecha",
             insert +
                 "SELECT 'Descuentos en Ventas', Especie, sum(Cantidad), sum(Valor), max(Hora), Fecha, 2, 0, "
                 "sum(Valor), '', ''" +
                 of_day + "'Descuentos en Ventas' GROUP BY Fecha, Especie",
             insert +
                 "SELECT 'Descuentos en Ventas', 'Descuentos en Ventas', sum(Cantidad), sum(Valor), max(Hora), "
                 "Fecha, 2, 0, sum(Valor), '', ''" +
                 of_day + "'Descuentos en Ventas' GROUP BY Fecha",
             insert +
                 "SELECT 'Descuentos en Ventas Diario', 'Descuentos en Ventas', sum(Cantidad), sum(Valor), "
                 "max(Hora), Fecha, 2, 0, sum(Valor), '', ''" +
                 of_day + "'Descuentos en Ventas' GROUP BY Fecha",
             insert + "SELECT NombreProducto, detalle, sum(Cantidad), sum(Valor), max(Hora), Fecha, 2, 0, 0, '', ''" +
                 of_day + "'Caja Recibido' GROUP BY Fecha, NombreProducto, detalle",
             insert +
                 "SELECT 'Impuestos Recibidos', Impx, count(*), sum(ImpVr), max(Hora), Fecha, 47, 0, "
                 "sum(CAST(BImp AS REAL)), '', ''" +
                 of_day + "'Ventas' AND Impx COLLATE JET <> '' GROUP BY Fecha, Impx ORDER BY Impx",
             insert + "SELECT NombreProducto, detalle, count(*), sum(Valor), max(Hora), Fecha, 49, 0, 0, '', ''" +
                 of_day + "'Traslado Efectivo' GROUP BY detalle, NombreProducto, Fecha",
             insert + "SELECT 'Ocupacion', 'Comensales Hoy', ?2, 0, max(Hora), Fecha, 2, 0, 0, '', '' FROM congen "
                      "WHERE Fecha = ?1 GROUP BY Fecha",
             std::string("INSERT INTO rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                         "SELECT 'Impuestos por Area ' || c.Impx, p.Negocio, count(*), sum(c.ImpVr), "
                         "sum(CAST(c.BImp AS INTEGER)), ?1, 67 FROM congen AS c INNER JOIN productos AS p ON "
                         "p.CodigoAB COLLATE JET = c.CodigoAB WHERE c.Fecha = ?1 AND c.Concepto COLLATE JET = "
                         "'Ventas' AND jet_isnumeric(c.BImp) GROUP BY p.Negocio, c.Impx"),
             std::string("INSERT INTO rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                         "SELECT 'Impuesto por Categoria ' || c.Impx, p.Categoria, count(*), sum(c.ImpVr), "
                         "sum(CAST(c.BImp AS INTEGER)), ?1, 68 FROM congen AS c INNER JOIN productos AS p ON "
                         "p.CodigoAB COLLATE JET = c.CodigoAB WHERE c.Fecha = ?1 AND jet_isnumeric(c.BImp) "
                         "GROUP BY p.Categoria, c.Impx"),
         })
      day_.push_back(prepare(sql));
    // These breakdown inserts read all of comandas with no date filter and stamp the rows with ?1.
    // That is why they run only for the open day.
    const std::string breakdown =
        "INSERT INTO rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) ";
    for (const std::string& sql : {
             breakdown + "SELECT 'Ventas por Area de Preparacion', Negocio, sum(Cantidad), sum(Valor), NULL, ?1, 202 "
                         "FROM comandas WHERE Concepto COLLATE JET = 'Ventas' GROUP BY Negocio",
             breakdown + "SELECT 'Ventas por Categoria', p.Categoria, sum(c.Cantidad), sum(c.Valor), NULL, ?1, 203 "
                         "FROM comandas AS c INNER JOIN productos AS p ON p.CodigoAB COLLATE JET = c.CodigoAB "
                         "WHERE c.Concepto COLLATE JET = 'Ventas' GROUP BY p.Categoria",
             breakdown + "SELECT 'Descuento por Area', Negocio, count(*), sum(Valor - CAST(BImp AS INTEGER) - ImpVr), "
                         "sum(CAST(BImp AS INTEGER) + ImpVr), ?1, 67 FROM comandas WHERE Concepto COLLATE JET = "
                         "'Ventas' AND jet_isnumeric(BImp) GROUP BY Negocio",
             breakdown + "SELECT 'Descuento por Categoria', p.Categoria, count(*), sum(c.Valor - CAST(c.BImp AS "
                         "INTEGER) - c.ImpVr), sum(CAST(c.BImp AS INTEGER) + c.ImpVr), ?1, 68 FROM comandas AS c "
                         "INNER JOIN productos AS p ON p.CodigoAB COLLATE JET = c.CodigoAB WHERE "
                         "jet_isnumeric(c.BImp) GROUP BY p.Categoria",
         })
      open_day_.push_back(prepare(sql));
    // The first cash read takes the cash received on the day. The second takes cash paid to
    // suppliers or moved out, and only positive values.
    cash_.push_back(prepare(
        "SELECT Valor FROM congen WHERE Especie COLLATE JET = 'Efectivo' AND Concepto COLLATE JET = 'Caja Recibido' "
        "AND Fecha = ?1"));
    cash_.push_back(prepare(
        "SELECT Valor FROM congen WHERE Especie COLLATE JET = 'Efectivo' AND Valor > 0 AND (Concepto COLLATE JET = "
        "'Pago Proveedores' OR Concepto COLLATE JET = 'Traslado Efectivo') AND Fecha = ?1"));
    // ?1 is the summed cash total and ?2 is the day; one row is written per day even when the
    // total is 0.
    cash_row_ = prepare(
        "INSERT INTO rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) VALUES ('Efectivo', "
        "'Ingresos Efectivo', 1, ?1, ?2, 200)");
  }
  RawDayRebuild(const RawDayRebuild&) = delete;
  RawDayRebuild& operator=(const RawDayRebuild&) = delete;

  /// Rebuilds day `day` in one transaction, as the console's step does.
  void rebuild(double day, int diners) {
    // BEGIN IMMEDIATE takes the write lock at the start, so each day's delete and inserts commit
    // together.
    raw_.exec("BEGIN IMMEDIATE");
    // The exact comparison works because both values are whole-day serials.
    const bool open_day = day == trabajo_;
    Prepared& del = open_day ? *delete_open_day_ : *delete_;
    del.bind(1, day);
    for (size_t i = 0; i < pagos_.size(); ++i) del.bind(2 + static_cast<int>(i), pagos_[i]);
    for (size_t i = 0; i < traslados_.size(); ++i) del.bind(2 + static_cast<int>(pagos_.size() + i), traslados_[i]);
    del.run();
    // Statements with no ?2 get SQLITE_RANGE from that bind, and the return value is discarded;
    // only the 'Ocupacion' insert uses the diner count.
    for (auto& insert : day_) insert->bind(1, day).bind(2, static_cast<double>(diners)).run();  // ?2: the diner row
    if (open_day)
      for (auto& insert : open_day_) insert->bind(1, day).run();
    double total = 0;
    // Absolute values are summed, so a receipt stored as -40 and a transfer of 25 give a total of
    // 65.
    for (auto& read : cash_) {
      read->bind(1, day);
      while (read->row()) total += std::fabs(read->number(0));
    }
    cash_row_->bind(1, total).bind(2, day).run();
    raw_.exec("COMMIT");
  }

 private:
  std::unique_ptr<Prepared> prepare(const std::string& sql) { return std::make_unique<Prepared>(raw_, sql); }

  const Raw& raw_;
  std::vector<std::string> pagos_, traslados_;
  double trabajo_ = 0;
  std::unique_ptr<Prepared> delete_, delete_open_day_, cash_row_;
  std::vector<std::unique_ptr<Prepared>> day_, open_day_, cash_;
};

// The rebuild of every day from `first` to `last` on raw SQLite, a transaction a day.
Measure raw_rebuild(const Setup& setup, double first, double last) {
  // The diner count is computed once, from the --now date's parts or from 0 without --now, and the
  // same count is written for every rebuilt day.
  const int diners = ledger::Dao_ConGen::comensales(setup.now ? jet::date_parts(*setup.now).second : 0);
  return raw_run(setup, [&](Raw& raw) {
    // The statements are prepared inside the run, once for all days rather than once per day.
    RawDayRebuild rebuild(raw);
    // Day serials step by 1; when first is after last, no day is rebuilt.
    for (double day = first; day <= last; ++day) rebuild.rebuild(day, diners);
  });
}

// The tax correction on raw SQLite: the same loop over the invoices with prepared statements, blocks of 500
// invoices a transaction.
Measure raw_tax_correction(const Setup& setup) {
  return raw_run(setup, [](Raw& raw) {
    // Invoice numbers are kept as text for binding but ordered numerically by the cast, so "10"
    // comes after "9".
    std::vector<std::string> invoices;
    {
      // The listing sits in its own block so that it is finalized before the correction statements
      // are prepared.
      Prepared list(raw,
                    "SELECT IdFactura FROM congen WHERE Concepto COLLATE JET = 'Ventas' OR Concepto COLLATE JET = "
                    "'Caja Recibido' OR Concepto COLLATE JET = 'Descuentos en Ventas' GROUP BY IdFactura ORDER BY "
                    "CAST(IdFactura AS INTEGER)");
      while (list.row()) invoices.push_back(list.text(0));
    }
    Prepared lines(raw,
                   "SELECT sum(Cantidad), sum(Valor), NombreProducto, sum(ImpVr) FROM congen WHERE IdFactura COLLATE "
                   "JET = ?1 AND Concepto COLLATE JET = 'Ventas' GROUP BY NombreProducto");
    Prepared taxes(raw,
                   "SELECT Impx, sum(CAST(CASE WHEN jet_isnumeric(BImp) THEN BImp ELSE 0 END AS INTEGER)), "
                   "sum(ImpVr) FROM congen WHERE Impx COLLATE JET <> '' AND Concepto COLLATE JET = 'Ventas' AND "
                   "Estado COLLATE JET = 'Cancelado' AND IdFactura COLLATE JET = ?1 GROUP BY Impx");
    Prepared discount(raw,
                      "SELECT abs(Valor) FROM congen WHERE NombreProducto COLLATE JET = 'Descuentos en Ventas' AND "
                      "IdFactura COLLATE JET = ?1");
    // This update rewrites the taxable base as integer text. For example, a Valor of 10800 with a
    // factor of 1 gives round(10800 * 100 / 108) = 10000.
    Prepared base(raw,
                  "UPDATE congen SET BImp = CAST(CAST(round(Valor * ?1 * 100 / 108) AS INTEGER) AS TEXT) WHERE "
                  "Concepto COLLATE JET = 'Ventas' AND IdFactura COLLATE JET = ?2");
    // This update reads the BImp just written, so it must run after the base update: 10800 - 10000
    // gives 800.
    Prepared tax(raw,
                 "UPDATE congen SET ImpVr = round(Valor * ?1 - CAST(BImp AS REAL)) WHERE Concepto COLLATE JET = "
                 "'Ventas' AND IdFactura COLLATE JET = ?2");
    // Transactions open at i = 0, 500, 1000 and so on, and commit at 499, 999 or the last invoice.
    // With 1001 invoices that makes three transactions.
    constexpr size_t kInvoicesPerStep = 500;
    for (size_t i = 0; i < invoices.size(); ++i) {
      if (i % kInvoicesPerStep == 0) raw.exec("BEGIN IMMEDIATE");
      const std::string& n = invoices[i];
      double gross = 0, taxed = 0, off = 0;
      lines.bind(1, n);
      while (lines.row()) gross += lines.number(1);
      taxes.bind(1, n);
      while (taxes.row()) taxed += taxes.number(1) + taxes.number(2);
      discount.bind(1, n);
      // Only the first discount row is read. stop() resets the statement so that the next
      // invoice's bind starts on a fresh cursor.
      if (discount.row()) {  // the first discount row counts
        off = discount.number(0);
        discount.stop();
      }
      // Invoices whose taxes already match are skipped, and so are invoices with a gross of zero,
      // which would divide by zero below. The test is an exact comparison of doubles.
      if (taxed != gross - off && gross != 0) {
        // The factor is rounded to five decimals: a gross of 20000 with a discount of 2000 gives
        // round(0.9 * 100000) / 100000 = 0.9.
        const double factor = std::round((1 - off / gross) * 100000) / 100000;
        base.bind(1, factor).bind(2, n).run();
        tax.bind(1, factor).bind(2, n).run();
      }
      if (i % kInvoicesPerStep == kInvoicesPerStep - 1 || i + 1 == invoices.size()) raw.exec("COMMIT");
    }
  });
}

// The sub-totals on raw SQLite: the two grouped reads, then one prepared update per product and day in date order,
// all in one transaction as the console's one step.
Measure raw_sub_totals(const Setup& setup) {
  return raw_run(setup, [](Raw& raw) {
    // Both passes share one transaction, matching the console's single step.
    raw.exec("BEGIN IMMEDIATE");
    // The sales pass sums BImp and the purchases pass sums Valor - ImpVr. The concept is bound as
    // ?4 so each pass updates only its own rvent lines.
    for (auto [select, concepto] : {
             std::pair{"SELECT NombreProducto, sum(BImp), Fecha FROM congen WHERE Concepto COLLATE JET = 'Ventas' "
                       "GROUP BY NombreProducto, Fecha",
                       "Ventas"},
             std::pair{"SELECT NombreProducto, sum(Valor - ImpVr), Fecha FROM congen WHERE Concepto COLLATE JET = "
                       "'Compras y Gastos' GROUP BY NombreProducto, Fecha",
                       "Compras y Gastos"},
         }) {
      struct Figure {
        std::string nombre;
        double total, fecha;
      };
      std::vector<Figure> figures;
      {
        Prepared read(raw, select);
        // Groups with a NULL or empty product name are dropped before any update.
        while (read.row())
          if (!read.is_null(0) && !read.text(0).empty())
            figures.push_back({read.text(0), read.number(1), read.number(2)});
      }
      // stable_sort keeps the grouped order within a day while putting the days in ascending date
      // order.
      std::stable_sort(figures.begin(), figures.end(),
                       [](const Figure& a, const Figure& b) { return a.fecha < b.fecha; });
      Prepared update(raw,
                      "UPDATE rvent SET SubTotal = ?1 WHERE Fecha = ?2 AND NombreProducto COLLATE JET = ?3 AND "
                      "Concepto COLLATE JET = ?4");
      // Each update matches on day, name and concept; a figure with no matching rvent row changes
      // nothing.
      for (const Figure& f : figures)
        update.bind(1, f.total).bind(2, f.fecha).bind(3, f.nombre).bind(4, concepto).run();
    }
    raw.exec("COMMIT");
  });
}

}  // namespace

void bench_ledger(const Setup& setup) {
  // today is a whole-day serial, used both as the console's date field and as the last day of the
  // raw rebuild.
  const double today = working_day(setup);
  const jet::DateParts now = jet::date_parts(today);

  // From 1 January of this year up to today, a day a step.
  report("cmdRventYY",
         console_press(setup, "cmdRventYY",
                       [&](console::Inicio& w, BenchUi&) { w.set_date("dttpFechaRecalculoRvent", today); }),
         raw_rebuild(setup, jet::date_serial(now.year, 1, 1), today));

  // The last whole month before this one.
  const int year = now.month == 1 ? now.year - 1 : now.year, month = now.month == 1 ? 12 : now.month - 1;
  // The previous month is the month before this one, and in January it is December of the year
  // before. The raw range ends on the day before the first of the following month.
  report("cmdCorregirImpuestosRvent",
         console_press(setup, "cmdCorregirImpuestosRvent",
                       [&](console::Inicio& w, BenchUi&) {
                         // The month is selected by zero-based index, so January is item 0.
                         w.select_item("cboMes", month - 1);
                         w.mutable_state("txtAnio").text = std::to_string(year);
                       }),
         raw_rebuild(setup, jet::date_serial(year, month, 1), jet::date_serial_rolling(year, month + 1, 1) - 1));

  // The raw side recomputes every sales invoice's base and tax in blocks of 500 per transaction.
  report("cmdCorrImpuestosConGen", console_press(setup, "cmdCorrImpuestosConGen"), raw_tax_correction(setup));

  // The raw side writes the sales and purchase sub-totals into rvent in one transaction.
  report("Command11", console_press(setup, "Command11"), raw_sub_totals(setup));
}

}  // namespace mantora::bench
