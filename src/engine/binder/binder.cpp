// binder.cpp — statement-level binding: SELECT, INSERT, UPDATE, DELETE,
// SELECT ... INTO and opening a table. Expressions are in expressions.cpp.
#include "engine/binder/binder.h"

#include <set>

#include "engine/binder/binder_impl.h"
#include "engine/error.h"
#include "engine/parser/parser.h"

namespace mantora::engine {

using ast::Expr;
using ast::Select;
using ast::Statement;
using ast::TableRef;

// ---- FROM ----------------------------------------------------------------

std::string Binder::bind_table_ref(const TableRef& ref, Scope& scope) {
  // The guard lasts for the whole call, so it also covers the recursive binding of both sides of a
  // join.
  DepthGuard guard(*this);
  switch (ref.kind) {
    case TableRef::Kind::Join: {
      std::string left = bind_table_ref(*ref.left, scope);
      std::string right = bind_table_ref(*ref.right, scope);
      // Only a join on the right is wrapped in parentheses, which keeps its own ON with it; for
      // example A JOIN (B JOIN C ON x) ON y.
      if (ref.right->kind == TableRef::Kind::Join) right = "(" + right + ")";
      // ON is bound after both sides have added their tables to the scope, so it can name columns
      // of either side.
      Typed on = bind_expr(*ref.on, scope);
      return left + " " + ref.join_type + " JOIN " + right + " ON " + on.sql;
    }
    case TableRef::Kind::Subquery: {
      // A derived table sees only the enclosing query's outer scope, not the other tables of this
      // FROM list; its outputs then join the scope as one table under its alias.
      Scope inner;
      inner.outer = scope.outer;
      BoundSelect sub = bind_select(*ref.select, inner);
      scope.tables.push_back(derived_table(ref.alias, sub));
      return "(" + sub.render() + ") AS " + quote_name(ref.alias);
    }
    case TableRef::Kind::Table: break;
  }
  // Columns are found under the alias when one is given, otherwise under the table's own name.
  std::string ref_name = ref.alias.empty() ? ref.name : ref.alias;
  std::string schema = "main";
  if (ref.external) {
    // A table of an external database is found in the schema that attached_ maps its path to; a
    // path not in that map fails here.
    auto it = attached_.find(ref.external->path);
    if (it == attached_.end())
      throw EngineError(errc::kCannotOpenFile, "The external database '" + ref.external->path + "' is not open");
    schema = it->second;
  }
  // A table wins over a stored query of the same name, and stored queries are looked up only for
  // local references.
  if (const TableInfo* info = catalog_.table(ref.name, schema)) {
    ScopeTable t;
    t.ref_name = ref_name;
    t.sql_alias = quote_name(ref_name);
    for (const ColumnInfo& c : info->columns) t.columns.push_back({c.name, c.type, true, c.jet_collation});
    scope.tables.push_back(std::move(t));
    // Tables of the main schema are rendered without a schema prefix.
    std::string sql = (schema == "main" ? "" : quote_name(schema) + ".") + quote_name(info->name);
    return sql + " AS " + quote_name(ref_name);
  }
  if (!ref.external) {
    if (const StoredQuery* q = catalog_.stored_query(ref.name)) {
      BoundSelect sub = bind_stored_query(*q, scope);
      scope.tables.push_back(derived_table(ref_name, sub));
      return "(" + sub.render() + ") AS " + quote_name(ref_name);
    }
  }
  throw EngineError(errc::kUnknownTable, "The table or query '" + ref.name + "' does not exist" +
                                             (ref.external ? " in '" + ref.external->path + "'" : std::string()));
}

// A column whose type is unknown (Empty) is given the String type, and its third member records
// that the type was not known.
ScopeTable Binder::derived_table(const std::string& alias, const BoundSelect& sub) {
  ScopeTable t;
  t.ref_name = alias;
  t.sql_alias = quote_name(alias);
  for (const SelectOutput& o : sub.items) {
    ColumnType ct;
    ct.type = o.value.type == jet::Type::Empty ? jet::Type::String : o.value.type;
    ct.size = o.value.size;
    t.columns.push_back({o.name, ct, o.value.type != jet::Type::Empty});
  }
  return t;
}

BoundSelect Binder::bind_stored_query(const StoredQuery& q, const Scope& scope) {
  // stored_depth_ counts stored queries that are nested inside each other; more than 8 levels is
  // reported as a query that refers to itself.
  if (++stored_depth_ > 8) throw EngineError(errc::kSyntax, "The stored query '" + q.name + "' refers to itself");
  std::unique_ptr<Statement> st = parse(q.sql);
  if (st->kind != Statement::Kind::Select)
    throw EngineError(errc::kSyntax, "The stored query '" + q.name + "' is not a SELECT");
  // Each declared parameter gets a new String slot after the slots already in use, found by its
  // name_key; the map is moved into stored_params_ so that it outlives this call.
  auto params = std::make_unique<std::map<std::string, int>>();
  for (const std::string& p : q.parameters) {
    (*params)[name_key(p)] = static_cast<int>(slots_.size());
    slots_.push_back(ParamSlot{jet::Type::String, 0, false, "parameter '" + p + "' of " + q.name});
  }
  // The stored query is bound in a fresh scope that holds only its own parameters, so it cannot
  // name the calling query's tables.
  Scope inner;
  inner.stored_parameters = params.get();
  BoundSelect sub = bind_select(*st->select, inner);
  stored_params_.push_back(std::move(params));
  --stored_depth_;
  return sub;
}

// ---- SELECT --------------------------------------------------------------

// A number alone in GROUP BY or ORDER BY names a column by its position in
// SQLite: such a literal keeps its value in the translation.
Typed Binder::positional(Typed t) {
  // A literal that was moved into a hidden slot gets its text back, so ORDER BY 2 still names the
  // second column instead of sorting by a parameter.
  if (t.hidden_slot >= 0) {
    t.sql = literal_sql(literal_value(t));
    t.hidden_slot = -1;
  }
  return t;
}

// Passing `item_sql` replaces the select-list texts of this part only; a union's later parts
// render their own values. ORDER BY and LIMIT come after the whole union, so they apply to the
// combined rows.
std::string BoundSelect::render(const std::vector<std::string>* item_sql) const {
  std::string sql = "SELECT ";
  if (distinct) sql += "DISTINCT ";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) sql += ", ";
    sql += item_sql ? (*item_sql)[i] : value_sql(items[i].value);
    sql += " AS " + quote_name(items[i].name);
  }
  // `extra` follows the named items without a name of its own; bind_query uses it for the row id.
  if (!extra.empty()) sql += ", " + extra;
  if (!from.empty()) sql += " FROM " + from;
  if (!where.empty()) sql += " WHERE " + where;
  if (!group.empty()) sql += " GROUP BY " + group;
  if (!having.empty()) sql += " HAVING " + having;
  if (union_next) {
    sql += union_all ? " UNION ALL " : " UNION ";
    sql += union_next->render(nullptr);
  }
  if (!order.empty()) sql += " ORDER BY " + order;
  if (!limit.empty()) sql += " LIMIT " + limit;
  return sql;
}

