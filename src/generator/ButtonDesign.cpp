/*
 * Writes and reads the button design text and carries it in a PNG text chunk. FormatButtonDesign
 * emits the first line, then one key=value line per key in kKeys order. ParseButtonDesign checks
 * the first line and hands each value to Store. It accepts the result only when every key appeared
 * exactly once and PaintButtonSettingsError reports nothing. EncodeButtonTemplate encodes a copy
 * of the picture as PNG with the chosen transparency and inserts the chunk, which the read
 * functions find again with FindPngTextChunk.
 */
#include "generator/ButtonDesign.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "generator/Gradient.h"
#include "generator/GradientStyle.h"
#include "picture/PictureFile.h"
#include "picture/PngTextChunk.h"

namespace glintex {
namespace {

constexpr std::string_view kFirstLine = "Glintex button design 1";
// The chunk sits right after the header; a file's first bytes are enough.
constexpr std::size_t kDesignReadBytes = 64 * 1024;

// Bytes go out red first: for c = 0x0080C0 the red byte is C0, green 80 and blue 00, which gives
// "#C08000".
std::string Hex(Color c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (int shift : {0, 8, 16}) {  // red, green, blue: the low byte is red
    const unsigned v = (c >> shift) & 0xFF;
    text += kDigits[v >> 4];
    text += kDigits[v & 0xF];
  }
  return text;
}

// Needs '#' plus exactly six hex digits, lower case accepted. Each pair goes back to the byte it
// came from, so ParseHex(Hex(c)) equals the low 24 bits of c.
std::optional<Color> ParseHex(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  Color c = 0;
  for (int i = 0; i < 3; ++i) {
    unsigned v = 0;
    const char* first = text.data() + 1 + 2 * i;
    const auto [end, ec] = std::from_chars(first, first + 2, v, 16);
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    c |= static_cast<Color>(v) << (8 * i);
  }
  return c;
}

// At most four characters, so values lie in −999..9999. from_chars takes no '+' or spaces, and the
// whole text must be used, so "12a" is refused.
std::optional<int> ParseNumber(std::string_view text) {
  int v = 0;
  if (text.empty() || text.size() > 4) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<bool> ParseFlag(std::string_view text) {
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

// The keys in the order they are written; each must appear exactly once.
enum Key { kWidth, kHeight, kStyle, kBegin, kEnd, kBackground, kBorderColor, kShift, kBorder,
           kCornerX, kCornerY, kReverse, kAntialias, kKeyCount };
// Entries must follow the enum order, because a Key indexes this array and parsing turns a found
// position back into a Key.
constexpr std::array<std::string_view, kKeyCount> kKeys = {
    "width", "height", "style", "begin", "end", "background", "border-color",
    "shift", "border", "corner-x", "corner-y", "reverse", "antialias"};

// Stores one value; false when it is not a value of its key.
bool Store(Key key, std::string_view value, PaintButtonSettings& s) {
  auto number = [&](int& field) {
    const std::optional<int> v = ParseNumber(value);
    if (v) field = *v;
    return v.has_value();
  };
  auto colour = [&](Color& field) {
    const std::optional<Color> v = ParseHex(value);
    if (v) field = *v;
    return v.has_value();
  };
  auto flag = [&](bool& field) {
    const std::optional<bool> v = ParseFlag(value);
    if (v) field = *v;
    return v.has_value();
  };
  switch (key) {
    case kWidth: return number(s.width);
    case kHeight: return number(s.height);
    // The text must match a kGradientStyleList entry exactly, case included, and its position
    // becomes styleIndex.
    case kStyle: {
      for (std::size_t i = 0; i < kGradientStyleList.size(); ++i) {
        if (kGradientStyleList[i].text == value) {
          s.styleIndex = static_cast<int>(i);
          return true;
        }
      }
      return false;
    }
    case kBegin: return colour(s.begin);
    case kEnd: return colour(s.end);
    case kBackground: return colour(s.background);
    case kBorderColor: return colour(s.borderColor);
    case kShift: return number(s.shift);
    case kBorder: return number(s.borderWidth);
    case kCornerX: return number(s.cornerX);
    case kCornerY: return number(s.cornerY);
    case kReverse: return flag(s.reverse);
    case kAntialias: return flag(s.antialias);
    case kKeyCount: break;
  }
  return false;
}

}  // namespace

std::string FormatButtonDesign(const PaintButtonSettings& s, int styleInUse) {
  // A set styleIndex wins over styleInUse. The chosen index must name an existing style, or the
  // call throws before any text is built.
  const int style = s.styleIndex.value_or(styleInUse);
  if (!GradientStyleAt(style)) throw std::invalid_argument("no such gradient style");
  std::string text(kFirstLine);
  auto line = [&text](Key key, const std::string& value) {
    text += '\n';
    text += kKeys[key];
    text += '=';
    text += value;
  };
  line(kWidth, std::to_string(s.width));
  line(kHeight, std::to_string(s.height));
  line(kStyle, std::string(kGradientStyleList[static_cast<std::size_t>(style)].text));
  line(kBegin, Hex(s.begin));
  line(kEnd, Hex(s.end));
  line(kBackground, Hex(s.background));
  line(kBorderColor, Hex(s.borderColor));
  line(kShift, std::to_string(s.shift));
  line(kBorder, std::to_string(s.borderWidth));
  line(kCornerX, std::to_string(s.cornerX));
  line(kCornerY, std::to_string(s.cornerY));
  line(kReverse, s.reverse ? "1" : "0");
  line(kAntialias, s.antialias ? "1" : "0");
  return text;
}

std::optional<PaintButtonSettings> ParseButtonDesign(std::string_view text) {
  if (text.size() > kMaxPngTextBytes) return std::nullopt;
  std::size_t end = text.find('\n');
  // The first line must be exactly kFirstLine and must end in a newline, so the first line alone,
  // without key lines, is refused.
  if (text.substr(0, end) != kFirstLine || end == std::string_view::npos) return std::nullopt;
  PaintButtonSettings s;
  std::array<bool, kKeyCount> seen{};
  while (end != std::string_view::npos) {
    const std::size_t begin = end + 1;
    end = text.find('\n', begin);
    // Each line runs to the next newline or to the end of the text. A trailing newline leaves an
    // empty last line, which has no '=' and makes the whole parse fail.
    const std::string_view line = text.substr(begin, end == std::string_view::npos ? end : end - begin);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto key = std::find(kKeys.begin(), kKeys.end(), line.substr(0, equals));
    if (key == kKeys.end()) return std::nullopt;
    const auto k = static_cast<Key>(key - kKeys.begin());
    // A repeated key, or a value that Store rejects, ends the parse; seen is set only after a
    // successful store.
    if (seen[k] || !Store(k, line.substr(equals + 1), s)) return std::nullopt;
    seen[k] = true;
  }
  if (std::find(seen.begin(), seen.end(), false) != seen.end()) return std::nullopt;
  if (PaintButtonSettingsError(s)) return std::nullopt;
  return s;
}

std::optional<PaintButtonSettings> ReadButtonDesign(std::string_view pngBytes) {
  const std::optional<std::string> text = FindPngTextChunk(pngBytes, kButtonDesignKeyword);
  if (!text) return std::nullopt;
  return ParseButtonDesign(*text);
}

std::optional<PaintButtonSettings> ReadButtonDesignFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The buffer starts at kDesignReadBytes and is cut to what was actually read. A short file is
  // passed whole; a long one only up to its first 64 KiB.
  std::string bytes(kDesignReadBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ReadButtonDesign(bytes);
}

std::optional<Color> ButtonTemplateTransparentColor(const PaintButtonSettings& settings) {
  Gradient gradient;
  PaintButtonScratch scratch;
  // Paints at scale 1 into throwaway buffers only to learn from OutsideCorners whether the button
  // has an area outside its corners; the test is whether any entry equals 1.
  PaintButtonAt(settings, 1, gradient, scratch);
  const std::vector<std::uint8_t> outside = OutsideCorners(scratch);
  if (std::find(outside.begin(), outside.end(), 1) == outside.end()) return std::nullopt;
  return settings.background;
}

std::string EncodeButtonTemplate(const Bitmap& picture, const PaintButtonSettings& settings,
                                 bool transparent) {
  // Works on a copy, so the caller's picture keeps its own transparency settings. Without a
  // colour, both the fixed transparent colour and the transparent flag are cleared.
  Bitmap marked = picture;
  const std::optional<Color> colour =
      transparent ? ButtonTemplateTransparentColor(settings) : std::nullopt;
  if (colour) {
    marked.SetTransparentColor(*colour);
  } else {
    marked.ClearFixedTransparentColor();
    marked.SetTransparent(false);
  }
  return WithPngTextChunk(EncodePicture(marked, PictureFormat::Png), kButtonDesignKeyword,
                          FormatButtonDesign(settings));
}

}  // namespace glintex
