// text.h — text comparison as Jet does it: case-insensitive and
// accent-insensitive, over UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace mantora::jet {

/// Upper-case with accents removed ("Acompañamientos" -> "ACOMPANAMIENTOS"):
/// the key that comparison, grouping and LIKE use. Invalid UTF-8 bytes are
/// kept as they are.
std::string fold(std::string_view text);
/// Three-way comparison of fold(a) and fold(b), in byte order of the folded
/// texts; fast for ASCII. Returns <0, 0 or >0.
int compare_text(std::string_view a, std::string_view b);
/// LIKE with '%' (any run) and '_' (one character), case- and
/// accent-insensitive; '[' ... ']' character lists as in Jet ("[a-c]",
/// "[!x]").
bool like(std::string_view text, std::string_view pattern);

/// Upper-case ASCII form used as the key of names (tables, columns,
/// parameters, options): names compare case-insensitively in ASCII only.
std::string name_key(std::string_view name);

/// The character of one byte in the Windows-1252 code page, as UTF-8; the
/// bytes the code page leaves undefined keep their own value.
std::string windows1252_char(unsigned char byte);

/// VB UCase / LCase on UTF-8 text (letters with accents keep their accent).
std::string upper(std::string_view text);
std::string lower(std::string_view text);
/// Number of characters (code points) of UTF-8 text.
size_t char_length(std::string_view text);
/// Characters [start, start+count) of UTF-8 text, 0-based, clamped.
std::string char_substr(std::string_view text, size_t start, size_t count = std::string::npos);

}  // namespace mantora::jet
