#pragma once
// A program folder with a buttons folder, Laps and Koda, a scripted Ui and a
// Button sub-page wired to them, for the page's handler tests. Templates are
// tiny PNGs written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes/FakeUi.h"
#include "lang/LanguageTexts.h"
#include "nav/ButtonCaption.h"
#include "nav/ButtonPage.h"
#include "picture/PictureFile.h"
#include "project/AppFolders.h"
#include "project/ColorDialog.h"
#include "project/TProjectState.h"
#include "support/TestFolder.h"
#include "ui/ShownPages.h"

namespace glintex::testing {

class ButtonPageTest : public ::testing::Test {
 protected:
  ButtonPageTest() {
    folders.ButtonsFolder = (root.path() / "Buttons").string();
    folders.LapsFolder = (root.path() / "Laps").string();
    folders.KodaFolder = (root.path() / "Koda").string();
    std::filesystem::create_directories(folders.ButtonsFolder);
    std::filesystem::create_directories(folders.LapsFolder);
    std::filesystem::create_directories(folders.KodaFolder);
  }

  ButtonPageContext Context() {
    return {ui, folders, project, colorDialog, texts, shell, entries, htmlFileLocation, FullPageMode};
  }

  // A template of one flat colour with a darker frame, so that placement and
  // copies can be told apart from a blank picture.
  static Bitmap Template(int width, int height, Color fill) {
    Bitmap b(width, height, fill);
    for (int x = 0; x < width; ++x) {
      b.SetPixel(x, 0, 0x404040);
      b.SetPixel(x, height - 1, 0x404040);
    }
    for (int y = 0; y < height; ++y) {
      b.SetPixel(0, y, 0x404040);
      b.SetPixel(width - 1, y, 0x404040);
    }
    return b;
  }
  std::string AddTemplate(const std::string& name, int width, int height, Color fill = 0xC0E0F0) {
    const std::string path = (std::filesystem::path(folders.ButtonsFolder) / name).string();
    WritePicture(path, Template(width, height, fill));
    return path;
  }
  std::string LapsCopy(int row) const { return folders.LapsFolder + "/" + std::to_string(row) + ".bmp"; }

  // The first visit of the Button sub-page after the folder was scanned.
  void EnterButtonPage() {
    page.nbookEnter(Context());
    shell.subPage = WizardPage::Button;
    page.PageControlChange(Context());
  }
  void ChooseSize(const std::string& text) {
    const auto& items = page.tables.disponibile.Items();
    const auto it = std::find(items.begin(), items.end(), text);
    ASSERT_NE(it, items.end()) << text;
    page.tables.disponibile.SetItemIndex(static_cast<int>(it - items.begin()));
    page.disponibileChange(Context());
  }

  // What a template looks like with `caption` drawn as the page draws it.
  static Bitmap WithCaption(Bitmap picture, const Font& font, const std::string& caption, int align) {
    DrawCaption(picture, font, caption, align);
    return picture;
  }

  TestFolder root;
  FakeUi ui;
  TAppFolders folders;
  TProjectState project;
  TColorDialog colorDialog;
  LanguageTexts texts;
  ShownPages shell;
  std::vector<TNavItem> entries;
  std::string htmlFileLocation;
  bool FullPageMode = false;
  ButtonPage page;
};

}  // namespace glintex::testing
