/*
 * Runs a handler and passes the message of any std::exception it throws to ui.ReportError.
 */
#include "gui/port/HandlerCall.h"

#include <exception>

namespace glintex::gui {

void CallHandler(Ui& ui, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ui.ReportError(e.what());
  }
}

}  // namespace glintex::gui
