// table_clear.cpp — the clear forms that keep a row.
#include "data/table_clear.h"

#include <optional>

#include "engine/catalog/types.h"
#include "jet/text.h"

namespace mantora::data {

namespace {

// A result set counts as empty at its end, at its beginning marker, or with
// fewer than one row: the one test every operation that reads first uses.
bool empty(Recordset& rs) { return rs.eof() || rs.bof() || rs.record_count() < 1; }

// Thrown from the row handler to stop a streamed read after its first row.
struct FirstRowRead {};

}  // namespace

void keep_lowest_key(DAO_General& dao, const std::string& min_query, const std::string& column,
                     const std::string& delete_sql) {
  auto rs = dao.Query(min_query);
  std::optional<jet::Value> lowest;
  if (!empty(*rs)) {
    Variant v = rs->field(column);
    if (!v.is_null() && !v.is_empty()) lowest = v.value();
  }
  if (lowest) dao.comando(delete_sql, {Variant(*lowest)});
  rs->close();
}

void keep_first_row(DAO_General& dao, const std::string& query, const std::string& table) {
  std::optional<engine::TableDescription> description = dao.database().table(table);
  std::string counter;
  if (description)
    for (const engine::ColumnDescription& c : description->columns)
      if (c.type.counter) counter = c.name;
  if (!counter.empty()) {
    // Only the first row is read: a table of a hundred thousand movements
    // is cleared by one statement, not one per row.
    int column = -1;
    std::optional<jet::Value> first;
    try {
      dao.QueryEach(
          query, {},
          [&](const std::vector<std::string>& names) {
            for (size_t i = 0; i < names.size(); ++i)
              if (jet::name_key(names[i]) == jet::name_key(counter)) column = static_cast<int>(i);
          },
          [&](const std::vector<jet::Value>& row) {
            if (column >= 0) first = row[column];
            throw FirstRowRead{};
          });
    } catch (const FirstRowRead&) {}
    if (first && !first->is_null())
      dao.comando("DELETE FROM " + table + " WHERE [" + counter + "] <> ?", {Variant(*first)});
    return;
  }
  auto rs = dao.Query(query);
  if (!empty(*rs)) {
    rs->move_next();
    while (!rs->eof()) {
      rs->remove();
      rs->move_next();
    }
  }
  rs->close();
}

}  // namespace mantora::data