BoundSelect Binder::bind_select(const Select& s, Scope& scope) {
  BoundSelect out;
  out.distinct = s.distinct;
  // FROM is bound first so that the scope holds its tables before the select list and conditions
  // are bound.
  for (size_t i = 0; i < s.from.size(); ++i) {
    if (i) out.from += ", ";
    out.from += bind_table_ref(*s.from[i], scope);
  }
  // Select list, with * expanded. Column names present in several tables of
  // the FROM list are shown as table.column, as Access does.
  // SQLite reads a select-list expression that repeats a GROUP BY term from
  // the group; written with separate placeholders they would no longer
  // match. A grouped SELECT keeps the literals of its select list, GROUP BY,
  // HAVING and ORDER BY in the translation (its WHERE still hides them).
  const bool grouped = !s.group_by.empty();
  // keep_literals_ is a counter, not a flag, so a grouped query nested inside another leaves the
  // outer query's setting as it found it.
  keep_literals_ += grouped;
  std::map<std::string, int> column_count;
  for (const ScopeTable& t : scope.tables)
    for (const ScopeColumn& c : t.columns) ++column_count[name_key(c.name)];
  // Unnamed expressions are called Expr1000, Expr1001 and so on. The number advances for every
  // item that is not a star, named or not, so in SELECT a, b+1 the second item is Expr1001.
  int expr_number = 1000;
  for (const ast::SelectItem& item : s.items) {
    if (item.expr->kind == Expr::Kind::Star) {
      bool found = false;
      for (const ScopeTable& t : scope.tables) {
        // A qualified star expands only the table with that reference name; an unqualified star
        // expands every table in scope.
        if (!item.expr->qualifier.empty() && name_key(t.ref_name) != name_key(item.expr->qualifier)) continue;
        found = true;
        for (const ScopeColumn& c : t.columns) {
          SelectOutput o;
          o.value = column_value(t, c);
          // Prefixing applies only to an unqualified star over several tables, and only to names
          // found in more than one of them; for example two tables with Id give A.Id and B.Id.
          bool shared = item.expr->qualifier.empty() && scope.tables.size() > 1 && column_count[name_key(c.name)] > 1;
          o.name = shared ? t.ref_name + "." + c.name : c.name;
          out.items.push_back(std::move(o));
        }
      }
      if (!found)
        throw EngineError(errc::kUnknownTable, item.expr->qualifier.empty() ? "SELECT * needs a FROM clause"
                                                                            : "The table '" + item.expr->qualifier +
                                                                                  "' is not in the FROM clause");
      continue;
    }
    SelectOutput o;
    o.value = bind_expr(*item.expr, scope);
    // The name is the alias, else the name of the column the value comes from, else the numbered
    // Expr name.
    if (!item.alias.empty()) o.name = item.alias;
    else if (!o.value.column.empty()) o.name = o.value.column;
    else o.name = "Expr" + std::to_string(expr_number);
    ++expr_number;
    out.items.push_back(std::move(o));
  }
  keep_literals_ -= grouped;
  // WHERE is bound with the count lowered again, so even a grouped query hides its WHERE literals.
  if (s.where) out.where = condition_sql(bind_expr(*s.where, scope));
  keep_literals_ += grouped;
  for (size_t i = 0; i < s.group_by.size(); ++i) {
    if (i) out.group += ", ";
    out.group += sort_key_sql(positional(bind_expr(*s.group_by[i], scope)));
  }
  if (s.having) out.having = condition_sql(bind_expr(*s.having, scope));
  if (s.union_next) {
    // Each union part binds its own FROM list in a new scope that shares only the outer link.
    Scope next_scope;
    next_scope.outer = scope.outer;
    out.union_next = std::make_unique<BoundSelect>(bind_select(*s.union_next, next_scope));
    out.union_all = s.union_all;
  }
  // ORDER BY sees the FROM tables and also the select-list outputs, so it can sort by an alias.
  Scope order_scope = scope;
  order_scope.outputs = &out.items;
  for (size_t i = 0; i < s.order_by.size(); ++i) {
    if (i) out.order += ", ";
    out.order += sort_key_sql(positional(bind_expr(*s.order_by[i].expr, order_scope)));
    if (s.order_by[i].descending) out.order += " DESC";
  }
  // This brings the counter back to its value before this SELECT, so the two raises and two lowers
  // stay balanced.
  keep_literals_ -= grouped;
  if (s.top) {
    if (s.top_percent) throw EngineError(errc::kSyntax, "TOP ... PERCENT is not supported");
    // TOP n is rendered as LIMIT n.
    out.limit = std::to_string(*s.top);
  }
  // single_table is set only for a single local table that the catalog knows; a join, a subquery,
  // a stored query or an external table leave it empty.
  out.single_table = s.from.size() == 1 && s.from[0]->kind == TableRef::Kind::Table && !s.from[0]->external &&
                             catalog_.table(s.from[0]->name) != nullptr
                         ? s.from[0]->name
                         : "";
  // HAVING, a union or any aggregate in the select list also count as grouped, and bind_query then
  // does not make the set editable.
  out.grouped = !s.group_by.empty() || s.having || s.union_next;
  for (const SelectOutput& o : out.items) out.grouped = out.grouped || o.value.aggregate;
  return out;
}

