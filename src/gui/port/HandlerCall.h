#pragma once
// Runs a core handler from a widget's event. A failure the handler lets
// through (a file that cannot be written, say) ends that command only: it
// is shown as the platform's standard error report and the program goes on
// with the state as far as the command got.
#include <functional>

#include "ui/Ui.h"

namespace glintex::gui {

void CallHandler(Ui& ui, const std::function<void()>& handler);

// How a page hands its events to the window: runs the handler as above and
// redraws the window from the core's state.
using HandlerRunner = std::function<void(const std::function<void()>&)>;

}  // namespace glintex::gui
