#pragma once
// The editor page's model: the picture at its real size (EditedPicture), the
// enlarged working copy every tool draws on (WorkingBitmap), what the canvas
// shows (DisplayBitmap), the undo history, the flags of the page, and the
// handlers that bring pictures in, commit changes, undo, redo, copy, paste,
// flip and mirror.
//
// Every change ends with the commit (CommitWorkingBitmap, reached through
// the canvas release OnCanvasMouseUp or through Commit): WorkingBitmap is
// reduced by nearest pixel to EditedPicture's size and enlarged back from
// it, so the canvas shows exactly the picture that is saved; the Preview
// gets a copy, and the working copy is pushed onto the history. A commit
// costs one reduction, one enlargement, one copy of the real-size picture
// and one snapshot (a pass over the canvas pixels).
//
// The handlers are defined by purpose: entering, commit, undo and redo in
// PictureEditor.cpp; Copy and Paste in EditorClipboard.cpp; Open, New and
// the template buttons in EditorPictureSources.cpp; the canvas and panel
// mouse handlers, flips and the panel colour in EditorCanvasEvents.cpp; the
// tool buttons in EditorToolButtons.cpp. What each tool does is its own
// class under tools/ (CanvasTool.h), listed in tools/ToolTable.h; the steps
// they share are here: the working canvas in WorkingCanvas.cpp and the shape
// drag in ShapeDrag.cpp.
#include <memory>
#include <string>

#include "base/RandomSource.h"
#include "editor/CanvasMouse.h"
#include "editor/ColorPalette.h"
#include "editor/EditorContext.h"
#include "editor/EditorCursor.h"
#include "editor/PlacePictureFrame.h"
#include "editor/tools/Tool.h"
#include "editor/UndoRing.h"
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "project/Settings.h"
#include "ui/Ui.h"

namespace glintex {

class CanvasTool;

// Texts of the editor's questions and warnings; the language files replace them.
struct EditorMessages {
  std::string PasteAsNewImage = "Paste as new image?";
  std::string SaveButtonChangesAsTemplate = "Save button changes as template?";
  std::string MaxButtonSize = "Max button size is 200 x 180 pixels";
  std::string NoTemplateChosen = "No button template is chosen.";
  // The captions of the picture file filter of Open and the place-picture tool.
  std::string FilterAll = "All";
  std::string FilterJpg = "Jpg";
  std::string FilterBitmaps = "Bitmaps";
  std::string FilterPng = "Png File";

  FileFilter OpenPictureFilter() const {
    return {FilterAll,
            "*.jpg;*.jpeg;*.bmp;*.png",
            {{FilterJpg, "*.jpg;*.jpeg"}, {FilterBitmaps, "*.bmp"}, {FilterPng, "*.png"}}};
  }
};

// The Effects window as the canvas sees it: from its showing until its
// button's handler ends (closing once the window's close query ran), no tool
// draws on the canvas.
enum class EffectsWindowState { Closed, Open, Closing };

class PictureEditor {
 public:
  // Largest picture "Paste as new image" takes.
  static constexpr int kMaxPasteWidth = 200;
  static constexpr int kMaxPasteHeight = 180;
  // The canvas panel's size in the main window until the window reports its own.
  static constexpr Size kDefaultPanelSize{565, 452};

  PictureEditor();

  // Pictures.
  Bitmap EditedPicture;  // the button at its real size
  Bitmap WorkingBitmap;  // EditedPicture enlarged so that its longer side is 450
  Bitmap DisplayBitmap;  // what the canvas image `canvas` shows
  Bitmap RestoreBitmap;  // where an undo snapshot is unpacked
  double ZoomScale = 1.0;
  UndoRing history;

  // The canvas panel `canvasPanel`: its size (an input from the window), its
  // colour, and the top-left corner of the canvas image in it.
  Size panelSize = kDefaultPanelSize;
  Color canvasPanelColor = 0x808080;
  Point canvasPosition;

  // Flags of the page.
  bool HistoryStarted = false;  // the history of the current picture has begun
  bool KeepPicture = false;     // entering must not repaint EditedPicture
  bool EditorShown = false;     // the "Button" tab returns to the editor page

  // Tool state the page shows: the current tool, the tool button shown
  // pressed (paste and New press the pointer's without changing the tool),
  // the canvas cursor, whether a press on the canvas is being followed, and
  // whether the Effects window has the canvas.
  Tool CurrentTool = Tool::Pointer;
  Tool toolButtonDown = Tool::Pointer;
  EditorCursor canvasCursor = EditorCursor::Arrow;
  bool MouseDrawing = false;
  EffectsWindowState effectsWindow = EffectsWindowState::Closed;

  // The palette block: the colour wheel and the drawing colours (panels
  // foregroundSwatch and backgroundSwatch).
  ColorPalette palette;

