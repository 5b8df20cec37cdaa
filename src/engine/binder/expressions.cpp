// expressions.cpp — binding of expressions: name resolution, typing, Jet's
// implicit conversions, and the SQLite text that carries them out.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/binder/binder_impl.h"
#include "engine/error.h"
#include "engine/sqlite/function_table.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "jet/numbers.h"
#include "jet/text.h"

namespace mantora::engine {

using ast::Expr;
using jet::Type;
using jet::Value;

namespace {

// Boolean counts as a number here because Jet stores truth values as -1/0, so a Yes/No value can
// be widened, summed or compared with numbers like any other numeric type.
bool is_number_type(Type t) {
  return t == Type::Byte || t == Type::Integer || t == Type::Long || t == Type::Single || t == Type::Double ||
         t == Type::Currency || t == Type::Boolean;
}
// Boolean is whole-numbered as well. Currency, Single and Double are not, so they always need a
// conversion before storage into a Byte, Integer or Long column.
bool is_integral_type(Type t) { return t == Type::Byte || t == Type::Integer || t == Type::Long || t == Type::Boolean; }

// True when every value of the whole-number type `from` fits `to`.
bool integral_fits(Type from, Type to) {
  // Byte (0..255) fits every whole type. Boolean (-1/0) fits Integer and Long but not Byte, whose
  // range starts at 0. Any type that is not whole returns false, so convert_sql wraps it in a
  // checking conversion.
  switch (from) {
    case Type::Byte: return to == Type::Byte || to == Type::Integer || to == Type::Long;
    case Type::Boolean:
    case Type::Integer: return to == Type::Integer || to == Type::Long;
    case Type::Long: return to == Type::Long;
    default: return false;
  }
}

// The wider of two numeric types.
Type numeric_result(Type a, Type b) {
  // Two whole types always widen to Long (Byte + Integer gives Long), two Currency stay Currency,
  // and every other mix gives Double (Single + Single, Currency + Long).
  if (is_integral_type(a) && is_integral_type(b)) return Type::Long;
  if (a == Type::Currency && b == Type::Currency) return Type::Currency;
  return Type::Double;
}

// Common type of two branches (IIF, UNION): equal types stay, unknown
// yields to known, numbers widen, anything else is unknown.
Type unify(Type a, Type b) {
  // For example IIF(c, 1, Null) is Long, Byte with Integer widens to Long, and text with Long
  // gives Empty, meaning unknown.
  if (a == b) return a;
  if (a == Type::Empty || a == Type::Null) return b;
  if (b == Type::Empty || b == Type::Null) return a;
  if (is_number_type(a) && is_number_type(b)) return numeric_result(a, b);
  return Type::Empty;
}

// Text is quoted so that an empty or spaced value stays visible in the message; other values show
// in Jet's text form.
std::string describe(const Value& v) {
  if (v.type() == Type::String) return jet::quoted_for_message(v.as_string());
  return jet::to_text(v);
}

// The context, when given, is appended in parentheses, e.g. "... is not a date (column 'X')".
[[noreturn]] void mismatch(const Value& v, const char* what, const std::string& context) {
  throw EngineError(errc::kMismatch, "Data type mismatch: " + describe(v) + " is not " + what +
                                         (context.empty() ? "" : " (" + context + ")"));
}

// A value for which is_nothing holds, or any value when the target is unknown (Empty), passes
// through, except that Empty becomes Null. Otherwise the value is converted by target type, and an
// empty text gives Null for dates and numbers instead of an error.
Value convert_value(const Value& v, Type target, const std::string& context, bool round_integral) {
  if (v.is_nothing() || target == Type::Empty) return v.is_empty() ? Value::null() : v;
  switch (target) {
    case Type::String:
      if (v.type() == Type::String) return v;
      return Value::string(jet::to_text(v));
    // Text is parsed by Jet's date rules, and a failure throws kMismatch. Binary is refused. Any
    // other value is taken as its number, which is the date's serial form.
    case Type::Date: {
      if (v.type() == Type::Date) return v;
      if (v.type() == Type::String) {
        if (v.as_string().empty()) return Value::null();
        auto d = jet::parse_date(v.as_string());
        if (!d) mismatch(v, "a date", context);
        return Value::date(*d);
      }
      if (v.type() == Type::Binary) mismatch(v, "a date", context);
      return Value::date(v.number());
    }
    // jet::to_bool throws ConversionError for a value with no truth reading, and that is reported
    // as a mismatch naming the context.
    case Type::Boolean: try { return Value::boolean(jet::to_bool(v));
      } catch (const jet::ConversionError&) {
        mismatch(v, "a yes/no value", context);
      }
    // A non-binary value is stored as the bytes of its Jet text form.
    case Type::Binary: return v.type() == Type::Binary ? v : Value::binary(jet::to_text(v));
    // Every numeric target (Byte, Integer, Long, Single, Double, Currency) lands here. Text is
    // parsed as a Jet number and binary is refused.
    default: {
      double d;
      if (v.type() == Type::String) {
        if (v.as_string().empty()) return Value::null();
        auto n = jet::parse_number(v.as_string());
        if (!n) mismatch(v, "a number", context);
        d = *n;
      } else if (v.type() == Type::Binary) {
        mismatch(v, "a number", context);
      } else {
        d = v.number();
      }
      // Only storage rounds, half to even, and then checks the range. For example, 2.5 into
      // Integer gives 2, 40000 into Integer overflows, and 255.5 into Byte rounds to 256 and
      // overflows.
      if (round_integral && is_integral_type(target)) {
        d = jet::round_half_even(d, 0);
        double lo = target == Type::Byte ? 0 : target == Type::Integer ? -32768 : -2147483648.0;
        double hi = target == Type::Byte ? 255 : target == Type::Integer ? 32767 : 2147483647.0;
        if (d < lo || d > hi)
          throw EngineError(errc::kOverflow, "Overflow: " + describe(v) + " does not fit " +
                                                 (context.empty() ? std::string("the column") : context));
        return Value::long_(static_cast<int64_t>(d));
      }
      // Without rounding, a whole value for a whole target becomes Long ("3" gives 3), while 3.5
      // stays Double. The 9e15 bound keeps the cast within the doubles that hold integers exactly.
      if (is_integral_type(target) && d == std::floor(d) && std::fabs(d) < 9e15)
        return Value::long_(static_cast<int64_t>(d));
      if (target == Type::Single) return Value::single(d);
      return Value::double_(d);
    }
  }
}

}  // namespace

// ---- rendering helpers ---------------------------------------------------

std::string literal_sql(const Value& v) {
  // Empty and Null are both written as SQL NULL.
  switch (v.type()) {
    case Type::Empty:
    case Type::Null: return "NULL";
    case Type::String: return quote_text(v.as_string());
    // Each byte becomes two upper-case hex digits inside X'...', SQLite's blob literal, e.g. bytes
    // 0x0A 0xFF give X'0AFF'.
    case Type::Binary: {
      static const char* hex = "0123456789ABCDEF";
      std::string s = "X'";
      for (unsigned char c : v.as_string()) {
        s += hex[c >> 4];
        s += hex[c & 15];
      }
      return s + "'";
    }
    // Whole types are written as integers, so True appears as -1.
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return std::to_string(v.as_int());
    // Single, Double, Currency and Date land here and are written as their number. A whole value
    // is written with one decimal (3 gives "3.0") so SQLite reads it as a real, not an integer.
    // Other values get 17 significant digits so the double reads back unchanged.
    default: {
      double d = v.number();
      if (d == std::floor(d) && std::fabs(d) < 9e15) {
        char buf[40];
        *std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::fixed, 1).ptr = '\0';
        return buf;
      }
      char buf[40];
      *std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::general, 17).ptr = '\0';  // '.' in any C locale
      return buf;
    }
  }
}

