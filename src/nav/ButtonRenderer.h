#pragma once
// Renders the button pictures of a bar: for entry i, its caption drawn on the
// normal template in the normal font, written to renderedPicturesFolder + "/normal_" + i +
// ".png", and the same with the mouse-over template and font to "over_" + i +
// ".png"; for its sub-entry m the same with "i_m" for i ("normal_2_0.png"),
// drawn on the sub-menu templates when the options give some.
// For each further density d (2 or 3) the same pictures at d times
// the size go to "normal_" + i + "@dx.png" and "over_" + i + "@dx.png": the
// template at that density (TemplateAtDensity.h) and the caption drawn with
// its font at d times the height, aligned the same way. Existing files are
// replaced, none are deleted. Cost: one caption and one PNG write per
// picture; the templates are read once and made ready once per density.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generator/PaintButton.h"
#include "nav/ButtonLook.h"
#include "picture/Canvas.h"
#include "picture/Color.h"
#include "project/NavItem.h"

namespace glintex {

// The templates of the sub-entries' buttons: the pictures to draw on (BMP
// copies), and as for the bar's, their declared transparent colours,
// designs and PNG files.
struct SubMenuTemplates {
  std::string normalPicture;
  std::string overPicture;
  std::optional<Color> normalTransparentColor;
  std::optional<Color> overTransparentColor;
  std::optional<PaintButtonSettings> normalDesign;
  std::optional<PaintButtonSettings> overDesign;
  std::string normalTemplateFile;
  std::string overTemplateFile;
};

// What was rendered: the size of the bar's pictures and of the sub-entries'
// (the same as the bar's without templates of their own); {0, 0} for none.
struct RenderedSizes {
  Size bar;
  Size subMenu;
};

// One picture as drawn, before it is written.
struct RenderedPicture {
  const Bitmap& picture;
  // One byte a pixel, 255 opaque; empty: the picture's transparent colour
  // (when it is marked transparent) is all that is see-through.
  const std::vector<std::uint8_t>& alpha;
  const std::string& number;  // "3", or "3_1" for a sub-entry
  bool over = false;
  int density = 1;
};

// Takes the pictures in place of files (sheets, other file formats): Begin
// before the first picture, then every picture of density 1, of the next
// density, and so on, then Finish. Throwing stops the rendering.
class RenderedPictureSink {
 public:
  virtual ~RenderedPictureSink() = default;
  virtual void Begin(const RenderedSizes& sizes) = 0;
  virtual void Take(const RenderedPicture& picture) = 0;
  virtual void Finish() = 0;
};

struct ButtonRenderOptions {
  // false: the pictures are opaque. true: each template's background
  // (TransparentBackground.h) is transparent in the pictures drawn from it.
  bool transparentBackground = false;
  // The templates' transparent colours; nothing: the colour of the
  // template's pixel (1, 1), the one a saved template declares.
  std::optional<Color> normalTransparentColor;
  std::optional<Color> overTransparentColor;
  // The densities to render, each 1 to 3; 1 is always rendered.
  std::vector<int> densities{1};
  // The designs the templates' PNGs carry, and the PNGs themselves (beside
  // which NAME@2x.png and NAME@3x.png are looked for); empty: none.
  std::optional<PaintButtonSettings> normalDesign;
  std::optional<PaintButtonSettings> overDesign;
  std::string normalTemplateFile;
  std::string overTemplateFile;
  // The sub-entries' own templates ("Sub-menu buttons"); nothing: the bar's.
  std::optional<SubMenuTemplates> subMenu;
  // Set: the pictures go to the sink, and no file is written.
  RenderedPictureSink* sink = nullptr;
};

// Throws std::runtime_error naming the file when a template cannot be read
// or a picture cannot be written, or when no template is chosen; the
// pictures written before stay.
RenderedSizes RenderButtonPictures(const ButtonLook& look, const std::vector<NavItem>& entries,
                          const std::string& renderedPicturesFolder, const ButtonRenderOptions& options = {});

}  // namespace glintex
