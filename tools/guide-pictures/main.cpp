// glintex-guide-pictures PICTURES WORK: the pictures of the Getting Started
// guide, grabbed from the real windows. Runs the tour on a program folder of
// its own inside WORK (made from the shipped data, so the real templates
// show) and writes the PNGs into PICTURES. Run it offscreen
// (QT_QPA_PLATFORM=offscreen); scripts/make-guide-pictures.sh does.
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "GuideTour.h"
#include "ScriptedUi.h"
#include "app/MainForm.h"
#include "base/RandomSource.h"
#include "gui/shell/MainWindow.h"
#include "project/ProgramFolderSetup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: glintex-guide-pictures PICTURE_FOLDER WORK_FOLDER\n";
    return 2;
  }
  const std::filesystem::path pictures = std::filesystem::absolute(argv[1]);
  const std::filesystem::path work = std::filesystem::absolute(argv[2]);
  std::filesystem::create_directories(pictures);
  std::filesystem::create_directories(work);
  // The tour's settings and history stay in the work folder.
  ::setenv("GLINTEX_HOME", (work / "glintex").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);

  try {
    glintex::guide::ScriptedUi ui;
    glintex::MainForm form(ui, glintex::PrepareProgramFolder(glintex::ProgramEnvironment::Current()),
                           glintex::MakeSeededRandomSource(1));
    glintex::gui::MainWindow window(form, ui);
    glintex::guide::GuideTour tour(window, form, ui, QString::fromStdString(pictures.string()),
                                   work.string());
    int result = 0;
    QTimer::singleShot(0, [&] {
      try {
        tour.Run();
      } catch (const std::exception& e) {
        std::cerr << "glintex-guide-pictures: " << e.what() << '\n';
        result = 1;
      }
      QApplication::exit(result);
    });
    const int loop = QApplication::exec();
    return loop != 0 ? loop : result;
  } catch (const std::exception& e) {
    std::cerr << "glintex-guide-pictures: " << e.what() << '\n';
    return 1;
  }
}
