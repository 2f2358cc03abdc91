#pragma once
// The small pictures on the buttons that carry no caption.
#include <QIcon>
#include <functional>

class QPainter;

namespace glintex::gui {

// A side x side picture (and one twice that for dense screens) painted by
// `paint` in side x side coordinates on a transparent ground.
QIcon PaintedIcon(int side, const std::function<void(QPainter&)>& paint);

QIcon TranslucencyGlyph();  // translucencyButton: two overlapping panes
QIcon DeleteGlyph();        // deleteNormalButton, deleteMouseOverButton: delete the template from the folder
QIcon ColorGlyph();         // previewColorButton: the preview's background colour
QIcon PreviewGlyph();       // the preview in the web browser: a globe
QIcon BrowseGlyph();        // the folder browser
QIcon CrossGlyph();         // the full-screen view's close button: a black cross
QIcon FullScreenGlyph();    // a frame with four arrows pointing out of its corners

}  // namespace glintex::gui
