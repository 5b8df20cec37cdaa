// options.cpp — splitting "key=value;..." texts.
#include "engine/options.h"

#include "engine/catalog/catalog.h"

namespace mantora::engine {

std::map<std::string, std::string> parse_options(const std::string& text) {
  std::map<std::string, std::string> options;
  size_t start = 0;
  // Uses <= so the part after the last ';' is visited too; an empty part, lacking '=', adds
  // nothing.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    size_t eq = part.find('=');
    // Splits at the first '=' only, so "DATABASE=a=b" yields "a=b"; later repeats of a key
    // overwrite earlier ones.
    if (eq != std::string::npos) options[name_key(part.substr(0, eq))] = part.substr(eq + 1);
    start = end + 1;
  }
  return options;
}

}  // namespace mantora::engine
