#pragma once
// Sub-page "dva" of the navigation wizard: the caption fonts and alignment
// (" Text "), the button size and the two template pickers with their delete
// and edit buttons (" Buttons "), and the preview area `gb9`, where the
// mouse-over preview `SlikaB` lies beneath the normal one `SlikaA`. Both
// previews carry the hint code that swaps them.
#include <QWidget>

class QLabel;

namespace glintex::gui {

class ButtonPage : public QWidget {
  Q_OBJECT

 public:
  explicit ButtonPage(QWidget* parent = nullptr);

  QLabel* SlikaA() const { return slikaA_; }
  QLabel* SlikaB() const { return slikaB_; }

 private:
  QWidget* TextGroup();
  QWidget* ButtonsGroup();
  QWidget* PreviewGroup();

  QLabel* slikaA_ = nullptr;
  QLabel* slikaB_ = nullptr;
};

}  // namespace glintex::gui
