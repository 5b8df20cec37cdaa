// parameters.cpp — the mapping table of parameter list elements.
#include "data/parameters.h"

#include "jet/convert.h"

namespace mantora::data {

// `i` counts positions in the input list, not in the output. A text element is named by that list
// index, so after a skipped element the names of later texts keep their list index while their
// placeholder moves one to the left.
std::vector<MappedParameter> map_parameters(const std::vector<Variant>& list, ParameterUse use) {
  std::vector<MappedParameter> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const Variant& v = list[i];
    const jet::Value& x = v.value();
    std::string index = std::to_string(i);
    if (v.is_field()) {
      // A Recordset field becomes a parameter for queries only, always as varchar holding its
      // text; for comando it adds nothing.
      if (use == ParameterUse::Query) out.push_back({index, 200, jet::Value::string(v.text())});
      continue;
    }
    if (v.is_named()) {
      out.push_back({v.name(), 200, x});
      continue;
    }
    switch (x.type()) {
      case jet::Type::String: out.push_back({index, 200, x}); break;
      // A non-text value is named by its own value text, so two equal values in one list get the
      // same name.
      case jet::Type::Double: out.push_back({jet::to_text(x), 5, x}); break;
      case jet::Type::Integer: out.push_back({jet::to_text(x), 3, x}); break;
      case jet::Type::Long: out.push_back({jet::to_text(x), 131, x}); break;
      case jet::Type::Date: out.push_back({jet::to_text(x), 7, x}); break;
      case jet::Type::Single:
        if (use == ParameterUse::Command) out.push_back({jet::to_text(x), 4, x});
        break;
      case jet::Type::Boolean:
        if (use == ParameterUse::Command) out.push_back({jet::to_text(x), 11, x});
        break;
      default: break;  // no parameter: later elements shift left
    }
  }
  return out;
}

}  // namespace mantora::data