// A condition yields SQLite's 1/0, and negating it gives Jet's -1/0, e.g. (a = b) when true gives
// -(1) = -1.
std::string value_sql(const Typed& t) { return t.condition ? "(-(" + t.sql + "))" : t.sql; }
// A value used as a condition is handed to SQLite as it is, so any nonzero value such as -1 counts
// as true.
std::string condition_sql(const Typed& t) { return t.sql; }
// A column declared COLLATE JET already groups and sorts that way; naming
// the collation again would make SQLite compute the key apart (slower).
std::string sort_key_sql(const Typed& t) {
  // A text expression over a column not declared COLLATE JET, such as a computed text, gets
  // COLLATE JET. Every non-text key is written as a value, so truth values sort as -1/0.
  return t.type == Type::String && !t.jet_collation ? t.sql + " COLLATE JET" : value_sql(t);
}

// This goes through the same conversion as storage (rounding whole numbers, range checks), then
// checks the length in characters, not bytes. For example, 'abcdef' into a column of size 5 throws
// kTooLong.
std::string literal_for_type(const Value& v, const ColumnType& type, const std::string& context) {
  if (type.type == Type::Boolean && v.is_nothing()) return "0";  // a Yes/No column never holds Null
  Value c = convert_value(v, type.type, context, true);
  if (type.is_text() && type.size > 0 && c.type() == Type::String &&
      jet::char_length(c.as_string()) > static_cast<size_t>(type.size))
    throw EngineError(errc::kTooLong, "The value " + describe(v) + " is too long for " +
                                          (context.empty() ? "the column" : context) + " (" +
                                          std::to_string(type.size) + " characters at most)");
  return literal_sql(c);
}

// This applies at bind time the same checks that literal_for_type applies at translation time. A
// slot whose expected type is Empty passes the value through, with Empty becoming Null.
Value convert_for_slot(const Value& v, const ParamSlot& slot) {
  Value c = convert_value(v, slot.expected, slot.context, slot.round_to_integer);
  if (slot.max_length > 0 && c.type() == Type::String &&
      jet::char_length(c.as_string()) > static_cast<size_t>(slot.max_length))
    throw EngineError(errc::kTooLong, "The value " + describe(v) + " is too long for " + slot.context + " (" +
                                          std::to_string(slot.max_length) + " characters at most)");
  return c;
}

// ---- literals ----------------------------------------------------------------

// A hidden literal is written as a marker (NUL, its hidden number, NUL: the
// statement text never holds NUL) until number_hidden_literals gives it its
// placeholder number.
Typed Binder::bind_literal(const Expr& e) {
  // A Null literal is typed Empty (unknown), so that unify and harmonize let the other side decide
  // the type.
  Typed t;
  t.is_literal = true;
  t.literal = e.value;
  t.type = e.value.type() == Type::Null ? Type::Empty : e.value.type();
  // A stored query's literals are its own text's, not the statement's.
  if (hide_literals_ && e.literal_ordinal >= 0 && stored_depth_ == 0) {
    t.literal_ordinal = e.literal_ordinal;
    // A literal whose value shapes the translation is written in plainly, and its ordinal is
    // recorded as consumed, so the cache key includes it.
    if (keep_literals_ > 0) {
      literal_value(t);  // written into the SQL: part of the key
      t.literal_ordinal = -1;
      t.sql = literal_sql(e.value);
      return t;
    }
    // hidden_slot indexes hidden_. Its ParamSlot starts empty, so the value is bound as given
    // unless store_as later gives it a column's conversion.
    t.hidden_slot = static_cast<int>(hidden_.size());
    hidden_.emplace_back(e.literal_ordinal, ParamSlot{});
    t.sql = std::string(1, '\0') + std::to_string(t.hidden_slot) + std::string(1, '\0');
    return t;
  }
  t.sql = literal_sql(e.value);
  return t;
}