std::vector<ResultColumn> Binder::result_columns(const BoundSelect& sel) {
  std::vector<ResultColumn> cols;
  for (const SelectOutput& o : sel.items)
    cols.push_back(ResultColumn{o.name, o.value.type, o.value.size, o.value.counter});
  return cols;
}

BoundStatement Binder::bind_query(const Statement& st) {
  BoundStatement b;
  Scope scope;
  BoundSelect sel = bind_select(*st.select, scope);
  b.columns = result_columns(sel);
  // SELECT ... INTO is bound as a command on its own, from the SELECT already bound.
  if (!st.select->into.empty()) return bind_select_into(*st.select, sel);
  b.kind = BoundStatement::Kind::Query;
  // A plain SELECT * over one table can edit its rows: carry the row id.
  bool all_columns = st.select->items.size() == 1 && st.select->items[0].expr->kind == Expr::Kind::Star;
  if (all_columns && !sel.single_table.empty() && !sel.distinct && !sel.grouped) {
    const TableInfo* info = catalog_.table(sel.single_table);
    b.updatable_table = info->name;
    // The row id rides after the named items as `extra`, so it is not among the reported result
    // columns.
    sel.extra = scope.tables[0].sql_alias + ".rowid";
  }
  b.sql = sel.render();
  return b;
}

