// options.h — "key=value;key=value" texts: ADO connection texts and the
// external database of a statement ("MS Access;PWD=...;DATABASE=path").
#pragma once

#include <map>
#include <string>

namespace mantora::engine {

/// The options of the text, keys upper-cased (ASCII); parts without '='
/// are skipped, a repeated key keeps its last value.
std::map<std::string, std::string> parse_options(const std::string& text);

}  // namespace mantora::engine