// Only a hidden-capable literal (ordinal >= 0) is recorded. Callers use this whenever they write
// the literal's value into the SQL instead of its marker, so the cached translation is reused only
// for texts with that same value.
const Value& Binder::literal_value(const Typed& t) {
  if (t.literal_ordinal >= 0) consumed_.insert(t.literal_ordinal);
  return t.literal;
}

// Each marker is replaced by a placeholder numbered after all existing slots, in order of first
// appearance in the SQL. For example, with two statement parameters and markers for hidden 1 then
// hidden 0, they become ?3 and ?4, and literal_slots lists their ordinals in that order.
void Binder::number_hidden_literals(BoundStatement& b) {
  if (hidden_.empty()) return;
  std::map<int, int> number;  // hidden number -> slot index
  std::string out;
  out.reserve(b.sql.size());
  size_t i = 0;
  while (i < b.sql.size()) {
    size_t at = b.sql.find('\0', i);
    // No marker is left, so the rest of the text is copied unchanged after the loop.
    if (at == std::string::npos) break;
    size_t end = b.sql.find('\0', at + 1);
    int hidden = std::stoi(b.sql.substr(at + 1, end - at - 1));
    // A marker repeated in the SQL reuses the slot of its first occurrence. A hidden literal whose
    // marker was replaced by its value (negated or converted) never appears, and so gets no slot.
    auto [it, added] = number.emplace(hidden, static_cast<int>(slots_.size()));
    if (added) {
      slots_.push_back(hidden_[hidden].second);
      b.literal_slots.push_back(hidden_[hidden].first);
    }
    out.append(b.sql, i, at - i);
    // SQLite parameters are 1-based, so slot index k is written as ?(k+1).
    out += "?" + std::to_string(it->second + 1);
    i = end + 1;
  }
  out.append(b.sql, i, std::string::npos);
  b.sql = std::move(out);
}

// ---- conversions inside statements ----------------------------------------

void Binder::expect_slot(int slot, Type type, const std::string& context) {
  // Only the first request sets the type: a later comparison of the same placeholder with another
  // type is ignored, as is a request for an unknown type.
  if (slot < 0 || type == Type::Empty || type == Type::Null) return;
  ParamSlot& s = slots_[slot];
  if (s.expected != Type::Empty) return;
  s.expected = type;
  s.context = context;
}

// A text literal is converted now, and its value becomes part of the key: '12' is written as 12.0,
// and 'abc' throws kMismatch. A placeholder is converted to Double when bound, a text expression
// goes through jet_tonum, and anything else is written as a value (-1/0 for conditions).
std::string Binder::numeric_sql(const Typed& t) {
  if (t.is_literal && t.literal.type() == Type::String)
    return literal_sql(convert_value(literal_value(t), Type::Double, "", false));
  if (t.slot >= 0) {
    expect_slot(t.slot, Type::Double, "a number");
    return t.sql;
  }
  if (t.type == Type::String) return "jet_tonum(" + t.sql + ")";
  return value_sql(t);
}

// A placeholder is asked for text, and a date is formatted by jet_dtext. Numbers and other values
// are passed to the function as they are.
std::string Binder::text_sql(const Typed& t) {
  if (t.slot >= 0) {
    expect_slot(t.slot, Type::String, "a text");
    return t.sql;
  }
  if (t.type == Type::Date) return "jet_dtext(" + t.sql + ")";
  return value_sql(t);
}

// A hidden literal keeps its marker, and its slot takes the column's type, size and rounding.
// Rounding only affects whole-number targets in convert_value.
std::string Binder::store_as(const Typed& t, const ColumnType& target, const std::string& context) {
  if (t.hidden_slot >= 0) {
    // Converted and checked when bound, as literal_for_type would now.
    ParamSlot& s = hidden_[t.hidden_slot].second;
    s.expected = target.type;
    s.max_length = target.is_text() ? target.size : 0;
    s.round_to_integer = true;
    s.context = context;
    return t.sql;
  }
  // A visible literal is converted and checked now, so a bad value fails at translation, before
  // anything runs.
  if (t.is_literal) return literal_for_type(t.literal, target, context);
  // For a placeholder, only whole-number targets round. The Boolean IFNULL keeps a bound Null from
  // reaching a Yes/No column.
  if (t.slot >= 0) {
    ParamSlot& s = slots_[t.slot];
    s.expected = target.type;
    s.max_length = target.is_text() ? target.size : 0;
    s.round_to_integer = is_integral_type(target.type);
    s.context = context;
    return target.type == Type::Boolean ? "IFNULL(" + t.sql + ", 0)" : t.sql;  // Null stored as False
  }
  // A computed whole number (not a bare column, which holds values of its
  // own type) may be beyond the range of the column: it is checked as any
  // computed number is (error 6, the statement stops and changes nothing).
  Type from = t.type;
  bool whole_target = target.type == Type::Byte || target.type == Type::Integer || target.type == Type::Long;
  // Typing such an expression as Double makes convert_sql wrap it in jet_clng, jet_cint or
  // jet_cbyte. For example, [a] + [b] over two Integer columns is typed Long, yet into an Integer
  // column it gets jet_cint. A bare Byte column into an Integer column passes as it is.
  if (whole_target && t.column.empty() && is_integral_type(from)) from = Type::Double;
  return convert_sql(value_sql(t), from, t.size, target);
}

