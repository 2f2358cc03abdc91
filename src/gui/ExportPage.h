#pragma once
// Sub-page "tri" of the navigation wizard: the HTML folder `epath` with its
// browse button, the picture folder's name `egumb` with "Change", the note,
// "Copy To Clipboard" and the generated code `mc` in a fixed-width font.
#include <QWidget>

namespace glintex::gui {

class ExportPage : public QWidget {
  Q_OBJECT

 public:
  explicit ExportPage(QWidget* parent = nullptr);

 private:
  QWidget* FileGroup();
};

}  // namespace glintex::gui
