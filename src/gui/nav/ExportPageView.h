#pragma once
// Sub-page "exportPage" of the navigation wizard, bound to the core's export page
// (form.exportPage): the HTML folder `htmlLocationEdit` with its browse button, the
// picture folder's name `buttonsFolderNameEdit` with "Change", the markup box `markupBox`,
// the note, "Copy To Clipboard" and the generated code `codeBox` in a fixed-width
// font. Every event goes to a
// core handler; Refresh() redraws.
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace glintex::gui {

class ExportPageView : public QWidget {
  Q_OBJECT

 public:
  ExportPageView(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();


 private:
  QWidget* FileGroup();
  // "High-density pictures": the 2x and 3x check boxes, enabled while the
  // markup is modern.
  QWidget* DensityGroup(QWidget* parent);
  QWidget* PicturesRow(QWidget* parent);

  MainForm& form_;
  HandlerRunner run_;
  QLineEdit* htmlLocation_ = nullptr;
  QLineEdit* buttonsFolderName_ = nullptr;
  QComboBox* markupBox_ = nullptr;
  QLineEdit* pageLanguage_ = nullptr;
  QWidget* picturesRow_ = nullptr;
  QComboBox* picturesBox_ = nullptr;
  QComboBox* formatBox_ = nullptr;
  QLabel* weightLabel_ = nullptr;
  QWidget* densityGroup_ = nullptr;
  std::vector<std::pair<int, QCheckBox*>> densityChecks_;
  QPlainTextEdit* codeBox_ = nullptr;
};

}  // namespace glintex::gui
