#pragma once
// One text chunk ("tEXt": a keyword, a zero byte, Latin-1 text) read from or
// put into the bytes of a PNG file, without decoding the picture. Readers of
// pictures ignore such chunks, so a text travels with the picture through
// any viewer.
#include <optional>
#include <string>
#include <string_view>

namespace glintex {

// The keyword under which a template the button generator painted keeps its
// design (the text itself is read in generator/ButtonDesign.h).
inline constexpr std::string_view kButtonDesignKeyword = "Glintex button";

// The longest text read back; a chunk with more is not ours and is ignored.
inline constexpr std::size_t kMaxPngTextBytes = 4096;

// The text of the first intact tEXt chunk named `keyword` before the image
// data, or nothing: no such chunk, a damaged file, a chunk whose checksum
// does not match or whose text is longer than kMaxPngTextBytes. Never throws
// for any input.
std::optional<std::string> FindPngTextChunk(std::string_view png, std::string_view keyword);

// `png` with one tEXt chunk `keyword` holding `text` right after the header
// chunk; any tEXt chunk of that keyword it held is dropped. Throws
// std::invalid_argument when `png` does not start with a PNG signature and
// header chunk, or the keyword is not 1 to 79 printable characters.
std::string WithPngTextChunk(std::string_view png, std::string_view keyword, std::string_view text);

}  // namespace glintex
