#pragma once
// A project's content as values: ProjectSnapshot is what a save writes,
// LoadedProject what an open read and what it changes. The main window fills
// the one from its controls and applies the other to them.
#include <optional>
#include <string>
#include <vector>

#include "picture/Color.h"
#include "picture/Font.h"
#include "project/CaptionAlign.h"
#include "project/NavItem.h"
#include "project/glx/FontMember.h"
#include "project/glx/ListMember.h"
#include "picture/PictureSize.h"

namespace glintex {

// The sub-menu buttons' own templates, as a save takes them.
struct SubMenuPictures {
  std::string normalPicture;  // template files (any picture the program reads)
  std::string overPicture;
  std::optional<std::string> normalDesign;
  std::optional<std::string> overDesign;

  bool operator==(const SubMenuPictures&) const = default;
};

struct ProjectSnapshot {
  std::vector<NavItem> entries;     // navigationList, in display order
  std::vector<ListColumn> columns;  // navigationList's headings and widths
  Font normalFont;                   // FontDialognormal
  Font overFont;                     // FontDialogOver
  CaptionAlign align = CaptionAlign::Center;
  int space = 4;                     // spaceSlider, 0..25
  bool horizontal = true;            // horizontalCheck checked; typehv 1, else 0
  Color canvas = 0xFFFFFF;           // face colour of the preview panel previewArea
  std::string htmlStartFolder;               // the folder browser's path (HTML start folder)
  std::string buttonsFolderName;                   // ButtonsFolderName
  std::string pageLanguage;  // the exported page's language; empty: the program's
  // The BMP copies of the chosen templates (NormalPicture, OverPicture);
  // empty when none is chosen.
  std::string normalPicture;
  std::string overPicture;
  // The designs the chosen templates were painted from (the text of their
  // PNGs' design chunk), kept in the project's pictures; nothing for a
  // template without one.
  std::optional<std::string> normalDesign;
  std::optional<std::string> overDesign;
  // Sub-menu buttons with templates of their own; nothing: like the bar's.
  std::optional<SubMenuPictures> subMenu;

  bool operator==(const ProjectSnapshot&) const = default;
};

struct LoadedProject {
  std::vector<NavItem> entries;
  std::optional<std::vector<ListColumn>> columns;  // nullopt: keep the current headings
  std::optional<FontProperties> normalFont;         // nullopt: the member is missing
  std::optional<FontProperties> overFont;
  CaptionAlign align = CaptionAlign::Center;
  int space = 4;
  std::optional<bool> horizontal;  // nullopt: leave the orientation boxes alone
  Color canvas = 0xFFFFFF;
  std::string htmlStartFolder;
  std::string buttonsFolderName;                   // always empty or a valid picture folder name
  std::string pageLanguage;                        // always empty or a language tag
  std::vector<std::string> members;  // the names found in the file, marker excepted
  // The size of the sub-menu buttons' own templates ("submenua.png" and
  // "submenub.png" in the project folder); nothing when the project has none.
  std::optional<PictureSize> subMenuSize;

  // What the open changes in `snapshot` (the picture paths stay: the opened
  // pictures are picked from the project folder by the rescan).
  void ApplyTo(ProjectSnapshot& snapshot) const;
};

}  // namespace glintex
