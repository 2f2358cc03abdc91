/*
 * Compares URLs with the link prefixes using a case fold that lowers only A to Z, either to strip
 * those prefixes in array order or to tell a bare prefix from a URL that holds an address.
 */
#include "nav/LinkPrefix.h"

#include <algorithm>

namespace glintex {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string StripLinkPrefix(std::string_view url) {
  for (std::string_view prefix : kLinkPrefixes) {
    if (StartsWithIgnoringCase(url, prefix)) url.remove_prefix(prefix.size());
  }
  return std::string(url);
}

bool UrlHasAddress(std::string_view url) {
  return std::none_of(kLinkPrefixes.begin(), kLinkPrefixes.end(),
                      [url](std::string_view prefix) { return EqualIgnoringCase(url, prefix); });
}

}  // namespace glintex
