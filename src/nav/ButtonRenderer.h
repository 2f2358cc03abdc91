#pragma once
// Renders the button pictures of a bar: for entry i, its caption drawn on the
// normal template in the normal font, written to koda + "/normal_" + i +
// ".png", and the same with the mouse-over template and font to "over_" + i +
// ".png". Pictures are written opaque; existing files are overwritten, none
// are deleted. Cost: one BMP read, one caption and one PNG write per picture.
#include <string>
#include <vector>

#include "nav/TButtonLook.h"
#include "picture/Canvas.h"
#include "project/TNavItem.h"

namespace glintex {

// Returns the size of the last picture rendered ({0, 0} for no entries).
// Throws std::runtime_error naming the file when a template cannot be read
// or a picture cannot be written, or when no template is chosen; the
// pictures written before stay.
Size RenderButtonPictures(const TButtonLook& look, const std::vector<TNavItem>& entries,
                          const std::string& kodaFolder);

}  // namespace glintex