BoundStatement Binder::bind_select_into(const Select& s, const BoundSelect& sel) {
  BoundStatement b;
  b.kind = BoundStatement::Kind::SelectInto;
  b.into_table = s.into;
  // The make-table query fails when the target table already exists.
  if (catalog_.table(s.into)) throw EngineError(errc::kTableExists, "Table '" + s.into + "' already exists");
  std::string create = "CREATE TABLE " + quote_name(s.into) + " (";
  std::set<std::string> seen;
  std::vector<std::string> item_sql;  // values checked against their new column's type
  for (size_t i = 0; i < sel.items.size(); ++i) {
    const SelectOutput& o = sel.items[i];
    std::string col = o.name;
    // A prefixed name such as A.Id from a star over several tables falls back to its plain column
    // name; two columns that end up with the same name fail.
    size_t dot = col.find('.');
    if (dot != std::string::npos && !o.value.column.empty()) col = o.value.column;
    if (!seen.insert(name_key(col)).second)
      throw EngineError(errc::kColumnExists,
                        "The new table '" + s.into + "' would have two columns named '" + col + "'");
    ColumnType ct = output_column_type(o.value);
    if (i) create += ", ";
    create += column_sql(col, ct);
    // Values bound for whole-number columns go through store_as, except literals; all other values
    // are inserted as they render.
    bool whole = ct.type == jet::Type::Byte || ct.type == jet::Type::Integer || ct.type == jet::Type::Long;
    item_sql.push_back(whole && !o.value.is_literal ? store_as(o.value, ct, "column '" + col + "'")
                                                    : value_sql(o.value));
  }
  b.create_sql.push_back(create + ")");
  // Each auto-number output gets the index and trigger of a counter without a key, since
  // output_column_type never makes a key.
  for (const SelectOutput& o : sel.items) {
    if (!o.value.counter) continue;
    std::string col = o.value.column.empty() ? o.name : o.value.column;
    for (std::string& sql : keyless_counter_sql(s.into, col)) b.create_sql.push_back(std::move(sql));
  }
  b.sql = "INSERT INTO " + quote_name(s.into) + " " + sel.render(&item_sql);
  return b;
}

ColumnType Binder::output_column_type(const Typed& t) {
  ColumnType ct;
  // A column with no known type becomes Text(255), and so does a computed text whose size is
  // unknown; a text from a column keeps that column's size.
  switch (t.type) {
    case jet::Type::Empty:
    case jet::Type::Null:
      ct.type = jet::Type::String;
      ct.size = 255;
      break;
    case jet::Type::String:
      ct.type = jet::Type::String;
      ct.size = t.column.empty() && t.size == 0 ? 255 : t.size;
      break;
    default: ct.type = t.type;
  }
  // As in Access, a make-table query keeps an auto-number but makes no key:
  // new rows are numbered, appended rows may repeat numbers.
  ct.counter = t.counter;
  ct.key = false;
  return ct;
}

