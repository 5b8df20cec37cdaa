// functions_text.cpp — the VB text functions (UCase, Mid, InStr, Replace,
// ...) as SQLite functions. Positions and lengths count characters, not
// bytes; text comparison (the default, as in Access queries) ignores case and
// accents.
#include <algorithm>

#include "jet/text.h"
#include "engine/sqlite/functions_common.h"

namespace mantora::engine::jetfn {

using namespace mantora::jet;

bool is_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

inline bool is_lead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte offset of the character with 0-based index `chars` (s.size() past
// the end).
size_t byte_offset(std::string_view s, size_t chars) {
  size_t i = 0, n = 0;
  while (i < s.size()) {
    if (is_lead(s[i])) {
      if (n == chars) return i;
      ++n;
    }
    ++i;
  }
  return s.size();
}

size_t chars_before(std::string_view s, size_t bytes) { return char_length(s.substr(0, bytes)); }

// Length in bytes of the text at s[at...] whose folded form is `folded_find`
// (the end falling on a character boundary of s), or npos.
size_t text_match_at(std::string_view s, size_t at, const std::string& folded_find) {
  std::string acc;
  size_t i = at;
  while (i < s.size() && acc.size() < folded_find.size()) {
    size_t j = i + 1;
    while (j < s.size() && !is_lead(s[j])) ++j;
    acc += fold(s.substr(i, j - i));
    if (acc.size() > folded_find.size() || folded_find.compare(0, acc.size(), acc) != 0) return std::string_view::npos;
    i = j;
  }
  return acc.size() == folded_find.size() ? i - at : std::string_view::npos;
}

// First match of `find` in `s` at or after byte `from` (a character start);
// returns its byte offset and length, or npos. `ascii`: both texts are
// ASCII (the caller checks once, not at every match).
size_t find_text(std::string_view s, std::string_view find, size_t from, bool text_compare, bool ascii,
                 size_t& match_len) {
  if (!text_compare) {
    match_len = find.size();
    return s.find(find, from);
  }
  if (ascii) {
    match_len = find.size();
    auto eq = [](char a, char b) {
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
      return a == b;
    };
    auto it = std::search(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), find.begin(), find.end(), eq);
    return it == s.end() ? std::string_view::npos : static_cast<size_t>(it - s.begin());
  }
  const std::string folded_find = fold(find);
  for (size_t at = from; at < s.size(); ++at) {
    if (!is_lead(s[at])) continue;
    size_t len = text_match_at(s, at, folded_find);
    if (len != std::string_view::npos) {
      match_len = len;
      return at;
    }
  }
  return std::string_view::npos;
}

// The compare argument: 0 binary, 1 text, 2 database (text here).
bool text_compare_arg(sqlite3_value* v) {
  int64_t c = arg_long(v);
  if (c == -1 || c == 1 || c == 2) return true;
  if (c == 0) return false;
  invalid_call(std::to_string(c) + " is not a comparison mode (0 binary, 1 text)");
}

void fn_ucase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  std::string buf;
  result_text(ctx, upper(arg_text(argv[0], buf)));
}

void fn_lcase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  std::string buf;
  result_text(ctx, lower(arg_text(argv[0], buf)));
}

void fn_len(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  std::string buf;
  sqlite3_result_int64(ctx, static_cast<int64_t>(char_length(arg_text(argv[0], buf))));
}

void fn_mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t start = arg_long(argv[1]);
  if (start < 1) invalid_call("Mid start position " + std::to_string(start) + " is less than 1");
  size_t count = std::string::npos;
  if (argc > 2) {
    int64_t n = arg_long(argv[2]);
    if (n < 0) invalid_call("Mid length " + std::to_string(n) + " is negative");
    count = static_cast<size_t>(n);
  }
  std::string buf;
  result_text(ctx, char_substr(arg_text(argv[0], buf), static_cast<size_t>(start - 1), count));
}

void fn_left(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t n = arg_long(argv[1]);
  if (n < 0) invalid_call("Left length " + std::to_string(n) + " is negative");
  std::string buf;
  result_text(ctx, char_substr(arg_text(argv[0], buf), 0, static_cast<size_t>(n)));
}

void fn_right(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t n = arg_long(argv[1]);
  if (n < 0) invalid_call("Right length " + std::to_string(n) + " is negative");
  std::string buf;
  std::string_view s = arg_text(argv[0], buf);
  size_t len = char_length(s);
  size_t from = len > static_cast<size_t>(n) ? len - static_cast<size_t>(n) : 0;
  result_text(ctx, s.substr(byte_offset(s, from)));
}

// VB's Trim family removes spaces only (not tabs or line breaks).
template <bool Left, bool Right>
void trim_spaces(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (is_null(argv[0])) return sqlite3_result_null(ctx);
  std::string buf;
  std::string_view s = arg_text(argv[0], buf);
  if (Left)
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (Right)
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  result_text(ctx, s);
}

void fn_trim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { trim_spaces<true, true>(ctx, argc, argv); }
void fn_ltrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { trim_spaces<true, false>(ctx, argc, argv); }
void fn_rtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { trim_spaces<false, true>(ctx, argc, argv); }

void check_size(sqlite3_context* ctx, int64_t bytes) {
  int limit = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1);
  if (bytes > limit) fail(7, "Out of memory: a text of " + std::to_string(bytes) + " bytes is too long");
}

