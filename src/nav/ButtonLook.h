#pragma once
// The look shared by all buttons of a project: the chosen size, the BMP
// copies of the chosen normal and mouse-over templates, the two caption
// fonts, the caption alignment and the preview colour (also the page colour
// of exported HTML).
#include <string>

#include "picture/Color.h"
#include "picture/Font.h"
#include "project/CaptionAlign.h"

namespace glintex {

struct ButtonLook {
  // The hidden size boxes `widthBox` / `heightBox`; 200 x 200 until a size
  // is chosen.
  int Width = 200;
  int Height = 200;
  std::string NormalPicture;  // path of the BMP copy in Laps, or empty
  std::string OverPicture;
  Font NormalFont;  // "MS Sans Serif", height -11, regular, black
  Font OverFont;
  CaptionAlign align = CaptionAlign::Center;  // the "Align" box
  Color PreviewColor = 0xFFFFFF;

  friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

}  // namespace glintex
