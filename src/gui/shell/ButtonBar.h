#pragma once
// A panel of a fixed height holding a row of buttons, some from the left and
// some at the right end: the top bar `topBar` and the two navigators.
#include <QFrame>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;

namespace glintex::gui {

class ButtonBar : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 105;
  static constexpr int kButtonHeight = 33;

  ButtonBar(const char* name, int height, QWidget* parent = nullptr);

  // A button 33 high and at least 105 wide after the last one on the left.
  QPushButton* AddLeft(const char* name);
  // A button after the last one of the right-hand group.
  QPushButton* AddRight(const char* name);
  void AddRight(QAbstractButton* button);

 private:
  QPushButton* Button(const char* name);

  QHBoxLayout* left_;
  QHBoxLayout* right_;
};

}  // namespace glintex::gui