// AUTOINCREMENT is written only for a counter that is also the key; text columns use the JET
// collation, and a Yes/No column that is not a counter defaults to 0.
std::string column_sql(const std::string& name, const ColumnType& type) {
  std::string sql = quote_name(name) + " " + type.declared();
  if (type.counter && type.key) sql += " PRIMARY KEY AUTOINCREMENT";
  if (type.is_text()) sql += " COLLATE JET";
  if (type.type == jet::Type::Boolean && !type.counter) sql += " DEFAULT 0";  // a Yes/No left out is False
  return sql;
}

// The trigger fills a Null counter of a new row with the column's maximum plus one, so the first
// row of an empty table gets 1. The index and the trigger share the name table__column_autonumber.
std::vector<std::string> keyless_counter_sql(const std::string& table, const std::string& column) {
  const std::string t = quote_name(table), c = quote_name(column);
  return {
      "CREATE INDEX " + quote_name(table + "__" + column + "_autonumber") + " ON " + t + " (" + c + ")",
      "CREATE TRIGGER " + quote_name(table + "__" + column + "_autonumber") + " AFTER INSERT ON " + t +
          " FOR EACH ROW WHEN NEW." + c + " IS NULL BEGIN UPDATE " + t + " SET " + c + " = (SELECT IFNULL(MAX(" + c +
          "), 0) + 1 FROM " + t + ") WHERE rowid = NEW.rowid; END",
  };
}

// ---- INSERT --------------------------------------------------------------

const TableInfo& Binder::target_table(const std::string& name) {
  // Only tables are found here, so naming a stored query as the target fails as an unknown table.
  const TableInfo* info = catalog_.table(name);
  if (!info) throw EngineError(errc::kUnknownTable, "The table '" + name + "' does not exist");
  return *info;
}

BoundStatement Binder::bind_insert(const Statement& st) {
  const TableInfo& info = target_table(st.table);
  BoundStatement b;
  b.kind = BoundStatement::Kind::Command;
  std::vector<int> targets;
  // Every named column must exist in the table, found by info.find; an unknown name fails before
  // any value is bound.
  for (const std::string& c : st.columns) {
    int idx = info.find(c);
    if (idx < 0)
      throw EngineError(errc::kUnknownColumnInsert, "The INSERT INTO statement names the column '" + c +
                                                        "', which table '" + info.name + "' does not have");
    targets.push_back(idx);
  }
  auto column_list = [&]() {
    std::string s = "(";
    for (size_t i = 0; i < targets.size(); ++i) s += (i ? ", " : "") + quote_name(info.columns[targets[i]].name);
    return s + ")";
  };
  if (!st.values.empty()) {
    // VALUES without a column list fills every column of the table, in the table's order.
    if (targets.empty())
      for (size_t i = 0; i < info.columns.size(); ++i) targets.push_back(static_cast<int>(i));
    std::string sql = "INSERT INTO " + quote_name(info.name) + " " + column_list() + " VALUES ";
    Scope scope;
    for (size_t r = 0; r < st.values.size(); ++r) {
      const auto& row = st.values[r];
      // Every VALUES row must give exactly one value per target column; with several rows, the
      // first row that differs fails.
      if (row.size() != targets.size())
        throw EngineError(errc::kValueCountMismatch, "The INSERT INTO statement gives " + std::to_string(row.size()) +
                                                         " values for " + std::to_string(targets.size()) + " columns");
      sql += r ? ", (" : "(";
      for (size_t i = 0; i < row.size(); ++i) {
        const ColumnInfo& col = info.columns[targets[i]];
        // Each value is converted by store_as to its target column's type.
        sql += (i ? ", " : "") + store_as(bind_expr(*row[i], scope), col.type, "column '" + col.name + "'");
      }
      sql += ")";
    }
    b.sql = sql;
    return b;
  }
  Scope scope;
  BoundSelect sel = bind_select(*st.select, scope);
  if (targets.empty()) {
    // Without a column list the selected columns go to the columns of the
    // same name, as Access matches them.
    for (const SelectOutput& o : sel.items) {
      std::string name = o.name;
      int idx = info.find(name);
      // A selected name is matched first as it stands and then by the column it came from, so A.Id
      // from a star still goes to Id.
      if (idx < 0 && !o.value.column.empty()) idx = info.find(o.value.column);
      if (idx < 0)
        throw EngineError(errc::kUnknownColumnInsert, "The INSERT INTO statement selects the column '" + name +
                                                          "', which table '" + info.name + "' does not have");
      targets.push_back(idx);
    }
  } else if (targets.size() != sel.items.size()) {
    throw EngineError(errc::kValueCountMismatch, "The INSERT INTO statement selects " +
                                                     std::to_string(sel.items.size()) + " values for " +
                                                     std::to_string(targets.size()) + " columns");
  }
  std::vector<std::string> item_sql;
  for (size_t i = 0; i < sel.items.size(); ++i) {
    const ColumnInfo& col = info.columns[targets[i]];
    item_sql.push_back(store_as(sel.items[i].value, col.type, "column '" + col.name + "'"));
  }
  // The later union parts have their values converted in place, because their text is rendered
  // from their items and not from item_sql.
  coerce_union(sel, info, targets);
  b.sql = "INSERT INTO " + quote_name(info.name) + " " + column_list() + " " + sel.render(&item_sql);
  return b;
}