// Each branch returns the value unchanged when its source type already fits the target column, and
// otherwise wraps it in the Jet conversion function for that target.
std::string convert_sql(const std::string& v, Type from, int from_size, const ColumnType& target) {
  switch (target.type) {
    case Type::String: {
      // Text passes only when known to fit: the target is unlimited (size 0), or the source size
      // is known and no larger. For example, a size-50 column into a size-100 column passes, while
      // size 100 into 50, or an unknown size, becomes jet_totext(v, 50).
      bool fits = from == Type::String && (target.size == 0 || (from_size > 0 && from_size <= target.size));
      if (fits) return v;
      std::string text = from == Type::Date ? "jet_dtext(" + v + ")" : v;
      return "jet_totext(" + text + ", " + std::to_string(target.size) + ")";
    }
    // Numbers and dates pass because a date is held as its number. Anything else goes through
    // jet_todate.
    case Type::Date:
      if (from == Type::Date || is_number_type(from)) return v;
      return "jet_todate(" + v + ")";
    case Type::Boolean:  // Null becomes False
      if (from == Type::Boolean) return "IFNULL(" + v + ", 0)";
      return "IFNULL(jet_tobool(" + v + "), 0)";
    case Type::Binary: return v;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
      if (integral_fits(from, target.type)) return v;
      if (target.type == Type::Long) return "jet_clng(" + v + ")";
      if (target.type == Type::Integer) return "jet_cint(" + v + ")";
      return "jet_cbyte(" + v + ")";
    // Whole numbers and Single pass. Double, Currency, dates and text go through jet_csng.
    case Type::Single:
      if (from == Type::Single || is_integral_type(from)) return v;
      return "jet_csng(" + v + ")";
    // Double and Currency targets: any number or date passes, and other values go through
    // jet_tonum.
    default:
      if (is_number_type(from) || from == Type::Date) return v;
      return "jet_tonum(" + v + ")";
  }
}

// When both sides are placeholders, neither gets a type. The context names the column compared
// with, so a later conversion error says what the value was for.
void Binder::harmonize(Typed& l, Typed& r) {
  // A placeholder takes the type of what it is compared with.
  if (l.slot >= 0 && r.slot < 0)
    expect_slot(l.slot, r.type, r.column.empty() ? "a comparison" : "column '" + r.column + "'");
  if (r.slot >= 0 && l.slot < 0)
    expect_slot(r.slot, l.type, l.column.empty() ? "a comparison" : "column '" + l.column + "'");
  // Each side is converted against the other. Because r is converted after l may have changed, a
  // text literal '5' against a Long column becomes 5.0 first, and the column then needs nothing.
  auto convert_side = [&](Typed& side, const Typed& other) {
    // A text literal is parsed now and written as its date number, throwing kMismatch if it is not
    // a date. A text expression goes through jet_todate. A placeholder is left to its slot.
    if (other.type == Type::Date && side.type == Type::String) {
      if (side.is_literal) {
        side.sql = literal_sql(convert_value(literal_value(side), Type::Date, "a date comparison", false));
      } else if (side.slot < 0) {
        side.sql = "jet_todate(" + side.sql + ")";
      }
      side.type = Type::Date;
    } else if (is_number_type(other.type) && side.type == Type::String && side.is_literal) {
      side.sql = literal_sql(convert_value(literal_value(side), Type::Double, "a numeric comparison", false));
      side.type = Type::Double;
    } else if (is_number_type(other.type) && !other.is_literal && side.type == Type::String && side.slot < 0) {
      // Text that reads as a number (the shop's format) compares as that number.
      const std::string x = side.sql;
      side.sql = "(CASE WHEN jet_isnumeric(" + x + ") THEN jet_tonum(" + x + ") ELSE " + x + " END)";
    } else if (other.type == Type::String && side.is_literal &&
               (is_number_type(side.type) || side.type == Type::Date)) {
      side.sql = quote_text(jet::to_text(literal_value(side)));
      side.type = Type::String;
    }
  };
  convert_side(l, r);
  convert_side(r, l);
}

// ---- names -----------------------------------------------------------------

Typed Binder::column_value(const ScopeTable& t, const ScopeColumn& c) {
  // An untyped column gives Empty, an unknown type. The column name and table reference are kept
  // for messages, harmonize's context and the CSTR index lookup.
  Typed out;
  out.sql = t.sql_alias + "." + quote_name(c.name);
  out.type = c.typed ? c.type.type : Type::Empty;
  out.size = c.type.size;
  out.counter = c.type.counter;
  out.jet_collation = c.jet_collation;
  out.column = c.name;
  out.qualifier = t.ref_name;
  return out;
}

// Every table allowed by the qualifier is searched, and a second match anywhere throws
// kAmbiguousColumn. When nothing matches, the error says whether the qualifier itself is missing
// from FROM or only the column.
std::pair<int, int> Binder::resolve_local(const Expr& e, const Scope& scope) {
  int found_table = -1, found_column = -1;
  for (size_t ti = 0; ti < scope.tables.size(); ++ti) {
    const ScopeTable& t = scope.tables[ti];
    if (!e.qualifier.empty() && name_key(t.ref_name) != name_key(e.qualifier)) continue;
    for (size_t ci = 0; ci < t.columns.size(); ++ci) {
      if (name_key(t.columns[ci].name) != name_key(e.name)) continue;
      if (found_table >= 0)
        throw EngineError(errc::kAmbiguousColumn,
                          "The column '" + e.name + "' could refer to more than one table in the FROM clause");
      found_table = static_cast<int>(ti);
      found_column = static_cast<int>(ci);
    }
  }
  if (found_table < 0) {
    bool table_known = e.qualifier.empty();
    for (const ScopeTable& t : scope.tables) table_known = table_known || name_key(t.ref_name) == name_key(e.qualifier);
    if (!table_known)
      throw EngineError(errc::kUnknownColumn, "'" + e.qualifier + "." + e.name + "' names the table '" + e.qualifier +
                                                  "', which is not in the FROM clause");
    throw EngineError(errc::kUnknownColumn,
                      "The column '" + (e.qualifier.empty() ? "" : e.qualifier + ".") + e.name + "' does not exist");
  }
  return {found_table, found_column};
}

