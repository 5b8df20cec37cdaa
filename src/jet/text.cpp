// text.cpp — Jet text comparison (case- and accent-insensitive), LIKE, and
// the UTF-8 helpers behind UCase, LCase, Len and Mid.
#include "jet/text.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace mantora::jet {

std::string name_key(std::string_view name) {
  std::string r(name);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

namespace {

// --- UTF-8 -----------------------------------------------------------------

// Decodes one code point at s[i]; advances i. Invalid bytes decode as
// themselves (a code point >= 0x110000 marks them, see kRawByte) so that they
// survive folding unchanged.
constexpr uint32_t kRawByte = 0x110000;

uint32_t decode(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int len;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
  } else {
    ++i;
    return kRawByte + c;
  }
  if (i + len > s.size()) {
    ++i;
    return kRawByte + c;
  }
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kRawByte + c;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

void encode(uint32_t cp, std::string& out) {
  if (cp >= kRawByte) {
    out += static_cast<char>(cp - kRawByte);
    return;
  }
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

inline unsigned char ascii_upper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
inline unsigned char ascii_lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// --- folding ---------------------------------------------------------------

// Base letter of U+00C0..U+00FF and U+0100..U+017F. Digits stand for the
// letters that fold to two: 1 IJ, 2 OE, 3 AE, 4 TH, 5 SS; 0 keeps the
// character (the signs x and / of Latin-1).
constexpr char kLatin1Fold[] =
    "AAAAAA3CEEEEIIII"   // C0..CF
    "DNOOOOO0OUUUUY45"   // D0..DF
    "AAAAAA3CEEEEIIII"   // E0..EF
    "DNOOOOO0OUUUUY4Y";  // F0..FF
constexpr char kExtAFold[] =
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIII11JJKKKLLLLLLLLLL"
    "NNNNNNNNNOOOOOO22RRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
static_assert(sizeof(kLatin1Fold) == 65);
static_assert(sizeof(kExtAFold) == 129);

uint32_t upper_cp(uint32_t cp);

// Folded form of one non-ASCII code point into out (at most 4 bytes);
// returns its length, or 0 when the character folds to itself. Latin
// letters lose their accent; other scripts (Greek, Cyrillic) are only
// upper-cased.
int fold_cp(uint32_t cp, char out[4]) {
  char f = 0;
  if (cp >= 0xC0 && cp <= 0xFF) f = kLatin1Fold[cp - 0xC0];
  else if (cp >= 0x100 && cp <= 0x17F) f = kExtAFold[cp - 0x100];
  else if (cp >= 0x370 && cp < kRawByte) {
    uint32_t u = upper_cp(cp);
    if (u == cp) return 0;
    // The upper-case letters of these scripts are below U+0800: two bytes.
    out[0] = static_cast<char>(0xC0 | (u >> 6));
    out[1] = static_cast<char>(0x80 | (u & 0x3F));
    return 2;
  }
  switch (f) {
    case 0:
    case '0': return 0;
    case '1':
      out[0] = 'I';
      out[1] = 'J';
      return 2;
    case '2':
      out[0] = 'O';
      out[1] = 'E';
      return 2;
    case '3':
      out[0] = 'A';
      out[1] = 'E';
      return 2;
    case '4':
      out[0] = 'T';
      out[1] = 'H';
      return 2;
    case '5':
      out[0] = 'S';
      out[1] = 'S';
      return 2;
    default: out[0] = f; return 1;
  }
}

// Produces the bytes of fold(text) one at a time without building it.
class FoldStream {
 public:
  explicit FoldStream(std::string_view s, size_t start = 0) : s_(s), i_(start) {}
  // Next folded byte, or -1 at the end.
  int next() {
    if (pos_ < len_) return static_cast<unsigned char>(pending_[pos_++]);
    if (i_ >= s_.size()) return -1;
    unsigned char c = static_cast<unsigned char>(s_[i_]);
    if (c < 0x80) {
      ++i_;
      return ascii_upper(c);
    }
    size_t at = i_;
    uint32_t cp = decode(s_, i_);
    int n = fold_cp(cp, pending_);
    if (n == 0) {
      // Unchanged: replay the original bytes.
      n = static_cast<int>(i_ - at);
      for (int k = 0; k < n; ++k) pending_[k] = s_[at + k];
    }
    len_ = n;
    pos_ = 1;
    return static_cast<unsigned char>(pending_[0]);
  }
  size_t offset() const { return i_; }
  bool at_char_boundary() const { return pos_ >= len_; }

 private:
  std::string_view s_;
  size_t i_;
  char pending_[4] = {};
  int len_ = 0, pos_ = 0;
};

bool all_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// --- case mapping ----------------------------------------------------------

uint32_t upper_cp(uint32_t cp) {
  if (cp < 0x80) return ascii_upper(static_cast<unsigned char>(cp));
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  if (cp == 0xFF) return 0x178;
  if (cp == 0xB5) return 0x39C;  // micro sign -> Greek capital mu
  if (cp >= 0x100 && cp <= 0x17F) {
    if (cp == 0x131) return 'I';
    if (cp == 0x17F) return 'S';
    if (cp == 0x138 || cp == 0x149 || cp == 0x130 || cp == 0x178) return cp;
    bool odd_upper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    bool is_lower = odd_upper ? cp % 2 == 0 : cp % 2 == 1;
    return is_lower ? cp - 1 : cp;
  }
  if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 0x20;  // Greek
  if (cp == 0x3C2) return 0x3A3;                                    // final sigma
  if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;                 // Cyrillic
  if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
  return cp;
}

uint32_t lower_cp(uint32_t cp) {
  if (cp < 0x80) return ascii_lower(static_cast<unsigned char>(cp));
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  if (cp == 0x178) return 0xFF;
  if (cp >= 0x100 && cp <= 0x17F) {
    if (cp == 0x130) return 'i';
    if (cp == 0x138 || cp == 0x149 || cp == 0x131 || cp == 0x17F) return cp;
    bool odd_upper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    bool is_upper = odd_upper ? cp % 2 == 1 : cp % 2 == 0;
    return is_upper ? cp + 1 : cp;
  }
  if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 0x20;  // Greek
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                 // Cyrillic
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  return cp;
}

template <class Map>
std::string map_case(std::string_view text, Map map, unsigned char (*ascii)(unsigned char)) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(ascii(c));
      ++i;
    } else {
      encode(map(decode(text, i)), out);
    }
  }
  return out;
}

