#pragma once
// A Ui with no user behind it: questions answer No, choosers and dialogs
// are cancelled, nothing is shown. Headless front ends and benchmarks start
// from it and override only what they answer.
#include <optional>
#include <string>

#include "ui/Ui.h"

namespace glintex {

class SilentUi : public Ui {
 public:
  Answer Message(MessageKind, const std::string&, MessageButtons, Answer) override {
    return Answer::No;
  }
  void ReportError(const std::string&) override {}
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseOpenFile(const std::string&, const FileFilter&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const FileFilter&,
                                            const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool ChooseColor(ColorDialogState&) override { return false; }
  bool ChooseFont(Font&) override { return false; }
  void ShowModal(DialogModel&) override {}
  void SetClipboardText(const std::string&) override {}
  void SetClipboardBitmap(const Bitmap&) override {}
  std::optional<Bitmap> ClipboardBitmap() override { return std::nullopt; }
  bool OpenInBrowser(const std::string&) override { return true; }
  void ProcessEvents() override {}
  void SetBusyCursor(bool) override {}
  void ShowProgress(int) override {}
  void SetProgress(int) override {}
  void HideProgress() override {}
  void SetProgressCaption(const std::string&) override {}
  Bitmap GrabScreen() override { return Bitmap(); }
};

}  // namespace glintex