// Scopes are searched from the innermost outward, so a subquery can use its enclosing query's
// columns. Within one scope, columns come first, then the parameters of a stored query, then the
// aliases of the select list.
Typed Binder::bind_column(const Expr& e, const Scope& scope) {
  for (const Scope* s = &scope; s; s = s->outer) {
    bool qualifier_here = e.qualifier.empty();
    bool column_here = false;
    for (const ScopeTable& t : s->tables) {
      if (!e.qualifier.empty() && name_key(t.ref_name) != name_key(e.qualifier)) continue;
      qualifier_here = true;
      for (const ScopeColumn& c : t.columns) column_here = column_here || name_key(c.name) == name_key(e.name);
    }
    if (column_here) {
      auto [ti, ci] = resolve_local(e, *s);
      return column_value(s->tables[ti], s->tables[ti].columns[ci]);
    }
    // A qualifier that names a table here but a column that table lacks stops the search with an
    // error, instead of looking in outer scopes.
    if (!e.qualifier.empty() && qualifier_here) resolve_local(e, *s);  // throws: no such column
    if (e.qualifier.empty()) {
      if (s->stored_parameters) {
        auto it = s->stored_parameters->find(name_key(e.name));
        if (it != s->stored_parameters->end()) {
          Typed p;
          p.slot = it->second;
          p.sql = "?" + std::to_string(it->second + 1);
          p.type = Type::String;
          return p;
        }
      }
      // An alias refers to the output's value: the output's typing is kept, and condition is
      // cleared so value_sql writes the alias as it is.
      if (s->outputs) {
        for (const SelectOutput& o : *s->outputs) {
          if (name_key(o.name) != name_key(e.name)) continue;
          Typed a = o.value;
          a.sql = quote_name(o.name);
          a.condition = false;
          return a;
        }
      }
    }
  }
  // Reached when no scope matched, so the error names either the unknown table or the unknown
  // column.
  if (!e.qualifier.empty())
    throw EngineError(errc::kUnknownColumn, "'" + e.qualifier + "." + e.name + "' names the table '" + e.qualifier +
                                                "', which is not in the FROM clause");
  throw EngineError(errc::kUnknownColumn, "The column '" + e.name + "' does not exist in the tables of the statement");
}

// param_ordinal is zero-based. The type stays unknown until a comparison, a function or storage
// asks for one through its slot.
Typed Binder::bind_param(const Expr& e) {
  Typed p;
  p.slot = e.param_ordinal;
  p.sql = "?" + std::to_string(e.param_ordinal + 1);
  return p;
}

// ---- operators -------------------------------------------------------------

Typed Binder::bind_unary(const Expr& e, const Scope& scope) {
  // NOT wraps the operand's SQL as a condition.
  Typed a = bind_expr(*e.args[0], scope);
  Typed out;
  out.aggregate = a.aggregate;
  if (e.op == "NOT") {
    out.sql = "(NOT " + a.sql + ")";
    out.type = Type::Boolean;
    out.condition = true;
  } else if (e.op == "-") {
    // The minus of a numeric literal is folded into a new literal: 5 gives Long -5, and any other
    // numeric type becomes Double (-2.5). Its value is now in the SQL, so it is recorded as
    // consumed and is no longer hidden.
    if (a.is_literal && a.literal.is_numeric_type()) {
      literal_value(a);
      out = a;
      out.literal_ordinal = -1;
      out.hidden_slot = -1;
      out.literal =
          a.literal.type() == Type::Long ? Value::long_(-a.literal.as_int()) : Value::double_(-a.literal.number());
      out.sql = literal_sql(out.literal);
      return out;
    }
    out.sql = "(-" + numeric_sql(a) + ")";
    // Text and unknown operands give Double. Boolean gives Long, since -(-1) = 1 is no longer a
    // truth value. Every other type keeps its type.
    out.type = a.type == Type::String || a.type == Type::Empty ? Type::Double
               : a.type == Type::Boolean                       ? Type::Long
                                                               : a.type;
  } else {
    // Any other unary operator, such as a unary plus, leaves the operand unchanged.
    out = a;
  }
  return out;
}

namespace {

// The column of `cstr` when `cstr = other` can also be looked up by that column's index: `cstr` is CSTR of a bare
// whole-number column and `other` a text that is the same value wherever it is written (a bare column, a
// placeholder or a literal; an expression could differ between two evaluations).
const std::string* whole_number_lookup(const Typed& cstr, const Typed& other) {
  // An aggregate on either side is excluded, since the term is tested before grouping has
  // happened.
  if (cstr.whole_number_column.empty() || cstr.aggregate || other.aggregate) return nullptr;
  bool stable = !other.column.empty() || other.slot >= 0 || other.hidden_slot >= 0 || other.is_literal;
  bool text = other.type == Type::String || other.slot >= 0;
  return stable && text ? &cstr.whole_number_column : nullptr;
}

}  // namespace

