#pragma once
// The group " New Button " of the new-button page, bound to the core's
// NewButtonPage (form.newButton): size, background colour, the gradient
// (colours, style, reverse, antialias, shift), the border and the corner
// rounding. Every change goes to the page's core handler, which repaints;
// Refresh() then shows the values the core holds.
#include <QGroupBox>
#include <functional>
#include <vector>

#include "app/Tmainform.h"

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
  NewButtonSettings(Tmainform& form, QWidget* parent = nullptr);

  void Refresh();

 signals:
  // A handler ran: the picture and perhaps more have changed.
  void changed();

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
  void Run(const std::function<void()>& handler);

  Tmainform& form_;
  std::vector<QGridLayout*> grids_;
  QWidget* sizes_ = nullptr;
  QGroupBox* gradient_ = nullptr;
  SpinEdit* sesirina_;
  SpinEdit* sevisina_;
  ColorSwatch* shbackcolor_ = nullptr;
  ColorSwatch* shbegincolor_ = nullptr;
  ColorSwatch* shendcolor_ = nullptr;
  ColorSwatch* shbordercolor_ = nullptr;
  QComboBox* cbstyle_ = nullptr;
  QCheckBox* cbreverse_ = nullptr;
  QCheckBox* cbantialias_ = nullptr;
  QCheckBox* CbBorder_ = nullptr;
  QLabel* l32_ = nullptr;
  QSlider* shiftbar_ = nullptr;
  QSlider* sexcor_ = nullptr;
  QSlider* seycor_ = nullptr;
};

}  // namespace glintex::gui
