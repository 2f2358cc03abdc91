/*
 * Validates, converts and cuts UTF-8 text, and compares names with ASCII-only case folding.
 * SequenceLength is the shared check: IsValidUtf8 walks by the lengths it reports, CutUtf8 asks it
 * whether the last sequence fits, and the character counters step one byte where it gives 0. The
 * Windows-1252 and UTF-16LE conversions encode non-ASCII characters through AppendUtf8.
 */
#include "base/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace glintex {
namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; undefined bytes map to
// their own value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence that starts at `i`, or 0 when
// the bytes there do not form one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const unsigned char b0 = ByteAt(text, i);
  if (b0 < 0x80) return 1;
  std::size_t len = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  // Lead bytes 0xC0, 0xC1 and 0xF5 upward, and continuation bytes, fall to the last branch and
  // give 0.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Checked before any further byte is read, so a sequence cut short by the end of the text gives
  // 0.
  if (text.size() - i < len) return 0;
  const unsigned char b1 = ByteAt(text, i + 1);
  // Only the second byte has a narrowed range; E0 9F 80, for example, fails because 0x9F is below
  // 0xA0.
  if (b1 < lo || b1 > hi) return 0;
  for (std::size_t k = 2; k < len; ++k) {
    if (!IsContinuation(ByteAt(text, i + k))) return 0;
  }
  return len;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t len = SequenceLength(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Example: U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  // ASCII stays one byte while other bytes become two or three, so this is only a guess and the
  // string may still grow.
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else if (b < 0xA0) {
      AppendUtf8(out, kCp1252High[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string DecodeStoredText(std::string_view bytes) {
  // Valid UTF-8 is kept even where it would also read as Windows-1252: C3 A9 stays one character,
  // not two.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Windows1252ToUtf8(bytes);
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  const std::size_t units = bytes.size() / 2;
  auto unitAt = [&](std::size_t k) -> char32_t {
    // Little-endian: the second byte of each unit is the high one.
    return static_cast<char32_t>(ByteAt(bytes, 2 * k) | (ByteAt(bytes, 2 * k + 1) << 8));
  };
  for (std::size_t k = 0; k < units; ++k) {
    const char32_t u = unitAt(k);
    // A high surrogate pairs only with a low one right after it: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
      const char32_t next = unitAt(k + 1);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
        ++k;
        continue;
      }
    }
    AppendUtf8(out, u);  // an unpaired surrogate becomes U+FFFD
  }
  return out;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t cut = maxBytes;
  // Step back over at most three continuation bytes to the sequence start;
  // drop that sequence only if it does not fit whole.
  std::size_t start = cut;
  while (start > 0 && cut - start < 3 && IsContinuation(ByteAt(text, start))) --start;
  // Cutting E2 82 AC at 2 steps start back to 0; that sequence needs 3 bytes, so cut becomes 0.
  if (start < cut && SequenceLength(text, start) > cut - start) cut = start;
  return text.substr(0, cut);
}

std::string_view CutUtf8Characters(std::string_view text, std::size_t maxCharacters) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < maxCharacters && i < text.size(); ++n) {
    // A byte that starts no valid sequence advances by one, so the loop always moves forward.
    i += std::max<std::size_t>(1, SequenceLength(text, i));
  }
  return text.substr(0, i);
}

std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t n = 0;
  // Steps exactly as CutUtf8Characters does, so cutting to this count keeps the whole text.
  for (std::size_t i = 0; i < text.size(); ++n) {
    i += std::max<std::size_t>(1, SequenceLength(text, i));
  }
  return n;
}

// Only A..Z and a..z change, so bytes of multibyte sequences are left as they are.
char AsciiToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string AsciiLowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiToLower(c);
  return out;
}

std::string AsciiUppercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiToUpper(c);
  return out;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoreAsciiCase(a, b) == 0;
}

int CompareIgnoreAsciiCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned bytes, so bytes above 0x7F sort after every ASCII byte.
    const auto x = static_cast<unsigned char>(AsciiToLower(a[i]));
    const auto y = static_cast<unsigned char>(AsciiToLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With equal prefixes the shorter text sorts first: "ab" before "ABC".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace glintex
