#include "editor/ModalDialog.h"

namespace glintex {

ModalResult ModalDialog::RunModal(const AdjustContext& context) {
  context_ = &context;
  result_ = ModalResult::None;
  // The context is dropped however the showing ends, a throwing window included.
  struct Release {
    const AdjustContext*& context;
    ~Release() { context = nullptr; }
  } release{context_};
  OnShow();
  context.ui.ShowModal(*this);
  if (result_ == ModalResult::None) Close(ModalResult::Cancel);
  return result_;
}

void ModalDialog::Close(ModalResult result) {
  if (!IsOpen()) return;
  OnCloseQuery();
  result_ = result;
}

}  // namespace glintex
