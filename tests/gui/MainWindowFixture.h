#pragma once
// The main window on a program folder of its own, as every GUI test of the
// main window starts: the Qt port, the core's main window and the window that
// shows it. Tests derive from it to add their own helpers.
#include <QString>
#include <QTest>

#include "ThrowawayProgramFolder.h"
#include "app/MainForm.h"
#include "base/RandomSource.h"
#include "gui/port/NamedWidget.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MainWindow.h"

namespace glintex::testing {

struct MainWindowFixture {
  ThrowawayProgramFolder program;
  gui::QtUi ui;
  MainForm form{ui, program.folders, MakeSeededRandomSource(1)};
  gui::MainWindow window{form, ui};

  // The window's child of type T named `name`; throws when there is none.
  template <typename T>
  T* Find(const char* name) {
    return gui::NamedChild<T>(window, QString::fromLatin1(name));
  }
  // Shown and past the first scan of the buttons folder (both templates found).
  bool Up() {
    window.show();
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([this] { return form.buttons.tables.TemplateCount == 2; });
  }
};

}  // namespace glintex::testing
