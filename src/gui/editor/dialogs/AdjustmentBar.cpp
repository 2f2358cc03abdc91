/*
 * Makes the named horizontal track bar of the adjustment windows, spanning the effects' adjustment
 * range at a fixed width.
 */
#include "gui/editor/dialogs/AdjustmentBar.h"

#include "effects/AdjustmentRange.h"

namespace glintex::gui {

namespace {

constexpr int kBarWidth = 400;
constexpr int kTickInterval = 10;

}  // namespace

QSlider* AdjustmentBar(QWidget* parent, const char* name) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(effects::kAdjustmentMin, effects::kAdjustmentMax);
  bar->setTickPosition(QSlider::TicksBothSides);
  bar->setTickInterval(kTickInterval);
  bar->setSingleStep(1);
  // Page Up and Page Down move the value one tick.
  bar->setPageStep(kTickInterval);
  bar->setFixedWidth(kBarWidth);
  return bar;
}

}  // namespace glintex::gui
