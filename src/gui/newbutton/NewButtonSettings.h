#pragma once
// The group " New Button " of the new-button page, bound to the core's
// NewButtonPage (form.newButton): size, background colour, the gradient
// (colours, style, reverse, antialias, shift), the border and the corner
// rounding. Every change goes to the page's core handler, which repaints;
// Refresh() then shows the values the core holds.
#include <QGroupBox>
#include <functional>
#include <vector>

#include "app/MainForm.h"
#include "gui/port/HandlerCall.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;

namespace glintex::gui {

class ColorSwatch;
class SpinEdit;

class NewButtonSettings : public QGroupBox {
  Q_OBJECT

 public:
  NewButtonSettings(MainForm& form, HandlerRunner run, QWidget* parent = nullptr);

  void Refresh();


 private:
  QGridLayout* FormGrid(QWidget* owner);
  void AlignColumns();
  QGroupBox* GradientGroup();
  QGroupBox* BorderGroup();
  QGroupBox* CornerGroup();
  ColorSwatch* Swatch(const char* name,
                      void (NewButtonPage::*handler)(const NewButtonPageContext&));
  QSlider* Slider(const char* name, int maximum, int tickInterval,
                  void (NewButtonPage::*setter)(int));
  QCheckBox* CheckBox(const char* name, void (NewButtonPage::*handler)(bool));

  MainForm& form_;
  HandlerRunner run_;
  std::vector<QGridLayout*> grids_;
  QWidget* sizes_ = nullptr;
  QGroupBox* gradient_ = nullptr;
  SpinEdit* widthEdit_;
  SpinEdit* heightEdit_;
  ColorSwatch* backgroundSwatch_ = nullptr;
  ColorSwatch* beginSwatch_ = nullptr;
  ColorSwatch* endSwatch_ = nullptr;
  ColorSwatch* borderSwatch_ = nullptr;
  QComboBox* styleBox_ = nullptr;
  QCheckBox* reverseCheck_ = nullptr;
  QCheckBox* antialiasCheck_ = nullptr;
  QCheckBox* borderCheck_ = nullptr;
  QLabel* borderColorLabel_ = nullptr;
  QSlider* shiftSlider_ = nullptr;
  QSlider* cornerXSlider_ = nullptr;
  QSlider* cornerYSlider_ = nullptr;
};

}  // namespace glintex::gui
