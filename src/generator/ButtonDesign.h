#pragma once
// The design of a generator-made button, kept in the template's PNG as one
// text chunk, so the button can be painted again at 2 or 3 times its size
// instead of enlarged. The text is lines of "key=value" after a first line
// naming the form:
//
//   Glintex button design 1
//   width=100            height=25             (pixels at 1x)
//   style=Linear Vertical                      (an entry of the Style list)
//   begin=#FFFFFF  end=#C08000  background=#FFFFFF  border-color=#C08000
//   shift=0  border=1  corner-x=6  corner-y=2  (numbers)
//   reverse=0  antialias=1                     (0 or 1)
//
// Reading it is reading outside input: anything malformed, out of range,
// repeated or missing gives no design, and the picture is then used as a
// plain picture.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "generator/PaintButton.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "picture/PngTextChunk.h"

namespace glintex {

// The chunk text of `settings`; a settings without a style entry is written
// with `styleInUse`, the style the gradient painted with.
std::string FormatButtonDesign(const PaintButtonSettings& settings, int styleInUse = 0);

// The settings a chunk text describes (styleIndex always set), or nothing.
std::optional<PaintButtonSettings> ParseButtonDesign(std::string_view text);

// The design held in the bytes of a PNG file, or nothing.
std::optional<PaintButtonSettings> ReadButtonDesign(std::string_view pngBytes);
// The same for a file; nothing also when it cannot be read. Only the start of
// the file is read: the chunk lies before the image data.
std::optional<PaintButtonSettings> ReadButtonDesignFile(const std::filesystem::path& file);

// The transparent colour of a template painted from `settings`: the
// background colour, which fills the area outside the rounded corners, when
// the button has such an area; nothing for a button without corners, whose
// every pixel belongs to the button.
std::optional<Color> ButtonTemplateTransparentColor(const PaintButtonSettings& settings);

// The PNG file of a generator template: `picture` (painted from `settings`)
// with the design chunk and, with `transparent`, ButtonTemplateTransparentColor
// (without, no transparent colour). `settings` must have its style entry set.
std::string EncodeButtonTemplate(const Bitmap& picture, const PaintButtonSettings& settings,
                                 bool transparent = true);

}  // namespace glintex
