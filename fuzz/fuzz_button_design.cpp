// Feeds any bytes to the reader of a generator template's design: as the
// chunk's text, and as a PNG file that may hold the chunk. A design that
// reads must write and read back to the same settings, and a text chunk put
// into a PNG must be found again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "generator/ButtonDesign.h"
#include "picture/PngTextChunk.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckRoundTrip(const std::optional<glintex::PaintButtonSettings>& design) {
  if (!design) return;
  Check(design->styleIndex.has_value());
  Check(glintex::ParseButtonDesign(glintex::FormatButtonDesign(*design)) == design);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using glintex::kButtonDesignKeyword;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(glintex::ParseButtonDesign(bytes));

  const std::optional<std::string> text = glintex::FindPngTextChunk(bytes, kButtonDesignKeyword);
  Check(!text || text->size() <= glintex::kMaxPngTextBytes);
  const std::optional<glintex::PaintButtonSettings> design = glintex::ReadButtonDesign(bytes);
  Check(!design || (text && glintex::ParseButtonDesign(*text) == design));
  CheckRoundTrip(design);

  try {
    const std::string text2 = "width=12\nheight=7";
    const std::string marked = glintex::WithPngTextChunk(bytes, kButtonDesignKeyword, text2);
    Check(glintex::FindPngTextChunk(marked, kButtonDesignKeyword) == text2);
  } catch (const std::invalid_argument&) {
    // Not a PNG with a header chunk.
  }
  return 0;
}
