#pragma once
// Everything the HTML generator reads: the navigation list, the bar layout,
// the rendered picture size and the export names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/Color.h"
#include "project/ExportMarkup.h"
#include "project/ExportPictures.h"
#include "project/NavItem.h"

namespace glintex {

// The maker's web address named in the generated page; `[Config] Maker` in
// "glintex.cfg" overrides it.
inline constexpr std::string_view kDefaultMaker = "https://glintex.app/";

struct HtmlCodeInput {
  // The size of a sub-entry's pictures.
  int SubWidth() const { return SubMenuPictureWidth > 0 ? SubMenuPictureWidth : PictureWidth; }
  int SubHeight() const { return SubMenuPictureHeight > 0 ? SubMenuPictureHeight : PictureHeight; }

  // In display order; entry i uses normal_i.png, over_i.png, its sub-entry m
  // normal_i_m.png, over_i_m.png.
  std::vector<NavItem> Entries;
  bool Horizontal = true;           // "Horizontal" checked
  bool Vertical = false;            // "Vertical" checked; both may be unchecked
  int Space = 4;                    // the "Space" slider, 0 to 25
  int PictureWidth = 0;             // size of the rendered pictures in pixels
  int PictureHeight = 0;
  // The sub-entries' pictures, when their templates have a size of their
  // own; 0: the same as the bar's.
  int SubMenuPictureWidth = 0;
  int SubMenuPictureHeight = 0;
  Color PageColor = 0xFFFFFF;       // background of the page form
  std::string ButtonsFolderName;    // picture folder beside the HTML file
  bool FullPageMode = false;        // true: a whole page; false: the code fragment
  std::string HtmlFileLocation;     // folder named in the "HTML File Location" box
  std::string Maker{kDefaultMaker};
  std::string Language = "en";      // the page's language tag (a full modern page's lang)
  ExportMarkup Markup = ExportMarkup::Classic;
  // Modern markup only: the densities of the pictures (1 always; 2 and 3 add
  // normal_i@2x.png and so on) and the entry marked as the current page, or
  // with CurrentSubEntry that sub-entry of it (the entry then marks the
  // section the page is in).
  std::vector<int> Densities{1};
  // Modern markup only: the pictures as files or packed into sheets, and
  // their encoding.
  PictureLayout Pictures = PictureLayout::Files;
  PictureEncoding Encoding = PictureEncoding::Png;
  std::optional<std::size_t> CurrentEntry;
  std::optional<std::size_t> CurrentSubEntry;
};

}  // namespace glintex
