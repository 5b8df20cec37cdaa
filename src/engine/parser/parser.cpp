// parser.cpp — recursive-descent parser of the Access SQL dialect.
//
// Operator precedence, lowest first (as in VBA and Jet):
//   OR; AND; NOT; comparisons (= <> < <= > >= LIKE, IS NULL, IN, BETWEEN);
//   &; + -; MOD; \; * /; unary - +; ^.
#include "engine/parser/parser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "engine/error.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "engine/options.h"
#include "engine/parser/lexer.h"

namespace mantora::engine {
namespace {

using namespace ast;

// Keyword, function-name and named-parameter matching all go through this, which makes them
// case-insensitive for ASCII letters.
std::string upper_ascii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Words that never name a column or table when written bare.
const std::set<std::string>& reserved_words() {
  // Built once on first use. A reserved word written bare cannot be a name, but in brackets or
  // backticks it can, because QuotedName tokens are never checked against this set.
  static const std::set<std::string> words = {
      "SELECT", "FROM",   "WHERE", "GROUP",  "BY",       "HAVING",      "ORDER",  "AS",    "AND",   "OR",    "NOT",
      "IN",     "IS",     "NULL",  "LIKE",   "BETWEEN",  "INNER",       "LEFT",   "RIGHT", "OUTER", "JOIN",  "ON",
      "INTO",   "VALUES", "SET",   "TOP",    "DISTINCT", "DISTINCTROW", "UNION",  "ASC",   "DESC",  "MOD",   "TRUE",
      "FALSE",  "EXISTS", "ALL",   "INSERT", "UPDATE",   "DELETE",      "CREATE", "ALTER", "DROP",  "TABLE", "PERCENT"};
  return words;
}

// One Parser serves one statement: the constructor tokenizes the whole text, pos_ walks the token
// vector, depth_ bounds recursion, and next_param_ with named_params_ numbers the placeholders.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text), toks_(tokenize(text)) {
    literal_ordinals_.reserve(toks_.size());
    int n = 0;
    // Ordinals count literal tokens in text order, whether or not parsing reaches them: in "a = 5
    // AND b = 'x'" the 5 gets 0, 'x' gets 1, and every other token gets -1.
    for (const Token& t : toks_) literal_ordinals_.push_back(is_literal_token(t.kind) ? n++ : -1);
  }

  std::unique_ptr<Statement> statement() {
    std::unique_ptr<Statement> st;
    // SELECT is only peeked here, because select() expects the keyword itself; the other statement
    // words are consumed before their handler runs.
    if (is_kw("SELECT")) {
      st = std::make_unique<Statement>(Statement::Kind::Select);
      st->select = select();
    } else if (accept_kw("INSERT")) {
      st = insert();
    } else if (accept_kw("UPDATE")) {
      st = update();
    } else if (accept_kw("DELETE")) {
      st = remove();
    } else if (accept_kw("CREATE")) {
      st = create();
    } else if (accept_kw("ALTER")) {
      st = alter();
    } else if (accept_kw("DROP")) {
      st = drop();
    } else if (is_name() &&
               (peek(1).kind == TokenKind::End || (is_symbol_at(1, ";") && peek(2).kind == TokenKind::End))) {
      // A lone name, optionally followed by ';', opens that table: "Orders;" becomes OpenTable
      // with table "Orders".
      st = std::make_unique<Statement>(Statement::Kind::OpenTable);
      st->table = name("a table name");
    } else {
      // Any other first word fails with kSyntaxStatement rather than kSyntax, because it starts no
      // known statement.
      throw EngineError(
          errc::kSyntaxStatement,
          "Invalid SQL statement; expected SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER or DROP" + near_here());
    }
    // One trailing ';' is allowed; any token after it other than End fails, so two statements in
    // one text are refused.
    accept_symbol(";");
    if (cur().kind != TokenKind::End) error("unexpected text after the end of the statement");
    // Named parameters count once per name, so this is the number of distinct placeholder ordinals
    // handed out.
    st->parameter_count = next_param_;
    return st;
  }

