#pragma once
// The common part of the editor's modal dialogs (the four adjustment dialogs
// and the effects window): the "Transparent" box `transparentChecked`, the result a dialog
// closed with, and the context it works in while shown. The main window calls
// RunModal; the window (or a scripted user) calls the handlers meanwhile.
#include "editor/AdjustContext.h"
#include "ui/Ui.h"

namespace glintex {

enum class ModalResult { None, Ok, Cancel };

class ModalDialog : public DialogModel {
 public:
  // The opacity, of 255, while the "Transparent" box is checked.
  static constexpr int kAlphaBlendValue = 180;

  // "Transparent": while checked the window is drawn translucent.
  bool transparentChecked;
  void OnTransparentClicked(bool checked) { transparentChecked = checked; }
  bool AlphaBlend() const { return transparentChecked; }

  bool IsOpen() const { return context_ != nullptr && result_ == ModalResult::None; }
  ModalResult Result() const { return result_; }

  // Closed by the window's frame or Escape: the result is Cancel.
  void OnClose() { Close(ModalResult::Cancel); }

  // Prepares the dialog (OnShow), shows it through context.ui and returns
  // the result it closed with. A window that went away without closing the
  // dialog counts as closed by the frame.
  ModalResult RunModal(const AdjustContext& context);

 protected:
  explicit ModalDialog(bool translucent) : transparentChecked(translucent) {}

  // The context while the dialog is shown; only the handlers call it.
  const AdjustContext& context() const { return *context_; }
  // Ends the showing with `result`, after OnCloseQuery. Nothing while closed.
  void Close(ModalResult result);

  // Run as the dialog is shown, and as it closes.
  virtual void OnShow() {}
  virtual void OnCloseQuery() {}

 private:
  const AdjustContext* context_ = nullptr;
  ModalResult result_ = ModalResult::None;
};

// The four adjustment dialogs: translucent at start, "Cancel" (cancelButton) and
// "OK" (okButton) close with their result and run nothing of their own.
class AdjustDialog : public ModalDialog {
 public:
  void OnCancelClicked() { Close(ModalResult::Cancel); }
  void OnOkClicked() { Close(ModalResult::Ok); }

 protected:
  AdjustDialog() : ModalDialog(true) {}
};

}  // namespace glintex
