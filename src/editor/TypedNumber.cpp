/*
 * Parses a typed whole number. It trims spaces and tabs, takes at most one sign, requires
 * from_chars to consume every remaining character as unsigned digits, and turns overflow into
 * INT_MIN or INT_MAX.
 */
#include "editor/TypedNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace glintex {

std::optional<int> ReadTypedNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would take a second sign; only digits may follow the first.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  unsigned magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Trailing text such as "12px" stops the parse short of the end and fails.
  if (end != text.data() + text.size()) return std::nullopt;
  constexpr unsigned kLargest = std::numeric_limits<int>::max();
  // "-3000000000" gives INT_MIN. "-2147483648" also lands here, because its magnitude exceeds
  // INT_MAX, and so it still reads exactly.
  if (ec == std::errc::result_out_of_range || magnitude > kLargest) {
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  const int value = static_cast<int>(magnitude);
  // At this point magnitude ≤ INT_MAX, so negating cannot overflow.
  return negative ? -value : value;
}

}  // namespace glintex
