#pragma once
// Page "newButtonPage" of the main page area, bound to the core's new-button
// page (form.newButton): the " New Button " settings on the left and, on the
// right, the backdrop `backdrop` in its colour with the painted picture
// `picture` centred at its own size and the small backdrop-colour button
// `backdropColorButton` 2 pixels inside the backdrop's bottom-right corner.
#include <QWidget>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QFrame;
class QLabel;

namespace glintex::gui {

class NewButtonSettings;

class NewButtonPageView : public QWidget {
  Q_OBJECT

 public:
  NewButtonPageView(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();
  QLabel* picture() const { return picture_; }


 private:
  QWidget* Preview();

  MainForm& form_;
  HandlerRunner run_;
  NewButtonSettings* settings_;
  QFrame* backdrop_ = nullptr;
  QLabel* picture_ = nullptr;
};

}  // namespace glintex::gui
