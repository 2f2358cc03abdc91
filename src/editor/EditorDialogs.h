#pragma once
// The editor's dialogs, made once and kept for the whole run, and the main
// window's handlers of the buttons that show them: Brightness
// (SpeedButton27), Contrast (SpeedButton28), RGB Values (SpeedButton25), Swap
// Colors (SpeedButton29) and Effects (SpeedButton21).
//
// An adjustment dialog's button presses the pointer button, keeps a copy of
// WorkingBitmap, shows the dialog, puts the copy back after Cancel, commits
// through the canvas release after OK and Cancel alike (so a cancelled
// dialog still adds a snapshot), and ends with the pointer tool.
#include "editor/AdjustContext.h"
#include "editor/Tfbrightnes.h"
#include "editor/Tfcontrol.h"
#include "editor/Tfontrast.h"
#include "editor/Tfrgb.h"
#include "editor/Tfswap.h"

namespace glintex {

class EditorDialogs {
 public:
  Tfbrightnes fbrightnes;
  Tfontrast fontrast;
  Tfrgb frgb;
  Tfswap fswap;
  Tfcontrol fcontrol;

  void SpeedButton27Click(const AdjustContext& context);
  void SpeedButton28Click(const AdjustContext& context);
  void SpeedButton25Click(const AdjustContext& context);
  void SpeedButton29Click(const AdjustContext& context);
  // The effects window with tool 17 while it is open, the pointer after.
  void SpeedButton21Click(const AdjustContext& context);

 private:
  // Shows `dialog` with WorkingBitmap kept as `copy`, restoring `copy` after
  // Cancel, then commits and selects the pointer.
  static void RunAdjustDialog(const AdjustContext& context, AdjustDialog& dialog,
                              const Bitmap& copy);
};

}  // namespace glintex
