// function_table.cpp — the one table of Jet functions (see function_table.h).
#include "engine/sqlite/function_table.h"

#include <map>

#include "engine/sqlite/functions_common.h"

namespace mantora::engine {
namespace {

using jetfn::guarded;
using namespace jetfn;

// FORMAT(x[, pattern]) is jet_format(x, pattern[, 1]): the pattern is ''
// when omitted, and 1 tells that x is a date (it reaches SQLite as a day
// count).
void format_call(CallArgs& call) {
  // When FORMAT is called with the value alone, an empty text pattern is appended, so jet_format
  // always receives at least two arguments. For example, FORMAT(x) becomes jet_format(x, '').
  if (call.sql.size() == 1) call.sql.push_back("''");
  // Only a first argument typed Date adds the flag. Because the pattern was pushed just before,
  // the flag always lands third. For example, FORMAT(d) with a Date d becomes jet_format(d, '',
  // 1), while FORMAT(d, 'yyyy') becomes jet_format(d, 'yyyy', 1).
  if (call.types[0] == jet::Type::Date) call.sql.push_back("1");
}

// Each entry gives the Access name, the SQL function name, the fewest and most arguments (REPLACE
// takes 3 to 6, FORMAT 1 or 2), then argument and result kinds and the guarded implementation.
// CDATE and CVDATE share jet_cdate, so one SQL name can serve two Access names. Entries with a
// null Access name are the internal jet_* helpers: they cannot be looked up by name, only reached
// through jet_functions().
const JetFunction kFunctions[] = {
    {"UCASE", "jet_ucase", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_ucase>},
    {"LCASE", "jet_lcase", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_lcase>},
    {"MID", "jet_mid", 2, 3, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_mid>},
    {"LEFT", "jet_left", 2, 2, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_left>},
    {"RIGHT", "jet_right", 2, 2, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_right>},
    {"TRIM", "jet_trim", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_trim>},
    {"LTRIM", "jet_ltrim", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_ltrim>},
    {"RTRIM", "jet_rtrim", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_rtrim>},
    {"LEN", "jet_len", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Long, guarded<fn_len>},
    {"SPACE", "jet_space", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::Text, guarded<fn_space>},
    {"INSTR", "jet_instr", 2, 4, ArgKind::Text, ArgKind::Text, ResultKind::Long, guarded<fn_instr>},
    // Replace also takes VB's start, count and compare.
    {"REPLACE", "jet_replace", 3, 6, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_replace>},
    {"STRCOMP", "jet_strcomp", 2, 3, ArgKind::Text, ArgKind::Text, ResultKind::Integer, guarded<fn_strcomp>},
    {"STRING", "jet_string", 2, 2, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_string>},
    {"CSTR", "jet_cstr", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Text, guarded<fn_cstr>},
    {"STR", "jet_str", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_str>},
    {"VAL", "jet_val", 1, 1, ArgKind::Text, ArgKind::Text, ResultKind::Double, guarded<fn_val>},
    {"CLNG", "jet_clng", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Long, guarded<fn_clng>},
    {"CINT", "jet_cint", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Integer, guarded<fn_cint>},
    {"CBYTE", "jet_cbyte", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Byte, guarded<fn_cbyte>},
    {"CDBL", "jet_cdbl", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Double, guarded<fn_cdbl>},
    {"CSNG", "jet_csng", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Single, guarded<fn_csng>},
    {"CCUR", "jet_ccur", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Currency, guarded<fn_ccur>},
    {"CBOOL", "jet_cbool", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Boolean, guarded<fn_cbool>},
    {"CDATE", "jet_cdate", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Date, guarded<fn_cdate>},
    {"CVDATE", "jet_cdate", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Date, guarded<fn_cdate>},
    {"DATEVALUE", "jet_datevalue", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Date, guarded<fn_datevalue>},
    {"TIMEVALUE", "jet_timevalue", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Date, guarded<fn_timevalue>},
    {"ISNUMERIC", "jet_isnumeric", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Boolean, guarded<fn_isnumeric>},
    {"ISDATE", "jet_isdate", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Boolean, guarded<fn_isdate>},
    {"ISNULL", "jet_isnull", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Boolean, guarded<fn_isnull>},
    {"NZ", "jet_nz", 1, 2, ArgKind::Any, ArgKind::Any, ResultKind::FirstArg, guarded<fn_nz>},
    // The pattern is optional; a date-typed value adds the flag 1 (see format_call).
    {"FORMAT", "jet_format", 1, 2, ArgKind::Any, ArgKind::Text, ResultKind::Text, guarded<fn_format>, true, format_call,
     1},
    {"ROUND", "jet_round", 1, 2, ArgKind::Number, ArgKind::Number, ResultKind::FirstArg, guarded<fn_round>},
    {"INT", "jet_int", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::FirstArg, guarded<fn_int>},
    {"FIX", "jet_fix", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::FirstArg, guarded<fn_fix>},
    {"ABS", "jet_abs", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::FirstArg, guarded<fn_abs>},
    {"SGN", "jet_sgn", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::Integer, guarded<fn_sgn>},
    {"SQR", "jet_sqr", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::Double, guarded<fn_sqr>},
    {"EXP", "jet_exp", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::Double, guarded<fn_exp>},
    {"LOG", "jet_log", 1, 1, ArgKind::Number, ArgKind::Number, ResultKind::Double, guarded<fn_log>},
    {"HOUR", "jet_hour", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_hour>},
    {"MINUTE", "jet_minute", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_minute>},
    {"SECOND", "jet_second", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_second>},
    {"DAY", "jet_day", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_day>},
    {"MONTH", "jet_month", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_month>},
    {"YEAR", "jet_year", 1, 1, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_year>},
    {"WEEKDAY", "jet_weekday", 1, 2, ArgKind::Date, ArgKind::Date, ResultKind::Integer, guarded<fn_weekday>},
    {"DATE", "jet_date", 0, 0, ArgKind::Any, ArgKind::Any, ResultKind::Date, guarded<fn_date>, false, nullptr, 0},
    {"TIME", "jet_time", 0, 0, ArgKind::Any, ArgKind::Any, ResultKind::Date, guarded<fn_time>, false, nullptr, 0},
    {"NOW", "jet_now", 0, 0, ArgKind::Any, ArgKind::Any, ResultKind::Date, guarded<fn_now>, false, nullptr, 0},
    // The interval comes first, as text.
    {"DATEADD", "jet_dateadd", 3, 3, ArgKind::Any, ArgKind::Date, ResultKind::Date, guarded<fn_dateadd>},
    {"DATEDIFF", "jet_datediff", 3, 5, ArgKind::Any, ArgKind::Date, ResultKind::Long, guarded<fn_datediff>},
    {"DATEPART", "jet_datepart", 2, 4, ArgKind::Any, ArgKind::Date, ResultKind::Integer, guarded<fn_datepart>},
    {"DATESERIAL", "jet_dateserial", 3, 3, ArgKind::Number, ArgKind::Number, ResultKind::Date, guarded<fn_dateserial>},
    {"TIMESERIAL", "jet_timeserial", 3, 3, ArgKind::Number, ArgKind::Number, ResultKind::Date, guarded<fn_timeserial>},
    // Operators and conversions the translator writes (see functions.h).
    {nullptr, "jet_cat", 2, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_cat>},
    {nullptr, "jet_dtext", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_dtext>},
    {nullptr, "jet_div", 2, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_div>},
    {nullptr, "jet_idiv", 2, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_idiv>},
    {nullptr, "jet_mod", 2, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_mod>},
    {nullptr, "jet_pow", 2, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_pow>},
    {nullptr, "jet_like", 2, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_like>},
    {nullptr, "jet_todate", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_todate>},
    {nullptr, "jet_tonum", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_tonum>},
    {nullptr, "jet_totext", 1, 2, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_totext>},
    {nullptr, "jet_tobool", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Text, guarded<fn_tobool>},
    {nullptr, "jet_whole_key", 1, 1, ArgKind::Any, ArgKind::Any, ResultKind::Long, guarded<fn_whole_key>},
};

}  // namespace

// Returns a view of the static table in written order, internal helpers included. The span points
// into the array itself, so it stays valid for the whole program and nothing is copied.
std::span<const JetFunction> jet_functions() { return kFunctions; }

// Looks up an Access function by its exact Access name and returns a pointer into kFunctions. The
// match is byte for byte, so "ucase" does not find UCASE and callers must pass the name in the
// case the table uses.
const JetFunction* find_jet_function(std::string_view name) {
  // The map is built once, on the first call, by this static local's initializer; later calls only
  // read it. Its keys are string_views over the table's literal names, which live as long as the
  // program.
  static const std::map<std::string_view, const JetFunction*> by_name = [] {
    // The map is keyed by name so that each lookup is a logarithmic search instead of a walk over
    // the roughly seventy entries.
    std::map<std::string_view, const JetFunction*> m;
    // Entries with a null name (jet_cat, jet_like, jet_tonum and the other helpers) are skipped,
    // so those helpers can never be found here. If two entries shared an Access name, emplace
    // would keep the first one.
    for (const JetFunction& f : kFunctions)
      if (f.name) m.emplace(f.name, &f);
    return m;
  }();
  // Because the keys are Access names, SQL names are never matched. For example, "jet_mid" finds
  // nothing while "MID" finds the MID entry.
  auto it = by_name.find(name);
  // An unknown name returns nullptr rather than throwing, so the caller decides what error to
  // report.
  return it == by_name.end() ? nullptr : it->second;
}

}  // namespace mantora::engine
