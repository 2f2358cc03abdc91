// Glintex, the desktop program. Start-up runs in the program's order: the
// start-up window first, painted at once; the application's title; the
// program's folders and the main window with the windows it makes; then the
// event loop.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/MainForm.h"
#include "app/StartTexts.h"
#include "base/RandomSource.h"
#include "gui/port/QtUi.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/ProductMark.h"
#include "gui/shell/ProgressWindow.h"
#include "lang/LanguageTexts.h"
#include "project/ProgramFolderSetup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  glintex::gui::QtUi ui;

  // The start-up window speaks the language of the last run.
  const glintex::LanguageTexts startTexts =
      glintex::StartTexts(glintex::ProgramEnvironment::Current());
  glintex::gui::ProgressWindow startup(startTexts);
  ui.SetProgressWindow(&startup);
  startup.ShowAndPaint();

  QApplication::setApplicationName(QStringLiteral("Glintex"));
  QGuiApplication::setDesktopFileName(QStringLiteral(GLINTEX_APP_ID));
  QApplication::setWindowIcon(glintex::gui::ProductIcon());

  // "glintex FILE.glx" names a project to open at start.
  const QStringList arguments = QApplication::arguments();
  const QString startProject = arguments.size() > 1 ? arguments.at(1) : QString();

  std::optional<glintex::AppFolders> folders;
  std::vector<std::string> setupProblems;
  try {
    folders = glintex::PrepareProgramFolder(glintex::ProgramEnvironment::Current(), &setupProblems);
  } catch (const std::exception& e) {
    startup.hide();
    ui.ReportError(e.what());
    return 1;
  }
  // Shipped files that could not be copied: Glintex runs without them.
  for (const std::string& problem : setupProblems) ui.ReportError(problem);
  glintex::MainForm form(ui, std::move(*folders), glintex::MakeRandomSourceFromEnvironment());
  startup.UseTexts(form.texts);

  glintex::gui::MainWindow window(form, ui);
  if (!startProject.isEmpty()) {
    window.OpenAtStart(QFile::encodeName(QFileInfo(startProject).absoluteFilePath()).toStdString());
  }
  window.show();
  // The start-up window stays up until the first scan of the buttons folder,
  // which runs as the page area is entered, hides it.
  return QApplication::exec();
}
