#pragma once
// What a canvas tool does with the mouse. The editor's canvas handlers run
// the steps every tool shares and call the current tool between them:
//
//   press    the button changed, the pen taken (the pressed button's colour,
//            the pen width), the canvas refreshed, the point shown; then
//            Press; then what was drawn is shown
//   move     the point shown, while a press is followed the pen back in the
//            press's colour; then Move; then what was drawn is shown
//   release  the press ends (unless FollowsAfterRelease), a shape drag in
//            progress is finished as the current tool's shape (DrawShape);
//            then EndPress if a press was followed; then the commit
//
// The commit of other buttons (flips, dialogs, paste) ends a press the same
// way, at (0, 0). Tools keep no state of their own: the pen, the brush, the
// pen position and the shape drag persist in the editor between events, as
// on a real canvas, whatever tool is current by the next event.
#include "editor/CanvasMouse.h"
#include "picture/Canvas.h"

namespace glintex {

class PictureEditor;
struct EditorContext;

// One mouse event on the canvas as a tool sees it.
struct ToolEvent {
  PictureEditor& editor;
  const EditorContext& context;
  const CanvasMouse& mouse;
};

// The press's button takes a colour (left or right; the middle one takes none).
inline bool TakesColor(const CanvasMouse& mouse) { return mouse.button != MouseButton::Middle; }

class CanvasTool {
 public:
  virtual ~CanvasTool() = default;

  // The tool's button was clicked, after the editor ended any press and showed
  // the button down. Returns whether the tool becomes the current one (a tool
  // may first ask the user for something, who may cancel).
  virtual bool Choose(PictureEditor&, const EditorContext&) const { return true; }
  virtual void Press(const ToolEvent&) const {}
  // Every move over the canvas, with or without a press being followed
  // (editor.MouseDrawing).
  virtual void Move(const ToolEvent&) const {}
  // A press the editor was following has ended.
  virtual void EndPress(PictureEditor&) const {}
  // Whether the editor still follows the mouse after a release (until a
  // release with another tool, or a tool button).
  virtual bool FollowsAfterRelease() const { return false; }
  // Draws the tool's shape from `from` to `to` on `canvas` with its pen and
  // brush; false for a tool that draws no shape, which leaves `canvas` alone.
  virtual bool DrawShape(Canvas&, Point /*from*/, Point /*to*/) const { return false; }
};

}  // namespace glintex
