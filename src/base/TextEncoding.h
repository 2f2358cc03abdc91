#pragma once
// Text encoding helpers. Texts are UTF-8 inside the program; files read from
// elsewhere that are not valid UTF-8 are taken as Windows-1252. All functions
// are linear in the length of the text and never read past it.
#include <cstddef>
#include <string>
#include <string_view>

namespace glintex {

// True when `text` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view text);

// Converts Windows-1252 bytes to UTF-8. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the characters of the same
// value (U+0081 ...), as Windows' own conversion does, so no byte is lost.
std::string Windows1252ToUtf8(std::string_view bytes);

// Text as stored in a file: valid UTF-8 is taken as it is, anything else is
// read as Windows-1252.
std::string DecodeStoredText(std::string_view bytes);

// Appends the UTF-8 form of one code point; surrogates and values above
// U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// Converts UTF-16LE code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// inside a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

// The prefix of `text` holding at most `maxCharacters` characters (code
// points; bytes that are not part of a sequence count one each).
std::string_view CutUtf8Characters(std::string_view text, std::size_t maxCharacters);

// Number of characters in `text`, counted as CutUtf8Characters counts them.
std::size_t Utf8CharacterCount(std::string_view text);

// Case-insensitive comparison of ASCII letters only; other bytes compare as
// they are. This is how the program compares section, key, property and
// folder names.
char AsciiToLower(char c);
char AsciiToUpper(char c);
std::string AsciiLowercase(std::string_view text);
std::string AsciiUppercase(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);
// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace glintex
