#pragma once
// The look shared by all buttons of a project: the chosen size, the BMP
// copies of the chosen normal and mouse-over templates, the two caption
// fonts, the caption alignment, the preview colour (also the page colour
// of exported HTML) and the sub-menu buttons' own templates.
#include <string>

#include "picture/Color.h"
#include "picture/Font.h"
#include "project/CaptionAlign.h"

namespace glintex {

// "Sub-menu buttons": templates and a size of their own for the sub-entries
// of the drop-downs. Off, sub-entries are drawn like the bar's buttons.
struct SubMenuLook {
  bool own = false;
  int Width = 0;
  int Height = 0;
  // The chosen template PNGs (not their BMP copies, which a rescan renumbers).
  std::string NormalTemplate;
  std::string OverTemplate;

  friend bool operator==(const SubMenuLook&, const SubMenuLook&) = default;
};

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
  SubMenuLook subMenu;

  friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

}  // namespace glintex