 private:
  // ---- token helpers -------------------------------------------------------
  const Token& cur() const { return toks_[pos_]; }
  // Lookahead past the end is clamped to the last token, which is End, so peek never indexes out
  // of range.
  const Token& peek(size_t k) const { return toks_[std::min(pos_ + k, toks_.size() - 1)]; }
  void advance() {
    if (pos_ + 1 < toks_.size()) ++pos_;
  }
  bool is_kw(const char* kw, size_t k = 0) const {
    const Token& t = peek(k);
    // Only Identifier tokens match, so [Select] written in brackets is a name and never the
    // keyword.
    return t.kind == TokenKind::Identifier && upper_ascii(t.text) == kw;
  }
  bool accept_kw(const char* kw) {
    if (is_kw(kw)) {
      advance();
      return true;
    }
    return false;
  }
  void expect_kw(const char* kw) {
    if (!accept_kw(kw)) error(std::string("expected ") + kw);
  }
  bool is_symbol(const char* s) const { return is_symbol_at(0, s); }
  bool is_symbol_at(size_t k, const char* s) const {
    const Token& t = peek(k);
    return t.kind == TokenKind::Symbol && t.text == s;
  }
  bool accept_symbol(const char* s) {
    if (is_symbol(s)) {
      advance();
      return true;
    }
    return false;
  }
  void expect_symbol(const char* s) {
    if (!accept_symbol(s)) error(std::string("expected '") + s + "'");
  }
  bool is_reserved(const Token& t) const {
    return t.kind == TokenKind::Identifier && reserved_words().count(upper_ascii(t.text)) > 0;
  }
  bool is_name() const {
    // Words missing from reserved_words, such as PRIMARY, INDEX or KEY, are still names; create()
    // therefore checks PRIMARY and CONSTRAINT before it reads a column definition.
    return cur().kind == TokenKind::QuotedName || (cur().kind == TokenKind::Identifier && !is_reserved(cur()));
  }
  std::string name(const char* what) {
    if (!is_name()) error(std::string("expected ") + what);
    std::string n = cur().text;
    advance();
    return n;
  }
  std::string near_here() const {
    if (cur().kind == TokenKind::End) return " at the end of the statement";
    std::string s(text_.substr(cur().offset, 30));
    return " near '" + s + "'";
  }
  [[noreturn]] void error(const std::string& what) const {
    throw EngineError(errc::kSyntax, "Syntax error: " + what + near_here());
  }
  // The recursive entry points (select, table_ref, table_primary, expr, NOT, sign, primary) each
  // hold a guard; the destructor restores depth_ even while an exception unwinds.
  struct DepthGuard {
    Parser& p;
    explicit DepthGuard(Parser& pp) : p(pp) {
      if (++p.depth_ > kMaxDepth) throw EngineError(errc::kSyntax, "Syntax error: the statement is nested too deeply");
    }
    ~DepthGuard() { --p.depth_; }
  };

  // A whole number written in the statement (TOP n, a column size), kept
  // within what a 32-bit count can hold.
  long long whole_number(const std::string& digits, const char* what) const {
    // Only digits are accepted, so a Number token such as "1.5" or "1e3" is refused here.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
      error(std::string("expected a whole number for ") + what);
    // At most nine digits, so the value is at most 999999999 and the int cast in column_def cannot
    // overflow.
    if (digits.size() > 9) error(std::string("the number for ") + what + " is too large");
    return std::stoll(digits);
  }

