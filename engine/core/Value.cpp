/*
 * Reads the held content as another kind on demand; each reading handles its own special cases and
 * leaves the rest to asDouble.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool Value::asBool() const {
  // Texts go by their wording, not their number: "0.0" is true although it reads as 0.
  if (const auto* text = std::get_if<std::string>(&content_)) return !text->empty() && *text != "0" && *text != "false";
  return asDouble() != 0;
}

int Value::asInt() const {
  const double number = asDouble();
  // Converting a double beyond the range of int is undefined, so it is clamped first: 3e9 gives
  // INT_MAX. Clamping does not remove NaN, which is why it is handled apart.
  return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double Value::asDouble() const {
  if (const auto* flag = std::get_if<bool>(&content_)) return *flag;
  if (const auto* whole = std::get_if<int>(&content_)) return *whole;
  if (const auto* number = std::get_if<double>(&content_)) return *number;
  double parsed = 0;
  if (const auto* text = std::get_if<std::string>(&content_)) {
    // from_chars does not skip blanks itself. The min turns "not found" into the end of an
    // all-blank text. Parsing stops at the first character that does not fit, so "12px" gives 12,
    // and a failure leaves 0.
    const size_t blanks = std::min(text->find_first_not_of(" \t"), text->size());
    std::from_chars(text->data() + blanks, text->data() + text->size(), parsed);
  }
  return parsed;
}

std::string Value::asString() const {
  if (const auto* text = std::get_if<std::string>(&content_)) return *text;
  if (const auto* flag = std::get_if<bool>(&content_)) return *flag ? "true" : "false";
  // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 2.0 gives "2".
  return isNull() ? "" : format("%.15g", asDouble());
}

}  // namespace engine
