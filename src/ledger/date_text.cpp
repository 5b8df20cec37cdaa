// date_text.cpp — the ledger's date text.
#include "ledger/date_text.h"

#include <cmath>
#include <cstdio>

#include "jet/dates.h"

namespace mantora::ledger {

std::string texto_fecha(double date) {
  const jet::DateParts p = jet::date_parts(std::trunc(date));
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", p.year, p.month, p.day);
  return text;
}

std::optional<double> dia_de(const std::string& fecha) {
  const auto d = jet::parse_date(fecha);
  if (!d || (*d >= 0 && *d < 1)) return std::nullopt;  // a time alone is not a day
  return std::trunc(*d);
}

std::string texto_fecha(const std::string& fecha) {
  const auto d = dia_de(fecha);
  return d ? texto_fecha(*d) : std::string();
}

}  // namespace mantora::ledger
