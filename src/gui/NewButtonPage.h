#pragma once
// Page "newbutton" of the main page area, bound to the core's new-button
// page (form.newButton): the " New Button " settings on the left and, on the
// right, the backdrop `p_slika` in its colour with the painted picture
// `slika` centred at its own size and the small backdrop-colour button
// `mtcolor` 2 pixels inside the backdrop's bottom-right corner.
#include <QWidget>

#include "app/Tmainform.h"

class QFrame;
class QLabel;

namespace glintex::gui {

class NewButtonSettings;

class NewButtonPage : public QWidget {
  Q_OBJECT

 public:
  NewButtonPage(Tmainform& form, QWidget* parent = nullptr);

  void Refresh();
  QLabel* slika() const { return slika_; }

 signals:
  // A handler ran: the core's state may have changed beyond this page.
  void changed();

 private:
  QWidget* Preview();

  Tmainform& form_;
  NewButtonSettings* settings_;
  QFrame* p_slika_ = nullptr;
  QLabel* slika_ = nullptr;
};

}  // namespace glintex::gui
