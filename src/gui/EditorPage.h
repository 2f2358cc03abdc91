#pragma once
// Page "Main" (page 0) of the main page area, bound to the core's editor
// (form.editor): the " Advanced " group on the left with the palette block
// over the tool buttons, and on the right the top bar `Panel1` over the
// canvas panel `panelslika`, which holds the canvas image `ati` at the
// core's atiPosition (hint "1006"), the place-picture frame `premik` and the
// small canvas-colour button `MTati` 2 pixels inside its bottom-right corner.
// Every event goes to a core handler through the window's runner; Refresh()
// redraws from the core. The canvas panel's size is written into
// editor.panelSize whenever it changes.
#include <QWidget>

#include "app/Tmainform.h"
#include "gui/HandlerCall.h"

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

  EditorPage(Tmainform& form, HandlerRunner run, QWidget* parent = nullptr);

  // Lays the page out at `size` while it is still hidden, so the core knows
  // the canvas panel's size before the editor is first entered.
  void Arrange(QSize size);
  void Refresh();

 private:
  QWidget* Advanced();
  QWidget* Canvas();
  void ReportPanelSize(QSize size);
  void PlaceColorButton();

  Tmainform& form_;
  HandlerRunner run_;
  PaletteBlock* palette_ = nullptr;
  ToolButtons* tools_ = nullptr;
  PenBar* Panel1_ = nullptr;
  CanvasPanel* panelslika_ = nullptr;
  BitmapView* ati_ = nullptr;
  PictureFrameView* premik_ = nullptr;
  QToolButton* MTati_ = nullptr;
  int atiCursor_ = -1;  // the cursor number the canvas shows
};

}  // namespace glintex::gui
