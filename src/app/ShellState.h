#pragma once
// What the main window shows, as plain state: the page of the main notebook
// and the wizard's sub-page, which bottom bar is visible, what is enabled,
// the status-bar texts, the caption and the window's translucency. The
// desktop program draws exactly this; handlers change it.
#include <array>
#include <string>

#include "ui/MouseArea.h"
#include "picture/Bitmap.h"
#include "ui/ShownPages.h"

namespace glintex {

// The page fields (`page`, `subPage`) come from ShownPages.
struct ShellState : ShownPages {
  static constexpr int kOpaque = 255;
  static constexpr int kTranslucentOpacity = 200;

  std::string caption = "Glintex";

  bool wizardNavigatorVisible = true;       // navigation navigator: Export To HTML, Back, Next
  bool workshopNavigatorVisible = false;  // workshop navigator: New, Save as Template, ...
  bool ExportToHtmlButtonEnabled = false;           // "Export To HTML" button
  bool ExportToHtmlItemEnabled = false;    // File > "Export to HTML..."
  bool SaveItemEnabled = false;            // File > "Save"
  bool saveAsButtonEnabled = false;             // "Save As ..." of the workshop navigator
  bool workshopNextEnabled = true;            // workshop "Next"
  bool workshopBackEnabled = true;            // workshop "Back" (never shown)
  bool navigationButtonEnabled = true;      // top "Navigation"

  // Status bar panels 0..3 (widths 150, 150, 300, the rest).
  std::array<std::string, 4> statusPanels;

  bool translucent = false;  // translucencyButton toggles it
  int opacity = kTranslucentOpacity;

  // File > "Previous Buttons Folder" (hidden; Ctrl+F11 works while enabled).
  bool PreviousButtonsFolderItemEnabled = true;

  // The floating preview window of the workshop, its background colour and
  // its picture (previewPicture: the edited button at its real size).
  bool previewWindowVisible = false;
  unsigned previewWindowColor = 0xFFFFFF;
  Bitmap previewPicture;
  // Counts the times the editor was entered; at each, the desktop program
  // puts the preview window at (10, 10) and the Effects window at the
  // screen's top right.
  int floatingWindowsPlaced = 0;

  bool PreviewWanted = false;  // the floating preview window is wanted

  // The normal preview (normalPreview) hides while the mouse rests on a preview, so
  // the mouse-over preview beneath shows.
  bool NormalPreviewVisible = true;
  MouseArea mouseArea = MouseArea::Elsewhere;  // the place under the mouse
};

}  // namespace glintex
