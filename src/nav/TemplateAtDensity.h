#pragma once
// A button template made ready for one picture density: 2x and 3x pictures
// for screens with two or three device pixels per CSS pixel.
//
// A template the generator painted carries its design (ButtonDesign.h) and
// is painted again at the density. Another one uses NAME@2x.png /
// NAME@3x.png beside its file when there is one (stretched to the size if it
// has another), else it is enlarged by pixel replication, its look kept
// exactly. Density 1 is always the template itself.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "generator/PaintButton.h"
#include "nav/TransparentBackground.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"

namespace glintex {

// A template as the renderer has it: its picture at the button size
// (opaque), the design its PNG carries, the PNG itself and the transparent
// colour it declares.
struct TemplateSource {
  Bitmap picture;
  std::optional<PaintButtonSettings> design;
  std::filesystem::path file;  // may be empty: no denser files to look for
  std::optional<Color> declaredTransparentColor;
};

// The template at one density and what of it turns transparent when the
// background is made transparent: for a design with rounded corners the
// share of each pixel the corners leave to the page (an alpha plane), for a
// design with square corners nothing, else the background found by the
// template's transparent colour (TransparentBackground.h).
struct DenseTemplate {
  int density = 1;
  Bitmap picture;
  std::vector<std::uint8_t> alpha;  // set for a rounded design: 255 opaque
  BackgroundMask background;        // set for a template without a design
};

// The design of `source` when it describes a button of the picture's size.
bool UsesDesign(const TemplateSource& source);

// `source` at `density` (1 to kHighestDensity). With `transparent`, the area
// that turns transparent is found too. Throws std::runtime_error when a
// denser file beside the template exists but cannot be read, and when the
// denser picture would pass a quarter of the pixels a picture may have
// (a huge picture chosen as a template), before it is made.
DenseTemplate TemplateAtDensity(const TemplateSource& source, int density, bool transparent);

// Makes the background of `picture`, drawn from `dense`, transparent: gives
// its alpha plane when `dense` has one (pixels the caption painted are
// opaque, the others keep the template's alpha), else marks the picture's
// transparent colour and gives an empty plane.
std::vector<std::uint8_t> MakeTemplateBackgroundTransparent(Bitmap& picture,
                                                           const DenseTemplate& dense);

// NAME@<density>x.png beside `file`.
std::filesystem::path DenserFile(const std::filesystem::path& file, int density);

}  // namespace glintex
