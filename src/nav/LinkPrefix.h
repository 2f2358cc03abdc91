#pragma once
// The scheme prefixes that the entry dialog's link-type box writes in front
// of a URL, and the two text functions built on them. Letter case is compared
// for ASCII letters only; other bytes (UTF-8 included) must match exactly.
#include <array>
#include <string>
#include <string_view>

namespace glintex {

// Indexed by link type: 0 web site, 1 FTP, 2 e-mail.
inline constexpr std::array<std::string_view, 3> kLinkPrefixes = {"http://", "ftp://", "mailto:"};

// Removes a leading "http://", then a leading "ftp://", then a leading
// "mailto:", each at most once and each from what the previous step left.
std::string StripLinkPrefix(std::string_view url);

// False when the URL is nothing but one of the three prefixes (in any letter
// case); true otherwise, an empty URL included.
bool UrlHasAddress(std::string_view url);

}  // namespace glintex