  // ---- statements ----------------------------------------------------------
  std::unique_ptr<Select> select() {
    DepthGuard guard(*this);
    expect_kw("SELECT");
    auto s = std::make_unique<Select>();
    if (accept_kw("DISTINCT") || accept_kw("DISTINCTROW")) s->distinct = true;
    else accept_kw("ALL");
    if (accept_kw("TOP")) {
      if (cur().kind != TokenKind::Number) error("expected a number after TOP");
      s->top = whole_number(cur().text, "TOP");
      advance();
      if (accept_kw("PERCENT")) s->top_percent = true;
    }
    do {
      s->items.push_back(select_item());
    } while (accept_symbol(","));
    if (accept_kw("INTO")) s->into = name("a table name after INTO");
    if (accept_kw("FROM")) {
      do {
        s->from.push_back(table_ref());
      } while (accept_symbol(","));
    }
    if (accept_kw("WHERE")) s->where = expr();
    if (accept_kw("GROUP")) {
      expect_kw("BY");
      do {
        s->group_by.push_back(expr());
      } while (accept_symbol(","));
    }
    if (accept_kw("HAVING")) s->having = expr();
    // After UNION the rest of the chain is parsed by recursion and this select returns at once, so
    // an ORDER BY at the end lands on the last Select of the chain.
    if (accept_kw("UNION")) {
      s->union_all = accept_kw("ALL");
      s->union_next = select();
      return s;
    }
    if (accept_kw("ORDER")) {
      expect_kw("BY");
      do {
        OrderItem item;
        item.expr = expr();
        if (accept_kw("DESC")) item.descending = true;
        else accept_kw("ASC");
        s->order_by.push_back(std::move(item));
      } while (accept_symbol(","));
    }
    return s;
  }

  SelectItem select_item() {
    SelectItem item;
    if (is_symbol("*")) {
      item.expr = std::make_unique<Expr>(Expr::Kind::Star);
      item.expr->offset = cur().offset;
      advance();
      return item;
    }
    // A name followed by '.' and '*' is a qualified star such as Orders.*; the three tokens are
    // consumed together.
    if (is_name() && is_symbol_at(1, ".") && is_symbol_at(2, "*")) {
      item.expr = std::make_unique<Expr>(Expr::Kind::Star);
      item.expr->offset = cur().offset;
      item.expr->qualifier = cur().text;
      advance();
      advance();
      advance();
      return item;
    }
    item.expr = expr();
    // After AS the alias may be a text literal; without AS, any following name is taken as the
    // alias, so SELECT a b names the column b.
    if (accept_kw("AS")) {
      if (cur().kind == TokenKind::String) {
        item.alias = cur().text;
        advance();
      } else item.alias = name("a column alias");
    } else if (is_name()) {
      item.alias = name("a column alias");
    }
    return item;
  }

  TableRefPtr table_ref() {
    DepthGuard guard(*this);
    TableRefPtr left = table_primary();
    // Joins nest to the left: a JOIN b ON x JOIN c ON y becomes Join(Join(a, b), c). The counter
    // stops a chain of joins longer than kMaxDepth.
    for (int joins = 0;; ++joins) {
      if (joins > kMaxDepth) error("too many joins");
      std::string type;
      if (accept_kw("INNER")) type = "INNER";
      else if (accept_kw("LEFT")) {
        accept_kw("OUTER");
        type = "LEFT";
      } else if (accept_kw("RIGHT")) {
        accept_kw("OUTER");
        type = "RIGHT";
      } else if (is_kw("JOIN")) type = "INNER";
      else break;
      // Consumes JOIN in every case, including a bare JOIN that was only peeked above and counts
      // as INNER.
      expect_kw("JOIN");
      auto j = std::make_unique<TableRef>(TableRef::Kind::Join);
      j->join_type = type;
      j->left = std::move(left);
      j->right = table_primary();
      expect_kw("ON");
      j->on = expr();
      left = std::move(j);
    }
    return left;
  }

  TableRefPtr table_primary() {
    DepthGuard guard(*this);
    TableRefPtr t;
    if (accept_symbol("(")) {
      // Inside '(' a SELECT makes a derived table; anything else is parsed as a nested table
      // reference.
      if (is_kw("SELECT")) {
        t = std::make_unique<TableRef>(TableRef::Kind::Subquery);
        t->select = select();
        expect_symbol(")");
      } else {
        t = table_ref();
        expect_symbol(")");
        return t;  // a parenthesised join takes no alias
      }
    } else {
      t = std::make_unique<TableRef>(TableRef::Kind::Table);
      bool quoted = cur().kind == TokenKind::QuotedName;
      std::string n = name("a table name");
      // Only a bracketed name whose first ten characters read "MS Access;" in any case, followed
      // by '.', is an external database: [MS Access;DATABASE=x.mdb].[T] reads table T from that
      // file.
      if (quoted && is_symbol(".") && upper_ascii(n.substr(0, 10)) == "MS ACCESS;") {
        advance();
        t->external = external_database(n);
        t->name = name("a table name after the external database");
      } else {
        t->name = n;
      }
    }
    if (accept_kw("AS")) t->alias = name("a table alias");
    else if (is_name()) t->alias = name("a table alias");
    // A derived table without an alias is named Subquery1, Subquery2 and so on, counted across the
    // whole statement.
    if (t->kind == TableRef::Kind::Subquery && t->alias.empty()) t->alias = "Subquery" + std::to_string(++subqueries_);
    return t;
  }