void Binder::coerce_union(BoundSelect& sel, const TableInfo& info, const std::vector<int>& targets) {
  for (BoundSelect* next = sel.union_next.get(); next; next = next->union_next.get()) {
    if (next->items.size() != targets.size())
      throw EngineError(errc::kValueCountMismatch, "The parts of the UNION select different numbers of columns");
    for (size_t i = 0; i < next->items.size(); ++i) {
      const ColumnInfo& col = info.columns[targets[i]];
      next->items[i].value.sql = store_as(next->items[i].value, col.type, "column '" + col.name + "'");
      next->items[i].value.condition = false;
    }
  }
}

// ---- UPDATE --------------------------------------------------------------

void Binder::flatten_join(const TableRef& ref, std::vector<const TableRef*>& tables, std::vector<const Expr*>& ons) {
  // Only INNER joins are flattened: tables are collected left to right and every ON condition is
  // kept, to be joined with WHERE later.
  if (ref.kind == TableRef::Kind::Join) {
    if (ref.join_type != "INNER")
      throw EngineError(errc::kSyntax, "An UPDATE over a " + ref.join_type + " JOIN is not supported; use INNER JOIN");
    flatten_join(*ref.left, tables, ons);
    flatten_join(*ref.right, tables, ons);
    ons.push_back(ref.on.get());
  } else {
    tables.push_back(&ref);
  }
}