void fn_space(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t n = arg_long(argv[0]);
  if (n < 0) invalid_call("Space of " + std::to_string(n) + " characters");
  check_size(ctx, n);
  result_text(ctx, std::string(static_cast<size_t>(n), ' '));
}

// Chr and String codes above 127 are read in the shop's code page.
std::string char_of_code(int64_t code) {
  if (code < 0 || code > 255) invalid_call("character code " + std::to_string(code) + " is not between 0 and 255");
  return jet::windows1252_char(static_cast<unsigned char>(code));
}

void fn_string(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t n = arg_long(argv[0]);
  if (n < 0) invalid_call("String of " + std::to_string(n) + " characters");
  std::string ch;
  int type = sqlite3_value_type(argv[1]);
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    ch = char_of_code(arg_long(argv[1]));
  } else {
    std::string buf;
    std::string_view s = arg_text(argv[1], buf);
    if (s.empty()) invalid_call("String needs a character to repeat");
    ch = char_substr(s, 0, 1);
  }
  check_size(ctx, n * static_cast<int64_t>(ch.size()));
  std::string out;
  out.reserve(static_cast<size_t>(n) * ch.size());
  for (int64_t k = 0; k < n; ++k) out += ch;
  result_text(ctx, out);
}

// INSTR([start,] s, find[, compare]). With three arguments the first is
// the start when it is a number (VB's form); otherwise the third is the
// comparison mode.
void fn_instr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  sqlite3_value *start_v = nullptr, *s_v, *f_v, *cmp_v = nullptr;
  if (argc == 2) {
    s_v = argv[0], f_v = argv[1];
  } else if (argc == 4) {
    start_v = argv[0], s_v = argv[1], f_v = argv[2], cmp_v = argv[3];
  } else {
    int t0 = sqlite3_value_type(argv[0]);
    if (t0 == SQLITE_INTEGER || t0 == SQLITE_FLOAT || t0 == SQLITE_NULL)
      start_v = argv[0], s_v = argv[1], f_v = argv[2];
    else s_v = argv[0], f_v = argv[1], cmp_v = argv[2];
  }
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t start = 1;
  if (start_v) {
    start = arg_long(start_v);
    if (start < 1) invalid_call("InStr start position " + std::to_string(start) + " is less than 1");
  }
  bool text_compare = cmp_v ? text_compare_arg(cmp_v) : true;
  std::string b1, b2;
  std::string_view s = arg_text(s_v, b1), f = arg_text(f_v, b2);
  size_t len = char_length(s);
  if (s.empty() || static_cast<size_t>(start) > len) return sqlite3_result_int64(ctx, 0);
  if (f.empty()) return sqlite3_result_int64(ctx, start);
  size_t match_len;
  size_t at = find_text(s, f, byte_offset(s, static_cast<size_t>(start - 1)), text_compare, is_ascii(s) && is_ascii(f),
                        match_len);
  sqlite3_result_int64(ctx, at == std::string_view::npos ? 0 : static_cast<int64_t>(chars_before(s, at)) + 1);
}

// REPLACE(s, find, with[, start[, count[, compare]]]): like VB, the result
// begins at `start`; count -1 replaces every occurrence. The matches are
// found first and the size of the result checked before it is built, so a
// result beyond the text limit fails at once instead of filling memory.
void fn_replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  int64_t start = argc > 3 ? arg_long(argv[3]) : 1;
  int64_t count = argc > 4 ? arg_long(argv[4]) : -1;
  bool text_compare = argc > 5 ? text_compare_arg(argv[5]) : true;
  if (start < 1) invalid_call("Replace start position " + std::to_string(start) + " is less than 1");
  if (count < -1) invalid_call("Replace count " + std::to_string(count) + " is negative");
  std::string b1, b2, b3;
  std::string_view s = arg_text(argv[0], b1), f = arg_text(argv[1], b2), r = arg_text(argv[2], b3);
  s = s.substr(byte_offset(s, static_cast<size_t>(start - 1)));
  if (f.empty() || count == 0) return result_text(ctx, s);
  const bool ascii = is_ascii(s) && is_ascii(f);
  // First pass: the size of the result; second pass: the result.
  int64_t size = static_cast<int64_t>(s.size());
  int64_t left = count;
  for (size_t pos = 0; left != 0;) {
    size_t match_len;
    size_t at = find_text(s, f, pos, text_compare, ascii, match_len);
    if (at == std::string_view::npos) break;
    size += static_cast<int64_t>(r.size()) - static_cast<int64_t>(match_len);
    check_size(ctx, size);
    pos = at + match_len;
    if (left > 0) --left;
  }
  std::string out;
  out.reserve(static_cast<size_t>(size));
  size_t pos = 0;
  for (left = count; left != 0;) {
    size_t match_len;
    size_t at = find_text(s, f, pos, text_compare, ascii, match_len);
    if (at == std::string_view::npos) break;
    out.append(s.substr(pos, at - pos));
    out.append(r);
    pos = at + match_len;
    if (left > 0) --left;
  }
  out.append(s.substr(pos));
  result_text(ctx, out);
}

void fn_strcomp(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (null_result_if_any_null(ctx, argc, argv)) return;
  bool text_compare = argc > 2 ? text_compare_arg(argv[2]) : true;
  std::string b1, b2;
  std::string_view a = arg_text(argv[0], b1), b = arg_text(argv[1], b2);
  int c = text_compare ? compare_text(a, b) : a.compare(b);
  sqlite3_result_int64(ctx, c < 0 ? -1 : c > 0 ? 1 : 0);
}

}  // namespace mantora::engine::jetfn
