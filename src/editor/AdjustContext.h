#pragma once
// What the adjustment dialogs and the effects window reach while open: the
// user, the editor whose WorkingBitmap they change, the project's
// ButtonChanged, the run's random source (noise and spray effects) and the
// editor's context for the commit. Everything outlives the dialog's showing.
#include "base/RandomSource.h"
#include "editor/EditorContext.h"
#include "editor/PictureEditor.h"
#include "project/ProjectState.h"
#include "ui/Ui.h"

namespace glintex {

struct AdjustContext {
  Ui& ui;
  PictureEditor& editor;
  ProjectState& project;
  RandomSource& random;
  const EditorContext& editorContext;
};

}  // namespace glintex
