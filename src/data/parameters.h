// parameters.h — how a parameter list becomes statement parameters.
//
// An element is a named text (Variant::named: sent as the text value under
// its name), a text (sent whole, "::" and all), a Double, a 16-bit Integer, a 32-bit Long or a Date; `comando`
// also sends Single and Boolean values, `Query` also the field of an open
// Recordset (as the text of its value). Any other element (Empty, Null, the
// types one operation does not send) adds no parameter, so later elements
// shift one placeholder to the left.
#pragma once

#include <string>
#include <vector>

#include "data/variant.h"

namespace mantora::data {

enum class ParameterUse { Query, Command };

/// One statement parameter as the list maps it.
struct MappedParameter {
  std::string name;  // the named text's name, else the element's index or value text
  int ado_type = 0;  // 200 varchar, 5 double, 4 single, 3 integer, 131 numeric, 7 date, 11 boolean
  jet::Value value;
};

std::vector<MappedParameter> map_parameters(const std::vector<Variant>& list, ParameterUse use);

}  // namespace mantora::data
