// demo_history.h — the writer of the history: every past working day's
// ledger (congen) and summary (rvent), the inventory movements and stock the
// sales and purchases make, payables, attendance, and the monthly summary and
// journal lines. One History writes the days in order; its parts are in
// demo_ledger.cpp, demo_stock.cpp and demo_books.cpp.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "posdb/demo_internal.h"
#include "posdb/demo_summary.h"

namespace mantora::posdb::demo {

inline double round_to(double value, double step) { return std::round(value / step) * step; }

class History {
 public:
  explicit History(Context& ctx);
  void run();

 private:
  // The days and their sales (demo_ledger.cpp).
  void one_day(double date, Rng& rng, int index);
  static double month_start(double date);
  void invoice(Rng& rng, double time);
  LedgerLine base_line(const std::string& table, const std::string& waiter, const std::string& cashier,
                       const std::string& customer, int64_t number, double time);
  void add(LedgerLine l) { lines_.push_back(std::move(l)); }
  void expenses(Rng& rng, double date);
  void transfers(Rng& rng);
  void goods_return(Rng& rng);
  const Person& supplier_of(const std::string& id) const;
  void write_congen(const LedgerLine& l, double date);

  // Stock: use, purchases, movements, counts (demo_stock.cpp).
  // What the day's sales and side dishes took from the stocked items.
  void consume(Rng& rng);
  // Stock bought back when it runs low: enough for about five days.
  void purchases(Rng& rng);
  void movement(const std::string& code, const std::string& name, const std::string& concept_name, int item,
                double time, double date, double quantity, const std::string& detail, const std::string& user,
                double cost, const std::string& unit, const std::string& third, const std::string& document);
  // The consumption of one unit of `code`: its fixed ingredients, prepared
  // items replaced by their own recipe, as the recipe explosion does.
  void explode(const std::string& code, double factor, std::map<std::string, double>& out, int depth = 0) const;
  void movements(Rng& rng, double date, const DaySummary& summary, int index);
  // The stock levels of each item follow what it is used a day.
  void set_stock_levels();

  // Payables, attendance, journal, months (demo_books.cpp).
  void payables(Rng& rng, double date);
  void attendance(Rng& rng, double date);
  // Journal lines of a day, grouped the way the accountant reads them.
  void journal(double date);
  void write_months();

  struct Month {
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> sales;  // (name, code) -> (qty, value)
    double quantity = 0, value = 0;
  };
  struct Bought {
    Item* item;
    double quantity, unit_cost;
    int64_t supplier;
    double time;
  };
  Context& ctx_;
  std::vector<const Product*> menu_;
  TableWriter* congen_;
  TableWriter* rvent_;
  TableWriter* movinv_;
  TableWriter* cxpg_;
  TableWriter* konta_;
  TableWriter* program_;
  TableWriter* rvmes_;
  std::vector<std::string> stocked_;
  std::string purchase_account_;
  std::vector<LedgerLine> lines_;
  std::vector<Bought> bought_;
  std::vector<std::pair<const Person*, double>> credit_sales_;
  std::map<std::string, double> used_, average_use_, balance_;  // per stocked item
  std::vector<std::pair<const Item*, double>> sides_;
  bool first_day_ = true;
  std::map<double, Month> months_;
  bool last_day_ = false;
};

}  // namespace mantora::posdb::demo
