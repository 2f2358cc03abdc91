#pragma once
// The places of the window whose being under the mouse changes what the
// program shows: leaving the canvas clears the canvas position in the status
// bar, resting on the Button sub-page's previews shows the mouse-over
// picture, leaving the colour wheel greys the palette's sample.
namespace glintex {

enum class MouseArea { Elsewhere, Canvas, ButtonPreview, ColorWheel };

}  // namespace glintex
