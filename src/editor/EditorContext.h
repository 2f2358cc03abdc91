#pragma once
// What the editor's handlers reach outside the editor: the user, the
// project's flags, the shared colour dialog, the main window's page, status
// panels, workshop navigator and floating Preview window, and the steps that
// belong to other parts of the program, as callbacks. Everything outlives
// the call.
#include <array>
#include <functional>
#include <string>

#include "base/RandomSource.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "project/ColorDialog.h"
#include "project/ProjectState.h"
#include "ui/ShownPages.h"
#include "ui/Ui.h"

namespace glintex {

struct EditorContext {
  Ui& ui;
  ProjectState& project;  // ButtonChanged
  ColorDialogState& colorDialog;
  ShownPages& pages;  // page 0 is the editor, page 1 the new-button page
  std::array<std::string, 4>& statusPanels;

  // The workshop navigator's Back (workshopBackButton), Next (workshopNextButton) and "Save As ..." (saveAsButton).
  bool& workshopBackEnabled;
  bool& workshopNextEnabled;
  bool& saveAsButtonEnabled;

  // The floating Preview window: its picture (previewPicture, a copy of
  // EditedPicture), whether it is on screen, the colour of its panel.
  Bitmap& previewPicture;
  bool& previewVisible;
  Color& previewColor;

  // The colour of the new-button page's picture panel (BackdropColor).
  Color newButtonBackdrop = 0xFFFFFF;

  // Paints EditedPicture from the new-button page's settings (Repaint). Must be set.
  std::function<void()> paintNewButton = {};
  // The "Button" tab of the main window (OnWorkshopClicked). Must be set.
  std::function<void()> showWorkshop = {};
  // Puts the Preview window at (10, 10) of the screen and the Effects window
  // at the screen's top right. May be empty.
  std::function<void()> placeFloatingWindows = {};
  // Save as Template, run when the user answers Yes to "Save button changes
  // as template?"; false when the template could not be written (the user
  // has been told). Empty runs nothing.
  std::function<bool()> saveAsTemplate = {};
  // The program's one source of chance, for the spray. When empty the
  // editor draws from a source of its own (seeded by GLINTEX_SEED if set).
  RandomSource* random = nullptr;
};

}  // namespace glintex
