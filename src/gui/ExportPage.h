#pragma once
// Sub-page "tri" of the navigation wizard, bound to the core's export page
// (form.exportPage): the HTML folder `epath` with its browse button, the
// picture folder's name `egumb` with "Change", the markup box `cbmarkup`,
// the note, "Copy To Clipboard" and the generated code `mc` in a fixed-width
// font. Every event goes to a
// core handler; Refresh() redraws.
#include <QWidget>
#include <functional>

#include "app/Tmainform.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace glintex::gui {

class ExportPage : public QWidget {
  Q_OBJECT

 public:
  ExportPage(Tmainform& form, QWidget* parent = nullptr);

  void Refresh();

 signals:
  // A handler ran: the core's state may have changed beyond this page.
  void changed();

 private:
  QWidget* FileGroup();
  void Run(const std::function<void()>& handler);

  Tmainform& form_;
  QLineEdit* epath_ = nullptr;
  QLineEdit* egumb_ = nullptr;
  QComboBox* cbmarkup_ = nullptr;
  QPlainTextEdit* mc_ = nullptr;
};

}  // namespace glintex::gui