  // What the last press took, whatever tool made it: its button (left or
  // right; a middle press takes none) and the pen width, which is also the
  // spray's radius (a spray that follows buttons held without a press of its
  // own sprays that wide).
  MouseButton PressedButton = MouseButton::Left;
  int SprayRadius = 0;
  // The shape drag: the rubber band from ShapeStart to ShapeEnd is on the
  // canvas from a shape tool's press until the next release or commit, which
  // finishes it as the shape of the tool current by then (nothing but the
  // erased band for a tool that draws no shape).
  bool ShapeInProgress = false;
  Point ShapeStart;
  Point ShapeEnd;
  BrushStyle ShapeBrush = BrushStyle::Clear;  // of finished shapes (solidBrushButton, clearBrushButton)
  // The top bar: the pen size (track bar penSizeSlider and its read-out PenSize, 1..10)
  // and the outline width of a shape being dragged: 1 pixel (thinOutlineButton, down
  // at start) or the pen width (penWideOutlineButton).
  int PenSize = 1;
  bool penWideOutline = false;
  PlacePictureFrame pictureFrame;

  EditorMessages messages;

  // The pen, brush and pen position of WorkingBitmap's canvas. Like a real
  // canvas's they persist between events and between tools: a press sets
  // colour and width, a shape drag the outline pen, and freehand lines
  // start where the last line ended.
  Pen workingPen;
  Brush workingBrush;
  Point workingPenPos;

  // The canvas panel's colour, kept as Config/Sbpanel.
  void ReadFromSettings(const Settings& settings);
  void WriteToSettings(Settings& settings) const;

  // Next on the new-button page (workshopNextButton), and the last step of every other
  // way in: marks the button changed, paints EditedPicture with the
  // generator unless KeepPicture, shows page 0, fills the Preview, starts the
  // history unless HistoryStarted, and runs ShowInEditor.
  void EnterEditor(const EditorContext& context);
  // Builds WorkingBitmap, DisplayBitmap and ZoomScale from EditedPicture,
  // places the canvas in the panel and pushes a snapshot.
  void ShowInEditor();
  // DisplayBitmap := WorkingBitmap. Every tool calls it after drawing.
  void RefreshCanvas();
  // WorkingBitmap reduced into EditedPicture and enlarged back from it (the
  // canvas shows the picture Save writes), the Preview refreshed, a
  // snapshot pushed, the canvas refreshed.
  void CommitWorkingBitmap(const EditorContext& context);
  // Pushes WorkingBitmap onto the history as a new position.
  void PushUndoSnapshot();
  // Empties the history; RestoreBitmap takes the canvas's size.
  void ResetHistory();

  // Undo and redo: move through the history and show the snapshot found
  // there (WorkingBitmap and the canvas at the snapshot's size, EditedPicture
  // at its own size). Neither pushes nor marks the button changed.
  void OnUndoClicked(const EditorContext& context);
  void OnRedoClicked(const EditorContext& context);

  // Edit menu, only while page 0 is shown: Copy puts EditedPicture on the
  // clipboard; "Paste as new image" starts a new history with the
  // clipboard's picture (at most 200 x 180) and commits.
  void OnCopyClicked(const EditorContext& context);
  void OnPasteAsNewImageClicked(const EditorContext& context);

  // Open (workshopOpenButton): a picture file chosen by the user enters the editor,
  // continuing the current history. Files with more than kMaxEditablePixels
  // pixels, and unreadable files, are refused with a report and change
  // nothing; a name without a picture extension re-enters the picture as it is.
  void OnOpenClicked(const EditorContext& context);
  // New (workshopNewButton): after "Save button changes as template?" (Cancel stops),
  // ends the history and shows the new-button page.
  void OnNewClicked(const EditorContext& context);
  // "Edit Normal Button" (editNormalButton) and "Edit Mouse Over Button" (editMouseOverButton) of the
  // Button sub-page with the template file their list drew last: the
  // pointer tool, the workshop shown, the template read and entered. The
  // next snapshot goes into slot 0. An unreadable file is reported and
  // changes no picture.
  void OnEditTemplateClicked(const EditorContext& context, const std::string& templateFile);

  // The question before a picture is dropped, asked only while
  // ButtonChanged: Yes runs Save as Template. Returns the answer, Cancel
  // when the template could not be written, or No when nothing was asked.
  // `buttons` is YesNo or YesNoCancel.
  Answer QuerySaveButtonChanges(const EditorContext& context, MessageButtons buttons);
  // What New and paste do before a new picture comes: the editor is no
  // longer shown, status panels 0 and 1 and the Preview cleared, the history
  // emptied and not started, Next enabled, the pointer button pressed.
  void DropPicture(const EditorContext& context);

