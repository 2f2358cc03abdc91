#pragma once
// A PictureEditor with the outside world it reaches through its context:
// the scripted user, the project flags, the page, the status panels, the
// workshop navigator and the Preview window, plus a stand-in generator that
// paints a known picture and counts its runs.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/PictureEditor.h"
#include "fakes/FakeUi.h"
#include "picture/Canvas.h"

namespace glintex::testing {

// A picture whose every pixel differs from its neighbours, so that any
// misplaced pixel shows.
inline Bitmap Pattern(int width, int height, int seed = 0) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.SetPixel(x, y, MakeColor((x * 7 + seed) & 0xFF, (y * 13 + seed * 3) & 0xFF, (x + y) & 0xFF));
    }
  }
  return b;
}

class EditorFixture : public ::testing::Test {
 protected:
  EditorContext Context() {
    EditorContext c{.ui = ui,
                    .project = project,
                    .colorDialog = colorDialog,
                    .pages = pages,
                    .statusPanels = status,
                    .workshopBackEnabled = workshopBackEnabled,
                    .workshopNextEnabled = workshopNextEnabled,
                    .saveAsButtonEnabled = saveAsButtonEnabled,
                    .previewPicture = previewPicture,
                    .previewVisible = previewVisible,
                    .previewColor = previewColor,
                    .newButtonBackdrop = 0x123456};
    c.paintNewButton = [this] {
      ++paints;
      editor.EditedPicture = generated;
    };
    c.showWorkshop = [this] { ++workshopShown; };
    c.saveAsTemplate = [this] {
      ++templatesSaved;
      return templateSaveSucceeds;
    };
    return c;
  }

  // Enters the editor as Next on the new-button page does, with `picture`
  // as the new-button page's painting.
  void EnterWith(const Bitmap& picture) {
    generated = picture;
    editor.EditedPicture = picture;
    editor.EnterEditor(Context());
  }

  // `picture` enlarged as the editor enlarges it.
  static Bitmap Enlarged(const Bitmap& picture, int width, int height) {
    Bitmap big;
    EXPECT_TRUE(StretchToSize(picture, width, height, big));
    return big;
  }

  // What the canvas shows after a commit of `working`: the picture it
  // reduces to, enlarged back to the canvas's size.
  Bitmap Committed(const Bitmap& working) const {
    Bitmap picture;
    EXPECT_TRUE(StretchToSize(working, editor.EditedPicture.Width(), editor.EditedPicture.Height(), picture));
    return Enlarged(picture, working.Width(), working.Height());
  }

  // A drawing step: a filled square on the canvas, then the commit.
  void Draw(int x, int y, Color color) {
    Canvas canvas(editor.WorkingBitmap);
    canvas.brush.color = color;
    canvas.FillRect({x, y, x + 20, y + 20});
    editor.Commit(Context());
  }

  FakeUi ui;
  ProjectState project;
  ColorDialogState colorDialog;
  ShownPages pages{MainPage::NewButton, WizardPage::List};
  std::array<std::string, 4> status;
  bool workshopBackEnabled = true;
  bool workshopNextEnabled = true;
  bool saveAsButtonEnabled = false;
  Bitmap previewPicture;
  bool previewVisible = true;
  Color previewColor = 0;
  Bitmap generated = Pattern(100, 25);
  int paints = 0;
  int workshopShown = 0;
  int templatesSaved = 0;
  bool templateSaveSucceeds = true;  // what the Save as Template hook reports
  PictureEditor editor;
};

}  // namespace glintex::testing