  // "MS Access;PWD=secret;DATABASE=path": options separated by ';'.
  ExternalDatabase external_database(const std::string& text) {
    std::map<std::string, std::string> options = parse_options(text);
    ExternalDatabase db;
    // operator[] yields an empty string for an absent key, so a missing PWD means an empty
    // password; a missing DATABASE is refused below.
    db.password = options["PWD"];
    db.path = options["DATABASE"];
    if (db.path.empty()) error("the external database names no DATABASE");
    return db;
  }

  std::unique_ptr<Statement> insert() {
    expect_kw("INTO");
    auto st = std::make_unique<Statement>(Statement::Kind::Insert);
    st->table = name("a table name after INSERT INTO");
    if (accept_symbol("(")) {
      do {
        st->columns.push_back(name("a column name"));
      } while (accept_symbol(","));
      expect_symbol(")");
    }
    // Several parenthesised rows may follow VALUES, each kept as its own vector; the source may
    // instead be a SELECT, bare or in parentheses.
    if (accept_kw("VALUES")) {
      do {
        expect_symbol("(");
        std::vector<ExprPtr> row;
        do {
          row.push_back(expr());
        } while (accept_symbol(","));
        expect_symbol(")");
        st->values.push_back(std::move(row));
      } while (accept_symbol(","));
    } else if (is_kw("SELECT")) {
      st->select = select();
    } else if (accept_symbol("(")) {
      st->select = select();
      expect_symbol(")");
    } else {
      error("expected VALUES or SELECT in the INSERT INTO statement");
    }
    return st;
  }

  std::unique_ptr<Statement> update() {
    auto st = std::make_unique<Statement>(Statement::Kind::Update);
    // The target is a full table reference, so UPDATE a INNER JOIN b ON ... SET ... parses.
    st->update_source = table_ref();
    expect_kw("SET");
    do {
      // Each target is read with primary(), so a qualified column such as b.Price is allowed but
      // an operator before '=' is not; other expression kinds are refused.
      ExprPtr target = primary();
      if (target->kind != Expr::Kind::Column) error("expected a column to set");
      expect_symbol("=");
      st->assignments.emplace_back(std::move(target), expr());
    } while (accept_symbol(","));
    if (accept_kw("WHERE")) st->where = expr();
    return st;
  }

  std::unique_ptr<Statement> remove() {
    auto st = std::make_unique<Statement>(Statement::Kind::Delete);
    // An optional * or t.* after DELETE is skipped and not kept.
    if (accept_symbol("*")) {
    } else if (is_name() && is_symbol_at(1, ".") && is_symbol_at(2, "*")) {
      advance();
      advance();
      advance();
    }
    expect_kw("FROM");
    st->table = name("a table name after DELETE FROM");
    if (is_name()) name("a table alias");
    if (accept_kw("WHERE")) st->where = expr();
    return st;
  }