BoundStatement Binder::bind_update(const Statement& st) {
  std::vector<const TableRef*> tables;
  std::vector<const Expr*> ons;
  flatten_join(*st.update_source, tables, ons);
  Scope scope;
  std::vector<std::string> table_sql;
  for (const TableRef* t : tables) {
    // Every part of the source must be a local table; a stored query gets its own message.
    if (t->kind != TableRef::Kind::Table || t->external)
      throw EngineError(errc::kNotUpdatable, "Operation must use an updateable query: only tables can be updated");
    if (!catalog_.table(t->name)) {
      if (catalog_.stored_query(t->name))
        throw EngineError(errc::kNotUpdatable, "The stored query '" + t->name + "' cannot be updated");
      throw EngineError(errc::kUnknownTable, "The table '" + t->name + "' does not exist");
    }
    table_sql.push_back(bind_table_ref(*t, scope));
  }
  // The table being updated is the one whose columns are set.
  int target = -1;
  std::vector<std::pair<std::string, std::string>> sets;
  for (const auto& [lhs, rhs] : st.assignments) {
    auto [ti, ci] = resolve_local(*lhs, scope);
    if (target >= 0 && ti != target)
      throw EngineError(errc::kNotUpdatable, "An UPDATE can set the columns of only one table");
    target = ti;
    const ScopeColumn& col = scope.tables[ti].columns[ci];
    sets.emplace_back(col.name, store_as(bind_expr(*rhs, scope), col.type, "column '" + col.name + "'"));
  }
  BoundStatement b;
  b.kind = BoundStatement::Kind::Command;
  std::string sql = "UPDATE " + table_sql[target] + " SET ";
  for (size_t i = 0; i < sets.size(); ++i) sql += (i ? ", " : "") + quote_name(sets[i].first) + " = " + sets[i].second;
  std::vector<std::string> conditions;
  for (const Expr* on : ons) conditions.push_back(condition_sql(bind_expr(*on, scope)));
  if (st.where) conditions.push_back(condition_sql(bind_expr(*st.where, scope)));
  // The other tables of the join go into a FROM clause, and the ON conditions and WHERE are joined
  // with AND.
  if (tables.size() > 1) {
    sql += " FROM ";
    bool first = true;
    for (size_t i = 0; i < tables.size(); ++i) {
      if (static_cast<int>(i) == target) continue;
      sql += (first ? "" : ", ") + table_sql[i];
      first = false;
    }
  }
  for (size_t i = 0; i < conditions.size(); ++i) sql += (i ? " AND " : " WHERE ") + conditions[i];
  b.sql = sql;
  return b;
}

// ---- DELETE --------------------------------------------------------------

BoundStatement Binder::bind_delete(const Statement& st) {
  const TableInfo& info = target_table(st.table);
  // The scope holds only the target table, under its own name, so the condition can name its
  // columns.
  Scope scope;
  ScopeTable t;
  t.ref_name = info.name;
  t.sql_alias = quote_name(info.name);
  for (const ColumnInfo& c : info.columns) t.columns.push_back({c.name, c.type, true, c.jet_collation});
  scope.tables.push_back(std::move(t));
  BoundStatement b;
  b.kind = BoundStatement::Kind::Command;
  b.sql = "DELETE FROM " + quote_name(info.name);
  if (st.where) b.sql += " WHERE " + condition_sql(bind_expr(*st.where, scope));
  return b;
}

// ---- entry point -----------------------------------------------------------

BoundStatement Binder::bind(const Statement& st) {
  // The slots are reset for each statement, one per statement parameter; hidden literals and
  // stored-query parameters are added after them.
  slots_.assign(st.parameter_count, ParamSlot{});
  BoundStatement b;
  switch (st.kind) {
    case Statement::Kind::Select: b = bind_query(st); break;
    // Opening a table is bound as SELECT * FROM that table, so it is editable exactly as such a
    // query would be.
    case Statement::Kind::OpenTable: {
      Statement select(Statement::Kind::Select);
      select.select = std::make_unique<Select>();
      ast::SelectItem star;
      star.expr = std::make_unique<Expr>(Expr::Kind::Star);
      select.select->items.push_back(std::move(star));
      auto from = std::make_unique<TableRef>(TableRef::Kind::Table);
      from->name = st.table;
      select.select->from.push_back(std::move(from));
      b = bind_query(select);
      break;
    }
    case Statement::Kind::Insert: b = bind_insert(st); break;
    case Statement::Kind::Update: b = bind_update(st); break;
    case Statement::Kind::Delete: b = bind_delete(st); break;
    default: throw EngineError(errc::kSyntaxStatement, "Not a query or command statement");
  }
  number_hidden_literals(b);
  b.slots = slots_;
  b.statement_parameters = st.parameter_count;
  b.consumed_literals.assign(consumed_.begin(), consumed_.end());
  return b;
}

BoundStatement bind_statement(const ast::Statement& st, Catalog& catalog, const AttachedSchemas& attached,
                              bool hide_literals) {
  // A new Binder for each statement means that slots and nesting counts never carry over from one
  // statement to the next.
  Binder binder(catalog, attached, hide_literals);
  return binder.bind(st);
}

}  // namespace mantora::engine
