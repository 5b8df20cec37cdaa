// binder_impl.h — the binder's internal interface, shared by binder.cpp
// (statements) and expressions.cpp (expressions and coercions).
#pragma once

#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/binder/binder.h"
#include "engine/binder/scope.h"

namespace mantora::engine {

/// A bound SELECT kept in pieces, so that INSERT ... SELECT can rewrite its
/// output expressions before rendering.
struct BoundSelect {
  bool distinct = false;
  std::vector<SelectOutput> items;
  std::string extra;  // hidden trailing output (the row id of an editable set)
  std::string from, where, group, having, order, limit;
  std::unique_ptr<BoundSelect> union_next;
  bool union_all = false;
  std::string single_table;  // the one base table of the FROM, if so
  bool grouped = false;      // GROUP BY, HAVING, aggregates or UNION

  /// SQLite text; `item_sql` replaces the output expressions when given.
  std::string render(const std::vector<std::string>* item_sql = nullptr) const;
};

/// Column definition in SQLite DDL for an Access column type.
std::string column_sql(const std::string& name, const ColumnType& type);

/// The index and trigger that number the new rows of an auto-number column
/// that is no key (`table`.`column`): each row inserted without a number
/// gets the highest number so far plus one.
std::vector<std::string> keyless_counter_sql(const std::string& table, const std::string& column);

/// The SQL of a typed expression used as a value (-1/0 for truth values).
std::string value_sql(const Typed& t);
/// The SQL of a typed expression used as a condition.
std::string condition_sql(const Typed& t);
/// GROUP BY / ORDER BY key: text compares with the JET collation.
std::string sort_key_sql(const Typed& t);
/// SQL converting the value `v` of type `from` (text of `from_size`
/// characters at most, 0 unknown) into a column of type `target`.
std::string convert_sql(const std::string& v, jet::Type from, int from_size, const ColumnType& target);
/// SQL literal of a value (already of the wanted type).
std::string literal_sql(const jet::Value& v);

/// How deeply expressions (a chain of operators counts one level per
/// operator), joins and subqueries may nest before a statement is refused
/// (3360): it keeps the binder's recursion within the stack and the
/// translation within SQLite's own expression depth (1000).
constexpr int kMaxBindDepth = 400;

class Binder {
 public:
  Binder(Catalog& catalog, const AttachedSchemas& attached, bool hide_literals = false)
      : catalog_(catalog), attached_(attached), hide_literals_(hide_literals) {}
  BoundStatement bind(const ast::Statement& st);

  // Statements (binder.cpp).
  BoundStatement bind_query(const ast::Statement& st);
  BoundStatement bind_select_into(const ast::Select& s, const BoundSelect& sel);
  BoundStatement bind_insert(const ast::Statement& st);
  BoundStatement bind_update(const ast::Statement& st);
  BoundStatement bind_delete(const ast::Statement& st);
  BoundSelect bind_select(const ast::Select& s, Scope& scope);
  std::string bind_table_ref(const ast::TableRef& ref, Scope& scope);
  BoundSelect bind_stored_query(const StoredQuery& q, const Scope& scope);
  static ScopeTable derived_table(const std::string& alias, const BoundSelect& sub);
  static std::vector<ResultColumn> result_columns(const BoundSelect& sel);
  static ColumnType output_column_type(const Typed& t);
  const TableInfo& target_table(const std::string& name);
  void coerce_union(BoundSelect& sel, const TableInfo& info, const std::vector<int>& targets);
  static void flatten_join(const ast::TableRef& ref, std::vector<const ast::TableRef*>& tables,
                           std::vector<const ast::Expr*>& ons);

  // Expressions (expressions.cpp).
  Typed bind_expr(const ast::Expr& e, const Scope& scope);
  /// The table and column indexes of a column reference in this scope only.
  std::pair<int, int> resolve_local(const ast::Expr& column, const Scope& scope);
  static Typed column_value(const ScopeTable& t, const ScopeColumn& c);
  /// SQL of `t` converted for storage into a column of type `target`.
  std::string store_as(const Typed& t, const ColumnType& target, const std::string& context);

 private:
  Typed bind_column(const ast::Expr& e, const Scope& scope);
  Typed bind_param(const ast::Expr& e);
  Typed bind_unary(const ast::Expr& e, const Scope& scope);
  Typed bind_binary(const ast::Expr& e, const Scope& scope);
  Typed bind_comparison(const std::string& op, Typed l, Typed r);
  Typed bind_arithmetic(const std::string& op, Typed l, Typed r);
  Typed bind_call(const ast::Expr& e, const Scope& scope);
  Typed bind_aggregate(const ast::Expr& e, const Scope& scope);
  Typed bind_in(const ast::Expr& e, const Scope& scope);
  Typed bind_between(const ast::Expr& e, const Scope& scope);
  /// A subquery in an expression; `scalar` when its value is used (not the
  /// list of IN), so that a second row is an error.
  Typed bind_subquery(const ast::Select& s, const Scope& scope, bool scalar);
  /// Makes the two sides of a comparison comparable (parameters take the
  /// other side's type; text against a date becomes a date; literals
  /// convert now).
  void harmonize(Typed& l, Typed& r);
  /// Converts `t` to a number / a date / text for an operator or function.
  std::string numeric_sql(const Typed& t);
  std::string text_sql(const Typed& t);
  void expect_slot(int slot, jet::Type type, const std::string& context);
  /// The value of a literal for a translation that writes it into the SQL:
  /// a hidden literal's value becomes part of the cache key.
  const jet::Value& literal_value(const Typed& t);
  Typed bind_literal(const ast::Expr& e);
  Typed positional(Typed t);
  /// Gives the hidden placeholders their final numbers, after every other slot.
  void number_hidden_literals(BoundStatement& b);

  /// Counts one level of nesting while it lives; throws beyond kMaxBindDepth.
  class DepthGuard {
   public:
    explicit DepthGuard(Binder& b);
    ~DepthGuard() { --binder_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    Binder& binder_;
  };

  Catalog& catalog_;
  const AttachedSchemas& attached_;
  std::vector<ParamSlot> slots_;
  std::vector<std::unique_ptr<std::map<std::string, int>>> stored_params_;
  int stored_depth_ = 0;
  int depth_ = 0;
  bool hide_literals_ = false;
  int keep_literals_ = 0;                          // > 0: literals are written into the SQL (and the key)
  std::vector<std::pair<int, ParamSlot>> hidden_;  // literal ordinal and slot, by hidden number
  std::set<int> consumed_;                         // literal ordinals written into the SQL
};

}  // namespace mantora::engine
