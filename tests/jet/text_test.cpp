// Text: folding, comparison, LIKE and the UTF-8 helpers.
#include "jet/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mantora::jet;

namespace {

// Reduces a comparison result to -1, 0 or 1, so the checks below depend only on the direction
// compare_text reports and not on its size; a result of 7 counts as 1.
int sign(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

// The cases pin down fold. Latin letters lose their accents and are upper-cased, and ligatures and
// ß become two letters ("Straße" to "STRASSE", "Œuvre" to "OEUVRE"). Anything else keeps its
// bytes, apart from upper-casing.
TEST(Text, FoldUpperCasesAndStripsAccents) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Acompañamientos", "ACOMPANAMIENTOS"},
      {"café crème", "CAFE CREME"},
      {"ÁÉÍÓÚ áéíóú", "AEIOU AEIOU"},
      {"Ñandú", "NANDU"},
      {"çÇüÜòÒ", "CCUUOO"},
      {"Straße", "STRASSE"},
      {"Æble Œuvre", "AEBLE OEUVRE"},
      {"Łódź Šťastný Ľubomír", "LODZ STASTNY LUBOMIR"},
      {"ÿŸ", "YY"},
      {"x×y÷z", "X×Y÷Z"},  // the signs are not letters
      {"αβγ", "ΑΒΓ"},      // other scripts are only upper-cased
      {"abc123_%", "ABC123_%"},
      {"", ""},
      {std::string("a\xFF"
                   "b"),
       std::string("A\xFF"
                   "B")},  // invalid bytes kept
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(fold(text), folded) << text;
}

// Each case is checked three ways: the sign given, the opposite sign with the arguments swapped,
// and agreement with a byte comparison of the folded texts. So compare_text must order exactly as
// fold(a).compare(fold(b)) does: "é" against "f" folds to "E" against "F" and gives -1.
TEST(Text, CompareIgnoresCaseAndAccents) {
  struct Case {
    std::string a, b;
    int expected;
  };
  const std::vector<Case> cases = {
      {"abc", "ABC", 0},
      {"abc", "abd", -1},
      {"ABD", "abc", 1},
      {"ab", "abc", -1},
      {"abc", "ab", 1},
      {"", "", 0},
      {"", "a", -1},
      {"Acompañamientos", "ACOMPANAMIENTOS", 0},
      {"camión", "CAMION", 0},
      {"camión", "camiones", -1},
      {"pañal", "panal", 0},
      {"Ñu", "nv", -1},
      {"Straße", "STRASSE", 0},
      {"Strasse", "Straße", 0},
      {"Straßf", "STRASSE", 1},
      {"é", "f", -1},
      {"zeta", "Émile", 1},
      {"a_b", "A_B", 0},
      {"[", "a", 1},  // byte order of the folded texts: '[' (0x5B) after 'A' (0x41)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(compare_text(c.a, c.b)), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(compare_text(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
    EXPECT_EQ(sign(compare_text(c.a, c.b)), sign(fold(c.a).compare(fold(c.b)))) << c.a << " vs " << c.b;
  }
}

// Matching ignores case and accents. A % takes any run and _ takes one character. [a-c] takes a
// range and [!a-c] its complement, and a bracketed % or _ stands for itself. "Ñandú" matches
// "[m-o]and_" because Ñ folds to N.
TEST(Text, Like) {
  struct Case {
    std::string text, pattern;
    bool match;
  };
  const std::vector<Case> cases = {
      {"abc", "abc", true},
      {"abc", "ABC", true},
      {"abc", "a%", true},
      {"abc", "%c", true},
      {"abc", "%b%", true},
      {"abc", "%", true},
      {"", "%", true},
      {"", "", true},
      {"", "_", false},
      {"abc", "a_c", true},
      {"abc", "a__c", false},
      {"abc", "___", true},
      {"abc", "ab", false},
      {"abc", "abcd", false},
      {"Acompañamientos", "acompa%", true},
      {"Acompañamientos", "%ANAM%", true},
      {"Acompañamientos", "acompa_amientos", true},
      {"café", "CAFE", true},
      {"b", "[a-c]", true},
      {"B", "[a-c]", true},
      {"d", "[a-c]", false},
      {"d", "[!a-c]", true},
      {"b", "[!a-c]", false},
      {"x", "[xyz]", true},
      {"%", "[%]", true},
      {"a", "[%]", false},
      {"_", "[_]", true},
      {"a-b", "a[-]b", true},
      {"a5", "a[0-9]", true},
      {"ab", "a[0-9]", false},
      {"[abc", "[abc", true},  // an unclosed bracket is an ordinary character
      {"ab", "a[]b", true},    // "[]" matches nothing
      {"mississippi", "%iss%ipp%", true},
      {"mississippi", "m%s%s%z", false},
      {"aaa", "%a%a%a%a", false},
      {"ñ", "_", true},  // one character, not one byte
      {"Ñandú", "[m-o]and_", true},
  };
  for (const Case& c : cases) EXPECT_EQ(like(c.text, c.pattern), c.match) << c.text << " LIKE " << c.pattern;
}

TEST(Text, LikeDoesNotBacktrackExponentially) {
  // A pattern that makes naive recursive matchers explode finishes at once:
  // the matcher keeps a single backtrack point.
  std::string text(5000, 'a');
  std::string pattern;
  // Thirty "%a" pairs: a matcher that tried every split of the 5000 letters among them would not
  // finish. The trailing "%b" forces the failing case, where every split is tried.
  for (int i = 0; i < 30; ++i) pattern += "%a";
  EXPECT_FALSE(like(text, pattern + "%b"));
  EXPECT_TRUE(like(text, pattern + "%"));
  // Each "á" is two bytes in UTF-8 and folds to A, so the same pattern must step over multi-byte
  // characters with the same single backtrack point.
  std::string accented;
  for (int i = 0; i < 2000; ++i) accented += "á";
  EXPECT_FALSE(like(accented, pattern + "%b"));
}

// Unlike fold, upper and lower change only the case and keep accents. ß stays one letter in upper,
// and Greek and Cyrillic letters change case too.
TEST(Text, UpperAndLowerKeepAccents) {
  struct Case {
    std::string text, up, low;
  };
  const std::vector<Case> cases = {
      {"Café Crème", "CAFÉ CRÈME", "café crème"},
      {"ñandú", "ÑANDÚ", "ñandú"},
      {"ÀÉÎÕÜ", "ÀÉÎÕÜ", "àéîõü"},
      {"ÿ", "Ÿ", "ÿ"},
      {"łódź", "ŁÓDŹ", "łódź"},
      {"Straße", "STRAßE", "straße"},
      {"αβγ", "ΑΒΓ", "αβγ"},
      {"привет", "ПРИВЕТ", "привет"},
      {"a1_b", "A1_B", "a1_b"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(upper(c.text), c.up) << c.text;
    EXPECT_EQ(lower(c.text), c.low) << c.text;
  }
}

// Lengths count UTF-8 characters, not bytes: "€uro" is 4 although € takes three bytes.
TEST(Text, LengthAndSubstringCountCharacters) {
  EXPECT_EQ(char_length(""), 0u);
  EXPECT_EQ(char_length("abc"), 3u);
  EXPECT_EQ(char_length("año"), 3u);
  EXPECT_EQ(char_length("€uro"), 4u);
  struct Case {
    std::string text;
    size_t start, count;
    std::string expected;
  };
  // The start is zero-based and the count is in characters. npos or an overlong count runs to the
  // end, and a start past the end gives "". "Acompañamientos" from 5 for 3 takes a, ñ and a.
  const std::vector<Case> cases = {
      {"ABCDEF", 1, 3, "BCD"},
      {"ABCDEF", 0, std::string::npos, "ABCDEF"},
      {"ABCDEF", 4, std::string::npos, "EF"},
      {"ABCDEF", 10, 2, ""},
      {"ABCDEF", 4, 100, "EF"},
      {"Acompañamientos", 5, 3, "aña"},
      {"€uro", 0, 1, "€"},
      {"año", 1, 1, "ñ"},
      {"ABC", 1, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(char_substr(c.text, c.start, c.count), c.expected) << c.text;
}

}  // namespace