  std::unique_ptr<Statement> create() {
    // UNIQUE is read first and is valid only before INDEX; CREATE UNIQUE TABLE fails below.
    bool unique = accept_kw("UNIQUE");
    if (accept_kw("INDEX")) {
      auto st = std::make_unique<Statement>(Statement::Kind::CreateIndex);
      st->unique = unique;
      st->index = name("an index name");
      expect_kw("ON");
      st->table = name("a table name");
      expect_symbol("(");
      do {
        st->index_columns.push_back(name("a column name"));
        if (!accept_kw("ASC")) accept_kw("DESC");
      } while (accept_symbol(","));
      expect_symbol(")");
      return st;
    }
    if (unique) error("expected INDEX after CREATE UNIQUE");
    expect_kw("TABLE");
    auto st = std::make_unique<Statement>(Statement::Kind::CreateTable);
    st->table = name("a table name");
    expect_symbol("(");
    do {
      if (accept_kw("PRIMARY")) {
        expect_kw("KEY");
        expect_symbol("(");
        do {
          st->primary_key.push_back(name("a column name"));
        } while (accept_symbol(","));
        expect_symbol(")");
      } else if (accept_kw("CONSTRAINT")) {
        name("a constraint name");
        expect_kw("PRIMARY");
        expect_kw("KEY");
        expect_symbol("(");
        do {
          st->primary_key.push_back(name("a column name"));
        } while (accept_symbol(","));
        expect_symbol(")");
      } else {
        st->column_defs.push_back(column_def(true));
      }
    } while (accept_symbol(","));
    expect_symbol(")");
    return st;
  }

  ColumnDef column_def(bool type_required) {
    ColumnDef def;
    def.name = name("a column name");
    // With type_required false, as for DROP COLUMN, a type is read only when an identifier follows
    // the name.
    if (type_required || cur().kind == TokenKind::Identifier) {
      if (cur().kind != TokenKind::Identifier) error("expected a data type for column '" + def.name + "'");
      def.type = upper_ascii(cur().text);
      advance();
      if (accept_symbol("(")) {
        do {
          if (cur().kind != TokenKind::Number) error("expected a size");
          def.type_args.push_back(static_cast<int>(whole_number(cur().text, "a size")));
          advance();
        } while (accept_symbol(","));
        expect_symbol(")");
      }
      // AUTOINCREMENT and COUNTER become a flag; their arguments, as in AUTOINCREMENT(1,1), are
      // dropped.
      if (def.type == "AUTOINCREMENT" || def.type == "COUNTER") {
        def.autoincrement = true;
        def.type_args.clear();
      }
    }
    // Column options may come in any order and may repeat; plain NULL and WITH COMPRESSION have no
    // effect. DEFAULT reads only a unary() operand, so DEFAULT 1+2 leaves '+' behind and the
    // statement then fails at the next expected ',' or ')'.
    for (;;) {
      if (accept_kw("PRIMARY")) {
        expect_kw("KEY");
        def.primary_key = true;
      } else if (accept_kw("NOT")) {
        expect_kw("NULL");
        def.not_null = true;
      } else if (accept_kw("NULL")) {
      } else if (accept_kw("UNIQUE")) def.unique = true;
      else if (accept_kw("DEFAULT")) def.default_value = unary();
      else if (accept_kw("WITH")) {
        expect_kw("COMPRESSION");
      } else break;
    }
    return def;
  }

  std::unique_ptr<Statement> alter() {
    expect_kw("TABLE");
    auto st = std::make_unique<Statement>(Statement::Kind::AlterTable);
    st->table = name("a table name");
    if (accept_kw("ADD")) {
      accept_kw("COLUMN");
      st->alter_action = "ADD";
      st->column_defs.push_back(column_def(true));
    } else if (accept_kw("ALTER")) {
      accept_kw("COLUMN");
      st->alter_action = "ALTER";
      st->column_defs.push_back(column_def(true));
    } else if (accept_kw("DROP")) {
      accept_kw("COLUMN");
      st->alter_action = "DROP";
      // A data type written after the column name is accepted and ignored.
      st->column_defs.push_back(column_def(false));
    } else {
      error("expected ADD, ALTER or DROP in the ALTER TABLE statement");
    }
    return st;
  }

  std::unique_ptr<Statement> drop() {
    if (accept_kw("INDEX")) {
      auto st = std::make_unique<Statement>(Statement::Kind::DropIndex);
      st->index = name("an index name");
      if (accept_kw("ON")) st->table = name("a table name");
      return st;
    }
    expect_kw("TABLE");
    auto st = std::make_unique<Statement>(Statement::Kind::DropTable);
    st->table = name("a table name");
    return st;
  }

