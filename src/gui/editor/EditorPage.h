#pragma once
// Page "editorPage" (page 0) of the main page area, bound to the core's editor
// (form.editor): the " Advanced " group on the left with the palette block
// over the tool buttons, and on the right the top bar `penBar` over the
// canvas panel `canvasPanel`, which holds the canvas image `canvas` at the
// core's canvasPosition (MouseArea::Canvas), the place-picture frame `pictureFrame` and the
// small canvas-colour button `canvasColorButton` 2 pixels inside its bottom-right corner.
// Every event goes to a core handler through the window's runner; Refresh()
// redraws from the core. The canvas panel's size is written into
// editor.panelSize whenever it changes.
#include <QWidget>
#include <optional>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QToolButton;

namespace glintex::gui {

class BitmapView;
class CanvasPanel;
class PaletteBlock;
class PenBar;
class PictureFrameView;
class ToolButtons;

class EditorPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGroupWidth = 216;

  EditorPage(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  // Lays the page out at `size` while it is still hidden, so the core knows
  // the canvas panel's size before the editor is first entered.
  void Arrange(QSize size);
  void Refresh();

 private:
  QWidget* Advanced();
  QWidget* Canvas();
  void ReportPanelSize(QSize size);
  void PlaceColorButton();

  MainForm& form_;
  HandlerRunner run_;
  PaletteBlock* palette_ = nullptr;
  ToolButtons* tools_ = nullptr;
  PenBar* penBar_ = nullptr;
  CanvasPanel* canvasPanel_ = nullptr;
  BitmapView* canvas_ = nullptr;
  PictureFrameView* pictureFrame_ = nullptr;
  QToolButton* canvasColorButton_ = nullptr;
  std::optional<EditorCursor> canvasCursor_;  // the cursor the canvas shows, once it has one
};

}  // namespace glintex::gui
