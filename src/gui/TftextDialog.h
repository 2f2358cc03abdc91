#pragma once
// The Text dialog: shows the core's Tftext model modally and forwards the
// text, the position bars (and entering them), the centring buttons,
// "Button Center", the font list, size, style, underline, strike-out, the
// colour strip and its colour button, OK and Cancel to the model's handlers.
// The preview panel and the strip paint the model's pictures.
#include <QDialog>
#include <functional>

#include "app/Tmainform.h"
#include "gui/ModalWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace glintex::gui {

class QtUi;

class TftextDialog : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 521;
  static constexpr int kClientHeight = 478;

  // Registers itself with `ui` for the Tftext kind until it is destroyed.
  TftextDialog(Tmainform& form, QtUi& ui, QWidget* parent);
  ~TftextDialog() override;

  // `model` must be the Tftext model; the call returns when the dialog closes.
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
  void Act(const std::function<void(Tftext&)>& handler);
  void Load();

  Tmainform& form_;
  QtUi& ui_;
  Tftext* model_ = nullptr;
  bool loading_ = false;
  QLineEdit* Edit_ = nullptr;
  QWidget* pkolor_ = nullptr;
  QSlider* tbx_ = nullptr;
  QSlider* tby_ = nullptr;
  QLineEdit* edith_ = nullptr;
  QLineEdit* editv_ = nullptr;
  QToolButton* SpeedButton2_ = nullptr;
  QToolButton* SpeedButton3_ = nullptr;
  QCheckBox* g3_ = nullptr;
  QListWidget* FontListBox1_ = nullptr;
  QSlider* TrackBar1_ = nullptr;
  QLineEdit* editsize_ = nullptr;
  QComboBox* cbstyle_ = nullptr;
  QCheckBox* cbunderline_ = nullptr;
  QCheckBox* cbstrike_ = nullptr;
  QWidget* kolorkoda_ = nullptr;
  QToolButton* SpeedButton1_ = nullptr;
  QPushButton* bb1_ = nullptr;
  QPushButton* BB2_ = nullptr;
};

}  // namespace glintex::gui
