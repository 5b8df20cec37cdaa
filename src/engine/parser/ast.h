// ast.h — syntax tree of an Access SQL statement.
//
// The parser builds it; the binder reads it. Nodes own their children.
// Names keep the spelling of the statement; comparisons of names are the
// binder's business (case-insensitive).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jet/value.h"

namespace mantora::engine::ast {

struct Select;

struct Expr {
  enum class Kind {
    Literal,   // value
    Column,    // qualifier (may be empty) . name
    Star,      // * or qualifier.* (select list, COUNT(*))
    Param,     // ? (name empty) or :name / stored-query [name]
    Unary,     // op: "-", "+", "NOT"
    Binary,    // op: OR AND = <> < <= > >= + - * / \ MOD & ^ LIKE
    Call,      // name(args)
    In,        // operand IN (args...) or IN (subquery); negated
    Between,   // operand BETWEEN args[0] AND args[1]; negated
    IsNull,    // operand IS [NOT] NULL
    Subquery,  // (SELECT ...)
    Exists,    // EXISTS (SELECT ...)
  };
  Kind kind;
  std::string op;         // operator, function name
  std::string qualifier;  // Column/Star: table alias or name
  std::string name;       // Column name, Param name
  jet::Value value;       // Literal
  bool negated = false;
  int param_ordinal = -1;                   // Param: textual position among the statement's placeholders
  int literal_ordinal = -1;                 // Literal written as a number, text or date: its position among
                                            // the statement's literal tokens (see literal_key.h)
  size_t offset = 0;                        // where it starts in the text (for messages)
  std::vector<std::unique_ptr<Expr>> args;  // operands / call arguments / list
  std::unique_ptr<Select> select;           // Subquery, Exists, In (subquery)

  explicit Expr(Kind k) : kind(k) {}
  /// Frees the operands without recursion: a chain of thousands of
  /// operators is a tree that deep.
  ~Expr();
};
using ExprPtr = std::unique_ptr<Expr>;

struct ExternalDatabase {  // [MS Access;PWD=...;DATABASE=path]
  std::string path;
  std::string password;
};

struct TableRef {
  enum class Kind { Table, Subquery, Join };
  Kind kind;
  // Table
  std::string name;
  std::optional<ExternalDatabase> external;
  // Table or Subquery
  std::string alias;
  std::unique_ptr<Select> select;
  // Join
  std::string join_type;  // "INNER", "LEFT", "RIGHT"
  std::unique_ptr<TableRef> left, right;
  ExprPtr on;

  explicit TableRef(Kind k) : kind(k) {}
};
using TableRefPtr = std::unique_ptr<TableRef>;

struct SelectItem {
  ExprPtr expr;
  std::string alias;  // empty when none
};

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
};

struct Select {
  bool distinct = false;
  std::optional<long long> top;
  bool top_percent = false;
  std::vector<SelectItem> items;
  std::string into;               // SELECT ... INTO table
  std::vector<TableRefPtr> from;  // comma-separated list (cross product)
  ExprPtr where;
  std::vector<ExprPtr> group_by;
  ExprPtr having;
  std::vector<OrderItem> order_by;
  std::unique_ptr<Select> union_next;  // UNION [ALL] next select
  bool union_all = false;
};

struct ColumnDef {
  std::string name;
  std::string type;            // type name as written (VARCHAR, LONG, ...)
  std::vector<int> type_args;  // (n) or (p, s)
  bool autoincrement = false;  // AUTOINCREMENT / COUNTER
  bool primary_key = false;
  bool not_null = false;
  bool unique = false;
  ExprPtr default_value;
};

struct Statement {
  enum class Kind {
    Select,
    Insert,
    Update,
    Delete,
    CreateTable,
    AlterTable,
    DropTable,
    CreateIndex,
    DropIndex,
    OpenTable,
  };
  Kind kind;
  int parameter_count = 0;  // placeholders in the text (named ones once per name)

  // Select (also the source of Insert ... SELECT)
  std::unique_ptr<Select> select;
  // Insert / Update / Delete / DDL target
  std::string table;
  // Insert
  std::vector<std::string> columns;
  std::vector<std::vector<ExprPtr>> values;  // VALUES rows
  // Update
  TableRefPtr update_source;                             // the table or join being updated
  std::vector<std::pair<ExprPtr, ExprPtr>> assignments;  // Column = value
  ExprPtr where;                                         // Update / Delete
  // CreateTable / AlterTable
  std::vector<ColumnDef> column_defs;
  std::vector<std::string> primary_key;  // table-level PRIMARY KEY (...)
  std::string alter_action;              // "ADD", "ALTER", "DROP"
  // CreateIndex / DropIndex
  std::string index;
  std::vector<std::string> index_columns;
  bool unique = false;

  explicit Statement(Kind k) : kind(k) {}
};

}  // namespace mantora::engine::ast