// --- LIKE ------------------------------------------------------------------

// Matches one character class "[...]" starting at p[pi] ('[') against ch.
// Returns the index just past ']', or 0 when the bracket is not closed (the
// '[' is then an ordinary character). Sets `matched`.
template <class C>
size_t match_class(const C* p, size_t m, size_t pi, C ch, bool& matched) {
  size_t k = pi + 1;
  bool negate = false;
  if (k < m && p[k] == C('!')) {
    negate = true;
    ++k;
  }
  bool hit = false;
  while (k < m && p[k] != C(']')) {
    C lo = p[k];
    if (k + 2 < m && p[k + 1] == C('-') && p[k + 2] != C(']')) {
      C hi = p[k + 2];
      if (lo <= ch && ch <= hi) hit = true;
      k += 3;
    } else {
      if (lo == ch) hit = true;
      ++k;
    }
  }
  if (k >= m) return 0;
  matched = hit != negate;
  return k + 1;
}

// Iterative wildcard matching over already-folded sequences. Every token but
// '%' consumes exactly one character, so the classic single backtrack point
// (the last '%') is enough and the worst case is O(n*m).
template <class C>
bool like_seq(const C* t, size_t n, const C* p, size_t m) {
  size_t ti = 0, pi = 0;
  size_t star = SIZE_MAX, mark = 0;
  while (ti < n) {
    if (pi < m) {
      C pc = p[pi];
      if (pc == C('%')) {
        star = pi++;
        mark = ti;
        continue;
      }
      if (pc == C('[')) {
        if (pi + 1 < m && p[pi + 1] == C(']')) {  // "[]" matches the empty string
          pi += 2;
          continue;
        }
        bool matched = false;
        size_t after = match_class(p, m, pi, t[ti], matched);
        if (after != 0) {
          if (matched) {
            pi = after;
            ++ti;
            continue;
          }
        } else if (t[ti] == pc) {
          ++pi;
          ++ti;
          continue;
        }
      } else if (pc == C('_') || pc == t[ti]) {
        ++pi;
        ++ti;
        continue;
      }
    }
    if (star == SIZE_MAX) return false;
    pi = star + 1;
    ti = ++mark;
  }
  while (pi < m) {
    if (p[pi] == C('%')) ++pi;
    else if (p[pi] == C('[') && pi + 1 < m && p[pi + 1] == C(']')) pi += 2;
    else break;
  }
  return pi == m;
}

