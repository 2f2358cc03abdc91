#pragma once
// The track bar of the adjustment windows: horizontal, -255..255, ticks every
// 10 on both sides, wide enough that a pixel moves the value by about one.
#include <QSlider>

namespace glintex::gui {

QSlider* AdjustmentBar(QWidget* parent, const char* name);

}  // namespace glintex::gui
