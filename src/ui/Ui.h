#pragma once
// The one port through which the program's handlers reach the user: message
// boxes, the common dialogs, modal dialog models, the clipboard, the browser,
// the progress window and the busy cursor. The desktop program implements it
// with Qt; tests implement it with a scripted fake that answers questions and
// records what was shown. Handlers never talk to a window system directly.
#include <optional>
#include <string>
#include <vector>

#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "picture/Font.h"
#include "project/ColorDialog.h"

namespace glintex {

enum class MessageKind { Question, Warning, Information, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// A dialog whose state lives in the core (the entry dialog, the buttons
// folder name dialog, ...). The desktop program finds the window that shows
// a model by its kind; the model's own fields record the outcome.
class DialogModel {
 public:
  virtual ~DialogModel() = default;
  virtual const char* Kind() const = 0;
};

struct FileFilter {
  struct Entry {
    std::string description;
    std::string pattern;
  };
  std::string description;  // "Glintex File"
  std::string pattern;      // "*.glx"; several separated by ';'
  std::vector<Entry> more = {};  // further entries offered after the first
};

class Ui {
 public:
  virtual ~Ui() = default;

  // A modal message box with the caption "Glintex", preceded by the system
  // sound of its kind. Returns the button pressed (Cancel when closed by the
  // frame or Escape on a box that has Cancel, No on a Yes/No box, Ok else).
  virtual Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                         Answer defaultButton = Answer::Ok) = 0;
  // The platform's standard report of a failed operation (an exception text).
  virtual void ReportError(const std::string& text) = 0;

  // Folder browser; nullopt when cancelled.
  virtual std::optional<std::string> ChooseFolder(const std::string& title,
                                                  const std::string& startFolder) = 0;
  // Open and save dialogs; a name typed without extension gets defaultExtension
  // (".glx"); the save dialog asks before it overwrites. nullopt when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& title,
                                                    const FileFilter& filter,
                                                    const std::string& fileName) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string& title,
                                                    const FileFilter& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& fileName) = 0;
  // The program's one colour dialog, fully opened, starting at dialog.Color;
  // true when OK was pressed, and then dialog.Color holds the choice. The
  // custom colours may change either way.
  virtual bool ChooseColor(ColorDialogState& dialog) = 0;
  // The font dialog; true on OK, and then `font` holds the choice.
  virtual bool ChooseFont(Font& font) = 0;

  // Shows the window of a dialog model modally; returns when it closes.
  virtual void ShowModal(DialogModel& model) = 0;

  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void SetClipboardBitmap(const Bitmap& picture) = 0;
  virtual std::optional<Bitmap> ClipboardBitmap() = 0;

  // Opens a local file in the user's web browser; false when no browser
  // could be started.
  virtual bool OpenInBrowser(const std::string& path) = 0;

  // Lets pending window events run (long steps call it between items).
  virtual void ProcessEvents() = 0;
  virtual void SetBusyCursor(bool busy) = 0;

  // The progress window (also the start-up window).
  virtual void ShowProgress(int maximum) = 0;
  virtual void SetProgress(int position) = 0;
  virtual void HideProgress() = 0;
  virtual void SetProgressCaption(const std::string& caption) = 0;

  // A copy of the whole screen (the full-screen view's backdrop); an empty
  // picture when the platform gives none.
  virtual Bitmap GrabScreen() = 0;
};

}  // namespace glintex