// Harmonizing comes first, so the collation test sees the converted types. For example, a text
// column against a placeholder gets COLLATE JET, while a text column against a Long column
// (wrapped in CASE) does not.
Typed Binder::bind_comparison(const std::string& op, Typed l, Typed r) {
  harmonize(l, r);
  Typed out;
  bool text = l.type == Type::String || r.type == Type::String;
  bool both_known_text = (l.type == Type::String || l.slot >= 0) && (r.type == Type::String || r.slot >= 0);
  out.sql = "(" + value_sql(l) + (text && both_known_text ? " COLLATE JET" : "") + " " + op + " " + value_sql(r) + ")";
  // CSTR(n) = t, n a whole-number column: CSTR writes a whole number as its plain digits, which the JET collation
  // matches only byte for byte, so the rows are those whose n is the number t spells (jet_whole_key). That term
  // comes first, so an index on n finds them instead of a scan converting every n; the comparison itself stays
  // and still decides.
  if (op == "=") {
    const Typed* other = &r;
    const std::string* column = whole_number_lookup(l, r);
    if (!column) {
      other = &l;
      column = whole_number_lookup(r, l);
    }
    // For example, CSTR of a whole-number column n compared with ?1 becomes (n = jet_whole_key(?1)
    // AND <comparison>).
    if (column) out.sql = "(" + *column + " = jet_whole_key(" + value_sql(*other) + ") AND " + out.sql + ")";
  }
  out.type = Type::Boolean;
  out.condition = true;
  out.aggregate = l.aggregate || r.aggregate;
  return out;
}

// & always makes text: dates are formatted, and placeholders are asked for text.
Typed Binder::bind_arithmetic(const std::string& op, Typed l, Typed r) {
  Typed out;
  out.aggregate = l.aggregate || r.aggregate;
  if (op == "&") {
    out.sql = "jet_cat(" + text_sql(l) + ", " + text_sql(r) + ")";
    out.type = Type::String;
    return out;
  }
  // A Null literal counts as text here, so 'a' + Null concatenates with ||, and SQLite yields
  // NULL, as Jet's + does.
  auto texty = [](const Typed& t) { return t.type == Type::String || (t.is_literal && t.literal.is_null()); };
  if (op == "+" && texty(l) && texty(r) && (l.type == Type::String || r.type == Type::String)) {
    out.sql = "(" + l.sql + " || " + r.sql + ")";
    out.type = Type::String;
    return out;
  }
  // Other operators are numeric. Text and unknown operands are typed as Double.
  std::string ls = numeric_sql(l), rs = numeric_sql(r);
  Type lt = l.type == Type::String || l.type == Type::Empty ? Type::Double : l.type;
  Type rt = r.type == Type::String || r.type == Type::Empty ? Type::Double : r.type;
  if (op == "/") {
    out.sql = "jet_div(" + ls + ", " + rs + ")";
    out.type = Type::Double;
  } else if (op == "\\") {
    out.sql = "jet_idiv(" + ls + ", " + rs + ")";
    out.type = Type::Long;
  } else if (op == "MOD") {
    out.sql = "jet_mod(" + ls + ", " + rs + ")";
    out.type = Type::Long;
  } else if (op == "^") {
    out.sql = "jet_pow(" + ls + ", " + rs + ")";
    out.type = Type::Double;
  } else {
    out.sql = "(" + ls + " " + op + " " + rs + ")";
    // Date plus or minus a number stays a Date, and date minus date gives the Double count of days
    // between them. Multiplication is always numeric.
    if (op != "*" && (lt == Type::Date || rt == Type::Date)) {
      out.type = (op == "-" && lt == Type::Date && rt == Type::Date) ? Type::Double : Type::Date;
    } else {
      // Dates count as Double here. For example, Integer * Integer gives Long, and Currency +
      // Currency gives Currency.
      out.type = numeric_result(lt == Type::Date ? Type::Double : lt, rt == Type::Date ? Type::Double : rt);
    }
  }
  return out;
}

