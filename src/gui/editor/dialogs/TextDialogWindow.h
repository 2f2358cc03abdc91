#pragma once
// The Text dialog: shows the core's TextDialog model modally and forwards the
// text, the position bars (and entering them), the Horizontal, Vertical and
// Size boxes (typing, and Return or leaving them), the centring buttons,
// "Button Center", the font list, size, style, underline, strike-out, the
// colour strip and its colour button, OK and Cancel to the model's handlers.
// The preview panel and the strip paint the model's pictures.
#include <QDialog>
#include <functional>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace glintex::gui {

class QtUi;

class TextDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 521;
  static constexpr int kClientHeight = 478;

  // Registers itself with `ui` for the TextDialog kind until it is destroyed.
  TextDialogWindow(MainForm& form, QtUi& ui, QWidget* parent);
  ~TextDialogWindow() override;

  // `model` must be the TextDialog model; the call returns when the dialog closes.
  void RunModal(DialogModel& model) override;
  void ApplyLanguage();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BindControls();
  // Runs a handler of the open model, then shows the model.
  void Act(const std::function<void(TextDialog&)>& handler);
  void Load();

  MainForm& form_;
  QtUi& ui_;
  TextDialog* model_ = nullptr;
  bool loading_ = false;
  QLineEdit* textEdit_ = nullptr;
  QWidget* previewPanel_ = nullptr;
  QSlider* horizontalBar_ = nullptr;
  QSlider* verticalBar_ = nullptr;
  QLineEdit* horizontalEdit_ = nullptr;
  QLineEdit* verticalEdit_ = nullptr;
  QToolButton* centreHorizontallyButton_ = nullptr;
  QToolButton* centreVerticallyButton_ = nullptr;
  QCheckBox* buttonCenterCheck_ = nullptr;
  QListWidget* fontList_ = nullptr;
  QSlider* sizeBar_ = nullptr;
  QLineEdit* sizeEdit_ = nullptr;
  QComboBox* styleBox_ = nullptr;
  QCheckBox* underlineCheck_ = nullptr;
  QCheckBox* strikeOutCheck_ = nullptr;
  QWidget* colorStrip_ = nullptr;
  QToolButton* chooseColorButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace glintex::gui
