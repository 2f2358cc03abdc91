/*
 * Each override either records its arguments in the public fields or hands back the next answer
 * from a scripted deque, front first. A test fills the queues before it calls the code under test
 * and checks the records afterwards. When a queue is empty, the fake adds a gtest failure and
 * gives a refusing result: Cancel, nullopt or false. All the dialog methods except Message and
 * ShowModal share one Pop helper. The progress, cursor, clipboard and default-extension fields
 * hold only the latest call's values.
 */
#pragma once
// A scripted Ui for handler tests: answers come from queues the test fills,
// and everything shown is recorded. An unexpected question fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/Ui.h"

namespace glintex::testing {

class FakeUi : public Ui {
 public:
  // One entry per Message call, Ok-only messages included, so a test can check text and buttons
  // even where no answer was drawn.
  struct ShownMessage {
    MessageKind kind;
    std::string text;
    MessageButtons buttons;
  };

  // Scripts.
  std::deque<Answer> answers;
  // A scripted nullopt is handed back just as an empty queue's result would be, but without a
  // failure, so a test can script a refusal.
  std::deque<std::optional<std::string>> folderChoices;
  std::deque<std::optional<std::string>> openChoices;
  std::deque<std::optional<std::string>> saveChoices;
  std::deque<std::optional<Color>> colorChoices;      // nullopt = Cancel
  std::deque<std::optional<Font>> fontChoices;        // nullopt = Cancel
  // Called by ShowModal with the model; keyed by DialogModel::Kind().
  std::map<std::string, std::function<void(DialogModel&)>> modalHandlers;
  // Written by SetClipboardBitmap and read by ClipboardBitmap, so a copy and a later paste meet
  // here; a test may also fill it first.
  std::optional<Bitmap> clipboardBitmap;
  // Runs inside ProcessEvents (an event that arrives mid-step; may throw).
  std::function<void()> onProcessEvents;
  // What GrabScreen copies; empty stands for a platform that refuses.
  Bitmap screen = Bitmap(8, 8, 0x808080);

  // Records.
  std::vector<ShownMessage> messages;
  std::vector<std::string> errors;
  std::vector<std::string> folderTitles;
  std::vector<std::string> folderStarts;
  std::vector<Color> colorStarts;  // the colour each colour dialog opened on
  std::vector<std::string> saveTitles;
  std::vector<FileFilter::Entry> saveFilters;  // every entry of the last save dialog
  std::vector<FileFilter::Entry> openFilters;  // every entry of the last open dialog
  // Overwritten by each save dialog, so it holds the last one's extension only.
  std::string saveDefaultExtension;
  std::vector<std::string> modalShown;
  std::vector<std::string> browserOpened;
  bool browserStarts = true;  // what OpenInBrowser answers
  std::optional<std::string> clipboardText;
  int processEventsCalls = 0;
  bool busyCursor = false;
  bool progressVisible = false;
  // ShowProgress resets the position to 0; HideProgress clears only progressVisible and leaves the
  // maximum and position for inspection.
  int progressMaximum = 0;
  int progressPosition = 0;
  std::string progressCaption;

  // The caller's default answer is ignored. An Ok-only message returns Ok without touching the
  // queue, so only real questions use scripted answers.
  Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                 Answer) override {
    messages.push_back({kind, text, buttons});
    if (buttons == MessageButtons::Ok) return Answer::Ok;
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return Answer::Cancel;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // Kept apart from messages, so errors never consume answers or show up as questions.
  void ReportError(const std::string& text) override { errors.push_back(text); }

  // The title and start folder are recorded before the pop, so they are kept even when the dialog
  // was unexpected.
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& start) override {
    folderTitles.push_back(title);
    folderStarts.push_back(start);
    return Pop(folderChoices, "folder browser");
  }
  // Replaced on each call: the filter's own description and pattern come first, then every `more`
  // entry in order. A filter with two extra entries gives three.
  std::optional<std::string> ChooseOpenFile(const std::string&, const FileFilter& filter,
                                            const std::string&) override {
    openFilters = {{filter.description, filter.pattern}};
    openFilters.insert(openFilters.end(), filter.more.begin(), filter.more.end());
    return Pop(openChoices, "open dialog");
  }
  std::optional<std::string> ChooseSaveFile(const std::string& title, const FileFilter& filter,
                                            const std::string& defaultExtension,
                                            const std::string&) override {
    saveTitles.push_back(title);
    saveFilters = {{filter.description, filter.pattern}};
    saveFilters.insert(saveFilters.end(), filter.more.begin(), filter.more.end());
    saveDefaultExtension = defaultExtension;
    return Pop(saveChoices, "save dialog");
  }
  // The starting colour is recorded before anything else; on a refusal dialog.Color is left as it
  // came in.
  bool ChooseColor(ColorDialogState& dialog) override {
    colorStarts.push_back(dialog.Color);
    auto c = Pop(colorChoices, "colour dialog");
    if (!c) return false;
    dialog.Color = *c;
    return true;
  }
  // On nullopt or an empty queue the font passed in stays unchanged and false is returned.
  bool ChooseFont(Font& font) override {
    auto f = Pop(fontChoices, "font dialog");
    if (!f) return false;
    font = *f;
    return true;
  }
  // The kind is recorded before the lookup, so an unexpected dialog still appears in modalShown.
  // The handler may change the model in place.
  void ShowModal(DialogModel& model) override {
    modalShown.push_back(model.Kind());
    auto it = modalHandlers.find(model.Kind());
    if (it == modalHandlers.end()) {
      ADD_FAILURE() << "unexpected dialog: " << model.Kind();
      return;
    }
    it->second(model);
  }
  void SetClipboardText(const std::string& text) override { clipboardText = text; }
  void SetClipboardBitmap(const Bitmap& picture) override { clipboardBitmap = picture; }
  std::optional<Bitmap> ClipboardBitmap() override { return clipboardBitmap; }
  bool OpenInBrowser(const std::string& path) override {
    browserOpened.push_back(path);
    return browserStarts;
  }
  // The count goes up before the callback runs, so the call is counted even when onProcessEvents
  // throws.
  void ProcessEvents() override {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
  }
  void SetBusyCursor(bool busy) override { busyCursor = busy; }
  void ShowProgress(int maximum) override {
    progressVisible = true;
    progressMaximum = maximum;
    progressPosition = 0;
  }
  void SetProgress(int position) override { progressPosition = position; }
  void HideProgress() override { progressVisible = false; }
  void SetProgressCaption(const std::string& caption) override { progressCaption = caption; }
  // Returns the member by value, so the caller gets its own copy; an empty screen plays a platform
  // that refuses.
  Bitmap GrabScreen() override { return screen; }

 private:
  // Takes from the front, so answers are used in the order they were queued. A stored nullopt is
  // returned as is, without a failure.
  template <class T>
  std::optional<T> Pop(std::deque<std::optional<T>>& q, const char* what) {
    if (q.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return std::nullopt;
    }
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

}  // namespace glintex::testing
