#include "nav/ButtonRenderer.h"

#include <filesystem>
#include <stdexcept>

#include "nav/ButtonCaption.h"
#include "nav/TransparentBackground.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

Bitmap LoadTemplate(const std::string& path, const char* which) {
  if (path.empty()) {
    throw std::runtime_error(std::string("No ") + which + " button picture is chosen.");
  }
  Bitmap picture = ReadPicture(path);
  picture.SetTransparent(false);  // rendered buttons are opaque unless made transparent below
  return picture;
}

BackgroundMask BackgroundOf(const Bitmap& picture, const ButtonRenderOptions& options,
                            const std::optional<Color>& declared) {
  if (!options.transparentBackground) return {};
  const Color key = declared ? *declared : picture.Pixel(1, 1);
  if (key == kNoColor) return {};
  return FindBackground(picture, key);
}

}  // namespace

Size RenderButtonPictures(const TButtonLook& look, const std::vector<TNavItem>& entries,
                          const std::string& kodaFolder, const ButtonRenderOptions& options) {
  Size last;
  if (entries.empty()) return last;
  std::error_code ec;
  std::filesystem::create_directories(kodaFolder, ec);

  // The templates are read once; every entry draws on a fresh copy.
  const Bitmap normal = LoadTemplate(look.NormalPicture, "normal");
  const Bitmap over = LoadTemplate(look.OverPicture, "mouse-over");
  const BackgroundMask normalBackground =
      BackgroundOf(normal, options, options.normalTransparentColor);
  const BackgroundMask overBackground = BackgroundOf(over, options, options.overTransparentColor);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string number = std::to_string(i);
    Bitmap picture = normal;
    DrawCaption(picture, look.NormalFont, entries[i].Caption, look.Align);
    MakeBackgroundTransparent(picture, normalBackground);
    WritePicture(kodaFolder + "/normal_" + number + ".png", picture, WriteMode::WorkFile);

    picture = over;
    DrawCaption(picture, look.OverFont, entries[i].Caption, look.Align);
    MakeBackgroundTransparent(picture, overBackground);
    WritePicture(kodaFolder + "/over_" + number + ".png", picture, WriteMode::WorkFile);
  }
  return {over.Width(), over.Height()};
}

}  // namespace glintex
