/*
 * Names new template files so that they collide with nothing in the given folders, and prepares a
 * picture's transparency for a template.
 */
#include "templates/TemplateFile.h"

#include <system_error>

#include "project/MakeRandomName.h"

namespace glintex {

std::string NewTemplateStem(RandomSource& random,
                            const std::vector<std::filesystem::path>& folders) {
  return MakeRandomName(random, [&folders](const std::string& stem) {
    for (const std::filesystem::path& folder : folders) {
      std::error_code ec;
      // With an error code, a check that fails counts as the entry not existing instead of
      // throwing.
      if (std::filesystem::exists(folder / stem, ec)) return true;
      if (std::filesystem::exists(folder / (stem + ".png"), ec)) return true;
    }
    return false;
  });
}

Bitmap TemplatePicture(const Bitmap& picture) {
  Bitmap result = picture;
  if (picture.Contains(1, 1)) {
    result.SetTransparentColor(picture.Pixel(1, 1));
  } else {
    result.ClearFixedTransparentColor();
    result.SetTransparent(false);
  }
  return result;
}

}  // namespace glintex
