#pragma once
// A window that shows one kind of dialog model (DialogModel::Kind()) modally.
// QtUi keeps a registry of them so the core's ShowModal finds its window.
#include "ui/Ui.h"

namespace glintex::gui {

class ModalWindow {
 public:
  virtual ~ModalWindow() = default;
  // Shows `model` (of this window's kind) and returns when the window closes;
  // the outcome is in the model's own fields.
  virtual void RunModal(DialogModel& model) = 0;
};

}  // namespace glintex::gui