  // ---- expressions ---------------------------------------------------------
  ExprPtr make(Expr::Kind k, size_t offset) {
    auto e = std::make_unique<Expr>(k);
    e->offset = offset;
    return e;
  }
  ExprPtr binary(std::string op, ExprPtr l, ExprPtr r) {
    // A binary node takes its offset from its left operand, so messages point at where the whole
    // expression starts.
    auto e = make(Expr::Kind::Binary, l->offset);
    e->op = std::move(op);
    e->args.push_back(std::move(l));
    e->args.push_back(std::move(r));
    return e;
  }

  // Each level calls the next tighter one and loops on its own operators, so chains are
  // left-associative: a - b - c parses as (a - b) - c.
  ExprPtr expr() {
    DepthGuard guard(*this);
    ExprPtr l = and_expr();
    while (accept_kw("OR")) l = binary("OR", std::move(l), and_expr());
    return l;
  }
  ExprPtr and_expr() {
    ExprPtr l = not_expr();
    while (accept_kw("AND")) l = binary("AND", std::move(l), not_expr());
    return l;
  }
  ExprPtr not_expr() {
    // NOT recurses into itself, so NOT NOT x nests two Unary nodes, each counted by the guard; the
    // operand of NOT is a whole comparison.
    if (is_kw("NOT")) {
      DepthGuard guard(*this);
      auto e = make(Expr::Kind::Unary, cur().offset);
      advance();
      e->op = "NOT";
      e->args.push_back(not_expr());
      return e;
    }
    return comparison();
  }
  ExprPtr comparison() {
    // Comparisons chain to the left: a = b = c becomes (a = b) = c.
    ExprPtr l = concat();
    for (;;) {
      static const char* ops[] = {"=", "<>", "<=", ">=", "<", ">"};
      bool matched = false;
      for (const char* op : ops) {
        if (accept_symbol(op)) {
          l = binary(op, std::move(l), concat());
          matched = true;
          break;
        }
      }
      if (matched) continue;
      // Plain LIKE is handled here; the second LIKE test below is reached only after a consumed
      // NOT, and it wraps the LIKE in a Unary NOT instead of setting negated.
      if (accept_kw("LIKE")) {
        l = binary("LIKE", std::move(l), concat());
        continue;
      }
      if (accept_kw("IS")) {
        auto e = make(Expr::Kind::IsNull, l->offset);
        e->negated = accept_kw("NOT");
        expect_kw("NULL");
        e->args.push_back(std::move(l));
        l = std::move(e);
        continue;
      }
      bool negated = false;
      // NOT is consumed here only when IN, BETWEEN or LIKE follows it; any other NOT is left
      // unread and the comparison ends.
      if (is_kw("NOT") && (is_kw("IN", 1) || is_kw("BETWEEN", 1) || is_kw("LIKE", 1))) {
        advance();
        negated = true;
      }
      if (accept_kw("LIKE")) {
        auto like = binary("LIKE", std::move(l), concat());
        auto e = make(Expr::Kind::Unary, like->offset);
        e->op = "NOT";
        e->args.push_back(std::move(like));
        l = std::move(e);
        continue;
      }
      if (accept_kw("IN")) {
        auto e = make(Expr::Kind::In, l->offset);
        e->negated = negated;
        e->args.push_back(std::move(l));
        expect_symbol("(");
        // IN takes either one subquery or a list; the tested operand stays args[0] and the list
        // items follow it.
        if (is_kw("SELECT")) e->select = select();
        else do {
            e->args.push_back(expr());
          } while (accept_symbol(","));
        expect_symbol(")");
        l = std::move(e);
        continue;
      }
      if (accept_kw("BETWEEN")) {
        auto e = make(Expr::Kind::Between, l->offset);
        e->negated = negated;
        e->args.push_back(std::move(l));
        // The bounds are parsed at the & level, below AND, so x BETWEEN 1 AND 5 AND y gives (x
        // BETWEEN 1 AND 5) AND y.
        e->args.push_back(concat());
        expect_kw("AND");
        e->args.push_back(concat());
        l = std::move(e);
        continue;
      }
      if (negated) error("expected IN, BETWEEN or LIKE after NOT");
      return l;
    }
  }
  ExprPtr concat() {
    ExprPtr l = additive();
    while (accept_symbol("&")) l = binary("&", std::move(l), additive());
    return l;
  }
  ExprPtr additive() {
    ExprPtr l = modulo();
    for (;;) {
      if (accept_symbol("+")) l = binary("+", std::move(l), modulo());
      else if (accept_symbol("-")) l = binary("-", std::move(l), modulo());
      else return l;
    }
  }
  ExprPtr modulo() {
    ExprPtr l = intdiv();
    while (accept_kw("MOD")) l = binary("MOD", std::move(l), intdiv());
    return l;
  }
  ExprPtr intdiv() {
    ExprPtr l = multiplicative();
    while (accept_symbol("\\")) l = binary("\\", std::move(l), multiplicative());
    return l;
  }
  ExprPtr multiplicative() {
    ExprPtr l = unary();
    for (;;) {
      if (accept_symbol("*")) l = binary("*", std::move(l), unary());
      else if (accept_symbol("/")) l = binary("/", std::move(l), unary());
      else return l;
    }
  }
  ExprPtr unary() {
    // A sign binds looser than ^, so -2 ^ 2 parses as -(2 ^ 2); signs may nest, as in - - x.
    if (is_symbol("-") || is_symbol("+")) {
      DepthGuard guard(*this);
      auto e = make(Expr::Kind::Unary, cur().offset);
      e->op = cur().text;
      advance();
      e->args.push_back(unary());
      return e;
    }
    return power();
  }
  ExprPtr power() {
    // ^ chains to the left and its operands are primaries, so 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 and a
    // signed exponent needs parentheses, as in 2 ^ (-1).
    ExprPtr l = primary();
    while (accept_symbol("^")) l = binary("^", std::move(l), primary());
    return l;
  }