std::u32string folded_code_points(std::string_view s) {
  std::string f = fold(s);
  std::u32string out;
  out.reserve(f.size());
  size_t i = 0;
  while (i < f.size()) out += decode(f, i);
  return out;
}

}  // namespace

std::string fold(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(ascii_upper(c));
      ++i;
      continue;
    }
    size_t at = i;
    uint32_t cp = decode(text, i);
    char folded[4];
    int n = fold_cp(cp, folded);
    if (n > 0) out.append(folded, static_cast<size_t>(n));
    else out.append(text.substr(at, i - at));
  }
  return out;
}

int compare_text(std::string_view a, std::string_view b) {
  // ASCII fast path: compare upper-cased bytes until the first non-ASCII
  // byte of either side; both are then at the start of a character.
  size_t n = a.size() < b.size() ? a.size() : b.size();
  size_t i = 0;
  for (; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if ((x | y) >= 0x80) break;
    if (x != y) {
      x = ascii_upper(x);
      y = ascii_upper(y);
      if (x != y) return x < y ? -1 : 1;
    }
  }
  if (i == n && (i == a.size() || i == b.size())) {
    if (a.size() == b.size()) return 0;
    // Every character folds to at least one byte: the shorter text sorts first.
    return a.size() < b.size() ? -1 : 1;
  }
  FoldStream fa(a, i), fb(b, i);
  for (;;) {
    int x = fa.next(), y = fb.next();
    if (x != y) return x < y ? -1 : 1;
    if (x < 0) return 0;
  }
}

bool like(std::string_view text, std::string_view pattern) {
  if (all_ascii(text) && all_ascii(pattern)) {
    // Fold into small stack buffers when they fit, to avoid allocating.
    char tb[256], pb[256];
    std::string ts, ps;
    char* t = tb;
    char* p = pb;
    if (text.size() > sizeof tb) {
      ts.resize(text.size());
      t = ts.data();
    }
    if (pattern.size() > sizeof pb) {
      ps.resize(pattern.size());
      p = ps.data();
    }
    for (size_t k = 0; k < text.size(); ++k) t[k] = static_cast<char>(ascii_upper(static_cast<unsigned char>(text[k])));
    for (size_t k = 0; k < pattern.size(); ++k)
      p[k] = static_cast<char>(ascii_upper(static_cast<unsigned char>(pattern[k])));
    return like_seq<char>(t, text.size(), p, pattern.size());
  }
  std::u32string t = folded_code_points(text);
  std::u32string p = folded_code_points(pattern);
  return like_seq<char32_t>(t.data(), t.size(), p.data(), p.size());
}

std::string upper(std::string_view text) { return map_case(text, upper_cp, ascii_upper); }

std::string lower(std::string_view text) { return map_case(text, lower_cp, ascii_lower); }

size_t char_length(std::string_view text) {
  size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string char_substr(std::string_view text, size_t start, size_t count) {
  // Walks code points by their lead bytes; continuation bytes belong to the
  // character before them.
  size_t i = 0, chars = 0;
  auto advance = [&](size_t want) {
    while (i < text.size() && chars < want) {
      ++i;
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
      ++chars;
    }
  };
  advance(start);
  size_t from = i;
  if (count == std::string::npos) return std::string(text.substr(from));
  size_t target = start + count < start ? SIZE_MAX : start + count;
  advance(target);
  return std::string(text.substr(from, i - from));
}

std::string windows1252_char(unsigned char byte) {
  // Code points of the bytes 0x80..0x9F (0: undefined in the code page).
  static constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  uint32_t cp = byte;
  if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0) cp = kHigh[byte - 0x80];
  std::string out;
  encode(cp, out);
  return out;
}

}  // namespace mantora::jet
