#pragma once
// The small pictures on the buttons that carry no caption.
#include <QIcon>

namespace glintex::gui {

QIcon TranslucencyGlyph();  // sbtransp: two overlapping panes
QIcon DeleteGlyph();        // sbda, sbdb: delete the template from the folder
QIcon ColorGlyph();         // mtbarvaozadja: the preview's background colour
QIcon PreviewGlyph();       // the preview in the web browser: a globe
QIcon BrowseGlyph();        // the folder browser

}  // namespace glintex::gui
