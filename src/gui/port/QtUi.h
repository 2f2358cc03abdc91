#pragma once
// The Ui port on Qt: message boxes, the common dialogs, the clipboard, the
// browser, the busy cursor and the progress window, plus a registry that
// finds the window for each dialog model the core shows modally.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/port/ModalWindow.h"
#include "lang/LanguageTexts.h"
#include "ui/Ui.h"

namespace glintex::gui {

class ProgressWindow;

class QtUi : public Ui {
 public:
  static constexpr int kBrowserStartMs = 3000;

  // Parent of the message boxes and common dialogs (the main window).
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  // The texts of the dialogs this port makes itself (the font dialog);
  // `texts` must outlive the port's use. Without it they are the built-in ones.
  void SetTexts(const LanguageTexts* texts) { texts_ = texts; }
  // Redraws the windows from the core's state. Run whenever a handler hands
  // the user an event loop (letting events run, a box, a dialog), so what
  // shows then is the state the handler has reached, not the one it began in.
  void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  // Runs the redraw at once; a window calls it after each handler it runs
  // while a dialog of its own is up, so the windows behind show the change.
  void Redraw() const;
  void SetProgressWindow(ProgressWindow* window);
  // `window` shows the models of `kind` and must outlive its registration.
  void RegisterModal(const std::string& kind, ModalWindow& window);
  void UnregisterModal(const std::string& kind);
  ModalWindow* ModalFor(const std::string& kind) const;

  Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                 Answer defaultButton = Answer::Ok) override;
  void ReportError(const std::string& text) override;

  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& startFolder) override;
  std::optional<std::string> ChooseOpenFile(const std::string& title, const FileFilter& filter,
                                            const std::string& fileName) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const FileFilter& filter,
                                            const std::string& defaultExtension,
                                            const std::string& fileName) override;
  bool ChooseColor(ColorDialogState& dialog) override;
  bool ChooseFont(Font& font) override;

  // Throws std::logic_error when no window is registered for the model's kind.
  void ShowModal(DialogModel& model) override;

  void SetClipboardText(const std::string& text) override;
  void SetClipboardBitmap(const Bitmap& picture) override;
  std::optional<Bitmap> ClipboardBitmap() override;

  // Through xdg-open; false when it is missing or reports that no browser
  // took the page within kBrowserStartMs.
  bool OpenInBrowser(const std::string& path) override;
  void ProcessEvents() override;
  void SetBusyCursor(bool busy) override;

  void ShowProgress(int maximum) override;
  void SetProgress(int position) override;
  void HideProgress() override;
  void SetProgressCaption(const std::string& caption) override;

  Bitmap GrabScreen() override;

 private:
  QPointer<QWidget> mainWindow_;
  const LanguageTexts* texts_ = nullptr;
  std::function<void()> redraw_;
  QPointer<ProgressWindow> progress_;
  std::map<std::string, ModalWindow*> modals_;
  bool busy_ = false;
};

}  // namespace glintex::gui
