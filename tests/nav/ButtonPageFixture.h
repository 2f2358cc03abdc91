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
#include "project/ProjectState.h"
#include "support/TestFolder.h"
#include "ui/ShownPages.h"

namespace glintex::testing {

class ButtonPageTest : public ::testing::Test {
 protected:
  ButtonPageTest() {
    folders.ButtonsFolder = (root.path() / "Buttons").string();
    folders.TemplateCopiesFolder = (root.path() / "Laps").string();
    folders.RenderedPicturesFolder = (root.path() / "Koda").string();
    std::filesystem::create_directories(folders.ButtonsFolder);
    std::filesystem::create_directories(folders.TemplateCopiesFolder);
    std::filesystem::create_directories(folders.RenderedPicturesFolder);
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
  std::string TemplateCopy(int row) const { return folders.TemplateCopiesFolder + "/" + std::to_string(row) + ".bmp"; }

  // The first visit of the Button sub-page after the folder was scanned.
  void EnterButtonPage() {
    page.OnPageAreaEnter(Context());
    shell.subPage = WizardPage::Button;
    page.OnWizardPageChange(Context());
  }
  void ChooseSize(const std::string& text) {
    const auto& items = page.tables.sizeList.Items();
    const auto it = std::find(items.begin(), items.end(), text);
    ASSERT_NE(it, items.end()) << text;
    page.tables.sizeList.SetItemIndex(static_cast<int>(it - items.begin()));
    page.OnSizeChange(Context());
  }

  // What a template looks like with `caption` drawn as the page draws it.
  static Bitmap WithCaption(Bitmap picture, const Font& font, const std::string& caption,
                            CaptionAlign align) {
    DrawCaption(picture, font, caption, align);
    return picture;
  }

  TestFolder root;
  FakeUi ui;
  AppFolders folders;
  ProjectState project;
  ColorDialogState colorDialog;
  LanguageTexts texts;
  ShownPages shell;
  std::vector<NavItem> entries;
  std::string htmlFileLocation;
  bool FullPageMode = false;
  ButtonPage page;
};

}  // namespace glintex::testing
