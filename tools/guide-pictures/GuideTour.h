#pragma once
// The tour the guide follows, run on the real main window: each step clicks
// what a user clicks (or calls the handler the window binds), waits for the
// windows to show the result and grabs the window the guide pictures.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "ScriptedUi.h"
#include "app/MainForm.h"
#include "gui/shell/MainWindow.h"

namespace glintex::guide {

class GuideTour {
 public:
  // Pictures go to `pictureFolder`; the pages the tour exports go below `workFolder`.
  GuideTour(gui::MainWindow& window, MainForm& form, ScriptedUi& ui, QString pictureFolder,
            std::string workFolder);

  // Runs every step; throws TourError when one fails.
  void Run();

 private:
  void EmptyList();
  void AddEntries();
  void ButtonSubPage();
  void ExportSubPage();
  void DropDown();
  // Selects the list's row showing `caption` as a click does.
  void SelectRow(const char* caption);
  // The row of a sub-menu picture list that shows `templateName`.
  int SubMenuRowOf(const std::string& templateName) const;
  void Generator();
  void SaveAsTemplate();
  void Editor();

  // One entry through the Add button and the entry dialog; `grab` names the
  // picture of the filled dialog, or is empty.
  void AddEntry(const char* caption, const char* url, const char* target, const char* altText,
                const QString& grab);
  // Runs `drive` on the modal window named `name` once it is up, from inside
  // the event loop that `open` starts.
  void WithModal(const QString& name, const std::function<void()>& open,
                 const std::function<void(QWidget&)>& drive);
  void Click(const char* name);
  // Chooses entry `index` of the combo box `name` as a user does.
  void Choose(const char* name, int index);
  void Save(QWidget& widget, const QString& name);
  template <typename T>
  T* Find(const char* name) const;
  // Lets the windows settle: pending events, layouts, repaints.
  void Settle();

  gui::MainWindow& window_;
  MainForm& form_;
  ScriptedUi& ui_;
  QString pictureFolder_;
  std::string workFolder_;
};

}  // namespace glintex::guide