  ExprPtr primary() {
    DepthGuard guard(*this);
    const Token& t = cur();
    size_t at = t.offset;
    switch (t.kind) {
      case TokenKind::Number: {
        auto e = make(Expr::Kind::Literal, at);
        e->value = number_literal(t.text);
        e->literal_ordinal = literal_ordinals_[pos_];
        advance();
        return e;
      }
      case TokenKind::String: {
        auto e = make(Expr::Kind::Literal, at);
        e->value = jet::Value::string(t.text);
        e->literal_ordinal = literal_ordinals_[pos_];
        advance();
        return e;
      }
      case TokenKind::Date: {
        // The raw text between the '#' marks is checked here, so an invalid date fails as a syntax
        // error at parse time.
        auto d = jet::parse_date_literal(t.text);
        if (!d) error(jet::quoted_for_message("#" + t.text + "#") + " is not a valid date");
        auto e = make(Expr::Kind::Literal, at);
        e->value = jet::Value::date(*d);
        e->literal_ordinal = literal_ordinals_[pos_];
        advance();
        return e;
      }
      case TokenKind::Parameter: {
        auto e = make(Expr::Kind::Param, at);
        e->name = t.text;
        // Each ? gets a new ordinal; a named parameter gets one on first sight and is matched
        // case-insensitively: ?, :x, ?, :X yields 0, 1, 2, 1 and a parameter_count of 3.
        if (t.text.empty()) {
          e->param_ordinal = next_param_++;
        } else {
          std::string key = upper_ascii(t.text);
          auto it = named_params_.find(key);
          if (it == named_params_.end()) it = named_params_.emplace(key, next_param_++).first;
          e->param_ordinal = it->second;
        }
        advance();
        return e;
      }
      case TokenKind::Symbol:
        if (t.text == "(") {
          advance();
          ExprPtr e;
          if (is_kw("SELECT")) {
            e = make(Expr::Kind::Subquery, at);
            e->select = select();
          } else {
            e = expr();
          }
          expect_symbol(")");
          return e;
        }
        // error() never returns, so a symbol other than '(' does not fall into the next case.
        error("expected an expression");
      case TokenKind::Identifier: {
        std::string up = upper_ascii(t.text);
        // TRUE, FALSE and NULL are words, not literal tokens, so their literal_ordinal stays -1.
        if (up == "TRUE" || up == "FALSE") {
          auto e = make(Expr::Kind::Literal, at);
          e->value = jet::Value::boolean(up == "TRUE");
          advance();
          return e;
        }
        if (up == "NULL") {
          auto e = make(Expr::Kind::Literal, at);
          e->value = jet::Value::null();
          advance();
          return e;
        }
        // EXISTS must be followed directly by '('; both tokens are skipped before select() expects
        // its SELECT.
        if (up == "EXISTS" && is_symbol_at(1, "(")) {
          advance();
          advance();
          auto e = make(Expr::Kind::Exists, at);
          e->select = select();
          expect_symbol(")");
          return e;
        }
        // LEFT and RIGHT are join words and, before '(', functions.
        if (is_symbol_at(1, "(") && (!is_reserved(t) || up == "LEFT" || up == "RIGHT")) return call();
        if (is_reserved(t)) error("expected an expression");
        return column();
      }
      case TokenKind::QuotedName: return column();
      case TokenKind::End: error("the statement ends where an expression was expected");
    }
    error("expected an expression");
  }