// Both sides are bound before the operator is chosen, left first, so literal hidden numbers follow
// the text's order.
Typed Binder::bind_binary(const Expr& e, const Scope& scope) {
  Typed l = bind_expr(*e.args[0], scope);
  Typed r = bind_expr(*e.args[1], scope);
  const std::string& op = e.op;
  if (op == "AND" || op == "OR") {
    Typed out;
    out.sql = "(" + condition_sql(l) + " " + op + " " + condition_sql(r) + ")";
    out.type = Type::Boolean;
    out.condition = true;
    out.aggregate = l.aggregate || r.aggregate;
    return out;
  }
  if (op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=") return bind_comparison(op, l, r);
  if (op == "LIKE") {
    Typed out;
    out.sql = "jet_like(" + text_sql(l) + ", " + text_sql(r) + ")";
    out.type = Type::Boolean;
    out.aggregate = l.aggregate || r.aggregate;
    return out;
  }
  return bind_arithmetic(op, l, r);
}

// Each list item is harmonized against its own copy of the left side, so one item's conversion
// cannot affect the next. The left side is written as bound. For example, a text column IN (1, 2)
// is written with '1', '2' under COLLATE JET.
Typed Binder::bind_in(const Expr& e, const Scope& scope) {
  Typed l = bind_expr(*e.args[0], scope);
  Typed out;
  out.type = Type::Boolean;
  out.condition = true;
  std::string list;
  if (e.select) {
    // A subquery for IN may return many rows, so it is bound as not scalar and is not wrapped in
    // jet_single.
    Typed sub = bind_subquery(*e.select, scope, false);
    list = sub.sql;
  } else {
    list = "(";
    for (size_t i = 1; i < e.args.size(); ++i) {
      Typed item = bind_expr(*e.args[i], scope);
      Typed left = l;
      harmonize(left, item);
      list += (i > 1 ? ", " : "") + value_sql(item);
    }
    list += ")";
  }
  out.sql = "(" + value_sql(l) + (l.type == Type::String ? " COLLATE JET" : "") + (e.negated ? " NOT IN " : " IN ") +
            list + ")";
  out.aggregate = l.aggregate;
  return out;
}

// Each bound is harmonized against its own copy of the left side, and the left side is written as
// converted for the lower bound.
Typed Binder::bind_between(const Expr& e, const Scope& scope) {
  Typed l = bind_expr(*e.args[0], scope);
  Typed lo = bind_expr(*e.args[1], scope);
  Typed hi = bind_expr(*e.args[2], scope);
  Typed l1 = l, l2 = l;
  harmonize(l1, lo);
  harmonize(l2, hi);
  Typed out;
  out.type = Type::Boolean;
  out.condition = true;
  out.aggregate = l.aggregate;
  out.sql = "(" + value_sql(l1) + (l.type == Type::String ? " COLLATE JET" : "") +
            (e.negated ? " NOT BETWEEN " : " BETWEEN ") + value_sql(lo) + " AND " + value_sql(hi) + ")";
  return out;
}

// The inner scope links to the outer one, so the subquery's column names fall back to the
// enclosing query's. The result takes the type and size of its first output.
Typed Binder::bind_subquery(const ast::Select& s, const Scope& scope, bool scalar) {
  Scope inner;
  inner.outer = &scope;
  BoundSelect sub = bind_select(s, inner);
  Typed out;
  out.sql = "(" + sub.render() + ")";
  if (!sub.items.empty()) {
    out.type = sub.items[0].value.type;
    out.size = sub.items[0].value.size;
  }
  // A scalar subquery that may return several rows reads them through
  // jet_single, which fails at a second row (3354). One aggregate row
  // without GROUP BY, or TOP 1, needs no check.
  bool one_row = (sub.grouped && sub.group.empty() && !sub.union_next) || sub.limit == "1";
  // The check wraps the subquery as SELECT jet_single("name") FROM (subquery). An empty output
  // list is left unwrapped.
  if (scalar && !one_row && !sub.items.empty())
    out.sql = "(SELECT jet_single(" + quote_name(sub.items[0].name) + ") FROM " + out.sql + ")";
  return out;
}

// ---- function calls --------------------------------------------------------

namespace {

// A FirstArg result follows the first argument's type, with text counted as Double. A call with no
// arguments reads an empty Typed, whose type is unknown.
Type result_type(ResultKind r, const Typed& first) {
  switch (r) {
    case ResultKind::Text: return Type::String;
    case ResultKind::Long: return Type::Long;
    case ResultKind::Integer: return Type::Integer;
    case ResultKind::Byte: return Type::Byte;
    case ResultKind::Double: return Type::Double;
    case ResultKind::Single: return Type::Single;
    case ResultKind::Currency: return Type::Currency;
    case ResultKind::Boolean: return Type::Boolean;
    case ResultKind::Date: return Type::Date;
    case ResultKind::FirstArg: return first.type == Type::String ? Type::Double : first.type;
  }
  return Type::Empty;
}

// Names are compared in upper case. STDEV, STDEVP, VAR and VARP are recognized here but are
// refused by bind_aggregate.
bool is_aggregate(const std::string& name) {
  return name == "SUM" || name == "AVG" || name == "COUNT" || name == "MIN" || name == "MAX" || name == "FIRST" ||
         name == "LAST" || name == "STDEV" || name == "STDEVP" || name == "VAR" || name == "VARP";
}

}  // namespace

// Aggregates are marked so that comparisons and other callers can tell them from row values.
Typed Binder::bind_aggregate(const Expr& e, const Scope& scope) {
  const std::string& name = e.op;
  Typed out;
  out.aggregate = true;
  if (e.args.size() != 1) throw EngineError(errc::kSyntax, "The function " + name + " takes one argument");
  if (e.args[0]->kind == Expr::Kind::Star) {
    if (name != "COUNT") throw EngineError(errc::kSyntax, "Only COUNT accepts * as its argument");
    out.sql = "count(*)";
    out.type = Type::Long;
    return out;
  }
  Typed a = bind_expr(*e.args[0], scope);
  if (name == "COUNT") {
    out.sql = "count(" + value_sql(a) + ")";
    out.type = Type::Long;
  } else if (name == "SUM") {
    out.sql = "sum(" + value_sql(a) + ")";
    // SUM keeps Currency and Date. Any other argument, including Long, gives Double.
    out.type = a.type == Type::Currency ? Type::Currency : a.type == Type::Date ? Type::Date : Type::Double;
  } else if (name == "AVG") {
    out.sql = "avg(" + value_sql(a) + ")";
    out.type = a.type == Type::Date ? Type::Date : Type::Double;
  } else if (name == "MIN" || name == "MAX") {
    std::string fn = name == "MIN" ? "min(" : "max(";
    // MIN and MAX compare text by the JET collation unless the column already declares it, and
    // they keep the argument's type and size.
    out.sql = fn + value_sql(a) + (a.type == Type::String && !a.jet_collation ? " COLLATE JET" : "") + ")";
    out.type = a.type;
    out.size = a.size;
  } else if (name == "FIRST" || name == "LAST") {
    out.sql = (name == "FIRST" ? "jet_first(" : "jet_last(") + value_sql(a) + ")";
    out.type = a.type;
    out.size = a.size;
  } else {
    throw EngineError(errc::kUnknownFunction, "The function " + name + " is not supported");
  }
  return out;
}

// IIF becomes a CASE whose type unifies the two branches. When the result is text, a non-text
// branch is formatted, so a date prints as Jet text and a placeholder is asked for text.
Typed Binder::bind_call(const Expr& e, const Scope& scope) {
  const std::string& name = e.op;
  if (is_aggregate(name)) return bind_aggregate(e, scope);
  if (name == "IIF") {
    if (e.args.size() != 3) throw EngineError(errc::kSyntax, "IIF takes three arguments");
    Typed c = bind_expr(*e.args[0], scope);
    Typed a = bind_expr(*e.args[1], scope);
    Typed b = bind_expr(*e.args[2], scope);
    Typed out;
    out.type = unify(a.type, b.type);
    out.aggregate = c.aggregate || a.aggregate || b.aggregate;
    std::string as = value_sql(a), bs = value_sql(b);
    if (out.type == Type::String) {
      if (a.type != Type::String) as = text_sql(a);
      if (b.type != Type::String) bs = text_sql(b);
    }
    out.sql = "(CASE WHEN " + condition_sql(c) + " THEN " + as + " ELSE " + bs + " END)";
    return out;
  }
  // Other functions come from the registered table, which is checked for argument count. A *
  // argument is refused.
  const JetFunction* f = find_jet_function(name);
  if (!f) throw EngineError(errc::kUnknownFunction, "Undefined function '" + name + "' in expression");
  int n = static_cast<int>(e.args.size());
  if (n < f->min_args || n > f->max_args)
    throw EngineError(errc::kSyntax, "Wrong number of arguments used with function '" + name + "'");
  std::vector<Typed> args;
  for (const auto& a : e.args) {
    if (a->kind == Expr::Kind::Star) throw EngineError(errc::kSyntax, "Only COUNT accepts * as its argument");
    args.push_back(bind_expr(*a, scope));
  }
  Typed out;
  out.type = result_type(f->result, args.empty() ? Typed{} : args[0]);
  CallArgs call;
  for (size_t i = 0; i < args.size(); ++i) {
    const Typed& a = args[i];
    out.aggregate = out.aggregate || a.aggregate;
    ArgKind kind = i == 0 ? f->first_arg : f->other_args;
    std::string s;
    // Each argument's SQL follows the kind the function expects. A text parameter formats a date,
    // a number parameter converts text or asks a placeholder for a number, and a date parameter
    // asks a placeholder for a date.
    if (kind == ArgKind::Text && a.type == Type::Date) {
      s = text_sql(a);
    } else if (kind == ArgKind::Number) {
      s = numeric_sql(a);
    } else if (kind == ArgKind::Date && a.slot >= 0) {
      expect_slot(a.slot, Type::Date, "a date");
      s = a.sql;
    } else {
      s = value_sql(a);
    }
    call.sql.push_back(std::move(s));
    call.types.push_back(a.type);
  }
  // The function's optional bind hook sees every argument's SQL and type and may rewrite them
  // before the call is written.
  if (f->bind) f->bind(call);
  std::string sql = std::string(f->sql_name) + "(";
  for (size_t i = 0; i < call.sql.size(); ++i) sql += (i ? ", " : "") + call.sql[i];
  out.sql = sql + ")";
  const Typed& a = args.empty() ? out : args[0];
  // Only CSTR of a bare Byte, Integer or Long column records that column's SQL, which
  // bind_comparison can then look up by its index.
  bool whole = a.type == Type::Byte || a.type == Type::Integer || a.type == Type::Long;
  if (name == "CSTR" && whole && !a.column.empty()) out.whole_number_column = a.sql;
  return out;
}

// ---- dispatch ----------------------------------------------------------------

Binder::DepthGuard::DepthGuard(Binder& b) : binder_(b) {
  // The counter is undone before throwing because a destructor does not run when its constructor
  // throws.
  if (++binder_.depth_ > kMaxBindDepth) {
    --binder_.depth_;
    throw EngineError(errc::kTooComplex, "Query is too complex: an expression has more than " +
                                             std::to_string(kMaxBindDepth) +
                                             " levels of operators, function calls, joins or subqueries");
  }
}

// Each call holds one level of depth until its subtree is bound, so the depth measures the longest
// chain of nested expressions.
Typed Binder::bind_expr(const Expr& e, const Scope& scope) {
  DepthGuard guard(*this);
  switch (e.kind) {
    case Expr::Kind::Literal: return bind_literal(e);
    case Expr::Kind::Column: return bind_column(e, scope);
    case Expr::Kind::Param: return bind_param(e);
    case Expr::Kind::Unary: return bind_unary(e, scope);
    case Expr::Kind::Binary: return bind_binary(e, scope);
    case Expr::Kind::Call: return bind_call(e, scope);
    case Expr::Kind::In: return bind_in(e, scope);
    case Expr::Kind::Between: return bind_between(e, scope);
    case Expr::Kind::IsNull: {
      Typed a = bind_expr(*e.args[0], scope);
      Typed out;
      out.sql = "(" + value_sql(a) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
      out.type = Type::Boolean;
      out.condition = true;
      out.aggregate = a.aggregate;
      return out;
    }
    // A subquery used as a value is scalar, so more than one row becomes an error at run time.
    case Expr::Kind::Subquery: return bind_subquery(*e.select, scope, true);
    case Expr::Kind::Exists: {
      Scope inner;
      inner.outer = &scope;
      BoundSelect sub = bind_select(*e.select, inner);
      Typed out;
      // EXISTS only tests whether rows exist, so the subquery is rendered as it is, without
      // jet_single.
      out.sql = "(EXISTS (" + sub.render() + "))";
      out.type = Type::Boolean;
      out.condition = true;
      return out;
    }
    case Expr::Kind::Star: throw EngineError(errc::kSyntax, "'*' is allowed only in the select list and in COUNT(*)");
  }
  // Reached only for an expression kind that the switch above does not list.
  throw EngineError(errc::kSyntax, "Unknown expression");
}

}  // namespace mantora::engine
