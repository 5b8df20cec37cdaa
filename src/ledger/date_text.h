// date_text.h — the date text the ledger and summary statements put between
// # signs: "yyyy/mm/dd" (four-digit year, two-digit month and day).
#pragma once

#include <optional>
#include <string>

namespace mantora::ledger {

/// The date text of the day of `date` (an Access day count; any time of day
/// is dropped): 7 March 2024 gives "2024/03/07".
std::string texto_fecha(double date);
/// The date text of a date typed in any form the shop's locale reads; "" when
/// the text is not a date (a time alone is not a date either).
std::string texto_fecha(const std::string& fecha);
/// The day (Access day count, midnight) of a date text or typed date;
/// nothing when it is not a date.
std::optional<double> dia_de(const std::string& fecha);

}  // namespace mantora::ledger
