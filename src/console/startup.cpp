// startup.cpp — the module functions of start-up (RutaAplicacion,
// LeerArchivo, SoloNumeros) and the access password prompt.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "console/inicio.h"
#include "jet/text.h"

namespace mantora::console {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when the
// bytes there are not one (overlong forms and surrogates included).
size_t utf8_sequence(const std::string& s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  size_t n;
  char32_t cp;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    cp = b & 0x07;
  } else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
    return 0;
  return n;
}

// The file's bytes as UTF-8: well-formed UTF-8 sequences are kept, every
// other byte is read as a Windows-1252 character.
std::string to_utf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    size_t n = utf8_sequence(bytes, i);
    if (n > 0) {
      out.append(bytes, i, n);
      i += n;
      continue;
    }
    unsigned char b = static_cast<unsigned char>(bytes[i++]);
    out += jet::windows1252_char(b);
  }
  return out;
}

// The four digits the access password must be at the local time `t`.
std::string expected_password(const std::tm& t) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d%02d", t.tm_min % 100, t.tm_hour % 100);
  return digits;
}

}  // namespace

std::string RutaAplicacion(const std::string& home_override) {
  std::error_code ec;
  std::filesystem::path folder;
  if (!home_override.empty()) {
    folder = std::filesystem::absolute(home_override, ec);
    if (ec) folder = home_override;
  } else {
    folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) folder = std::filesystem::current_path(ec);
  }
  std::string text = folder.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (::chdir(text.c_str()) != 0) {
    // A folder that cannot be entered leaves the current directory as it
    // was; `acceso` is then not found in it and start-up says so.
  }
  return text;
}

std::vector<std::string> LeerArchivo(const std::string& path) {
  const std::vector<std::string> unreadable(3);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return unreadable;
  std::ifstream file(path, std::ios::binary);
  if (!file) return unreadable;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return unreadable;

  std::string text = to_utf8(bytes);
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // a byte-order mark is not text

  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  lines.emplace_back();  // the reader's closing empty entry
  return lines;
}

bool SoloNumeros(int& key) {
  if ((key >= '0' && key <= '9') || key == ',' || key == 8) return true;
  key = 0;
  return false;
}

bool Inicio::PedirClaveAcceso() {
  std::optional<std::string> answer = ui_.input_box(" Ingrese el Password ", ui::kAppTitle, "", true);
  // The clock is read once the answer is back: what counts is the time the
  // answer is checked, not the time the box opened.
  if (answer && *answer == expected_password(options_.clock())) return true;
  ui_.message("La clave Incorrecta", "Error", ui::Icon::Error);
  return false;
}

}  // namespace mantora::console