  ExprPtr call() {
    auto e = make(Expr::Kind::Call, cur().offset);
    e->op = upper_ascii(cur().text);
    advance();
    expect_symbol("(");
    if (!is_symbol(")")) {
      // A '*' argument, as in COUNT(*), becomes a Star node; DISTINCT before the arguments is
      // accepted and not recorded.
      if (is_symbol("*")) {
        e->args.push_back(make(Expr::Kind::Star, cur().offset));
        advance();
      } else {
        accept_kw("DISTINCT");
        do {
          e->args.push_back(expr());
        } while (accept_symbol(","));
      }
    }
    expect_symbol(")");
    return e;
  }

  ExprPtr column() {
    auto e = make(Expr::Kind::Column, cur().offset);
    std::string first = cur().text;
    advance();
    // '!' qualifies like '.', so Orders!Price reads as Orders.Price. Only one qualifier level is
    // read, and only when a name follows the separator.
    if ((is_symbol(".") || is_symbol("!")) &&
        (peek(1).kind == TokenKind::Identifier || peek(1).kind == TokenKind::QuotedName)) {
      advance();
      e->qualifier = first;
      e->name = cur().text;
      advance();
    } else {
      e->name = first;
    }
    return e;
  }

  // A view of the caller's text, read for messages while parsing, so the text must outlive the
  // Parser.
  std::string_view text_;
  std::vector<Token> toks_;
  std::vector<int> literal_ordinals_;  // by token: its literal ordinal, or -1
  size_t pos_ = 0;
  int depth_ = 0;
  int next_param_ = 0;
  int subqueries_ = 0;
  // Maps each upper-cased parameter name to its ordinal, so a name repeated in any case reuses one
  // placeholder.
  std::map<std::string, int> named_params_;
};

}  // namespace

jet::Value number_literal(const std::string& text) {
  // A literal with no '.', 'e' or 'E' and a value up to 2147483647 becomes a Long; any other
  // becomes a Double, so "2147483648" and "5.0" are both Double. A text that
  // parse_invariant_number rejects becomes HUGE_VAL, which is also a Double.
  bool integral = text.find_first_of(".eE") == std::string::npos;
  double d = jet::parse_invariant_number(text).value_or(HUGE_VAL);  // '.' whatever the C locale
  if (integral && d <= 2147483647.0) return jet::Value::long_(static_cast<int64_t>(d));
  return jet::Value::double_(d);
}

ast::Expr::~Expr() {
  // Children are moved into a work list and freed one at a time; each node's args are emptied
  // before it is destroyed, so its own destructor has nothing left to recurse into. The select
  // member is still freed by ordinary destruction.
  std::vector<ExprPtr> pending;
  auto take = [&pending](Expr& e) {
    for (ExprPtr& a : e.args)
      if (a) pending.push_back(std::move(a));
    e.args.clear();
  };
  take(*this);
  while (!pending.empty()) {
    ExprPtr e = std::move(pending.back());
    pending.pop_back();
    take(*e);
  }
}

// The Parser lives only for this call; the tree's nodes hold their own std::string copies of names
// and texts, so the returned tree does not depend on text.
std::unique_ptr<ast::Statement> parse(std::string_view text) {
  Parser p(text);
  return p.statement();
}

}  // namespace mantora::engine