  // The canvas image's mouse handlers, points in canvas pixels; the shift
  // state names the buttons held (a press's includes its own button). They
  // run the steps every tool shares and the current tool's own between them
  // (tools/CanvasTool.h). Each tool draws on WorkingBitmap with the pen width
  // PenSize x Trunc(ZoomScale) in the foreground colour (left button) or the
  // background colour (right), and every release commits. Every press marks
  // the button changed and starts following the mouse; every move shows the
  // point in status panel 1. A move costs what it draws plus copying that
  // part to DisplayBitmap.
  void OnCanvasMouseDown(const EditorContext& context, const CanvasMouse& mouse);
  void OnCanvasMouseMove(const EditorContext& context, const CanvasMouse& mouse);
  void OnCanvasMouseUp(const EditorContext& context, const CanvasMouse& mouse);
  // The commit of paste, flips, adjustments and effects: a press still being
  // followed ends as a release at (0, 0) ends it (a shape drag is finished
  // there, the colour picker takes its sample), then the commit.
  void Commit(const EditorContext& context);
  // A press on the canvas panel outside the picture: press, move and
  // release of the current tool at (0, 0).
  void OnCanvasPanelMouseDown(const EditorContext& context);

  // Flip top to bottom (flipTopToBottomButton), left to right (flipLeftToRightButton),
  // mirror down (mirrorDownButton), mirror right (mirrorRightButton): on
  // WorkingBitmap, then committed. The tool stays.
  void OnFlipTopToBottomClicked(const EditorContext& context);
  void OnFlipLeftToRightClicked(const EditorContext& context);
  void OnMirrorDownClicked(const EditorContext& context);
  void OnMirrorRightClicked(const EditorContext& context);

  // A tool button: ends any press still being followed, shows the button
  // down, and, unless the tool declines (the place-picture tool when no
  // picture is chosen), makes the tool current with its cursor.
  void OnToolClicked(const EditorContext& context, Tool tool);
  // The top bar.
  void OnSolidBrushClicked() { ShapeBrush = BrushStyle::Solid; }
  void OnClearBrushClicked() { ShapeBrush = BrushStyle::Clear; }
  void OnThinOutlineClicked() { penWideOutline = false; }
  void OnPenWideOutlineClicked() { penWideOutline = true; }
  void OnPenSizeChange(int position);  // 1..10; outside, the nearer end

  // The small button canvasColorButton: the shared colour dialog; OK colours the canvas
  // panel and the Preview's panel.
  void OnCanvasColorClicked(const EditorContext& context);

  // The steps the tools share (tools/CanvasTool.h).
  int PenWidth() const;  // PenSize x Trunc(ZoomScale)
  // A canvas over WorkingBitmap with the working pen, brush and position.
  Canvas WorkingCanvas();
  // Marks an area of WorkingBitmap a tool drew on, cut to the canvas; the
  // canvas shows it when the handler ends.
  void MarkDrawn(const Rect& area);
  // The spray's source of chance: the context's, else the editor's own.
  RandomSource& SprayRandom(const EditorContext& context);
  // The shape drag: the band starts at (x, y), and moves to (x, y).
  void StartShapeOutline(int x, int y);
  void MoveShapeOutline(const EditorContext& context, int x, int y);

 private:
  // What the canvas handlers run: the current tool, or no tool while the
  // Effects window is up.
  const CanvasTool& ActiveTool() const;
  // Shows the snapshot of the current history position, if there is one.
  void ShowRestoredSnapshot(const EditorContext& context);
  // Canvas point (x, y) as the real picture's 1-based pixel, "x:y".
  std::string PointText(int x, int y) const;
  // Status panel 1 shows canvas point (x, y) as the real picture's pixel.
  void ShowPointInStatus(const EditorContext& context, int x, int y) const;
  // The release's steps before the commit: the press ends at `at`.
  void EndPress(const EditorContext& context, Point at);
  // Runs `operation` on WorkingBitmap and commits.
  void FlipOrMirror(const EditorContext& context, void (*operation)(Bitmap&));

  // The finished shape from ShapeStart to (x, y).
  void FinishShape(const EditorContext& context, int x, int y);
  // The current tool's shape from start to end in `mode`; shows both points.
  void DrawShape(const EditorContext& context, Point start, Point end, PenMode mode);
  // Copies what the tools drew since the last refresh into DisplayBitmap.
  void RefreshDrawn();

  Color pressColor_ = 0x000000;  // the pen colour the last press took
  Rect drawn_;  // of WorkingBitmap, not yet in DisplayBitmap; empty when none
  // Draws for the spray when the context brings no random source.
  std::unique_ptr<RandomSource> ownRandom_;
};

// "W X H", the form status panel 0 shows a picture's size in.
std::string PictureSizeText(const Bitmap& picture);

}  // namespace glintex
