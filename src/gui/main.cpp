// Glintex, the desktop program. Start-up runs in the program's order: the
// start-up window first, painted at once; the application's title; the main
// window with the windows it makes; then the event loop.
#include <QApplication>
#include <QString>

#include "app/Tmainform.h"
#include "gui/MainWindow.h"
#include "gui/ProductMark.h"
#include "gui/QtUi.h"
#include "gui/TfprogresDialog.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  glintex::gui::QtUi ui;
  glintex::Tmainform form(ui);

  glintex::gui::TfprogresDialog startup(form.texts);
  ui.SetProgressWindow(&startup);
  startup.ShowAndPaint();

  QApplication::setApplicationName(QStringLiteral("Glintex"));
  QGuiApplication::setDesktopFileName(QStringLiteral("glintex"));
  QApplication::setWindowIcon(glintex::gui::ProductIcon());

  // "glintex FILE.glx" names a project to open at start; it is kept here
  // for the project opening that comes with the project files.
  const QStringList arguments = QApplication::arguments();
  [[maybe_unused]] const QString startProject = arguments.size() > 1 ? arguments.at(1) : QString();

  glintex::gui::MainWindow window(form, ui);
  window.show();
  // The first scan of the buttons folder hides the start-up window; until
  // that scan exists, it goes once the main window is up.
  startup.hide();
  return QApplication::exec();
}
