#pragma once
// A program folder with its fixed folders, a scripted Ui, a Button sub-page
// and the shell fields the template library changes, with a library wired to
// them. Templates are tiny PNGs written by the test; the library and its
// random source are made on first use, so a test may put a scripted source
// in first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeUi.h"
#include "lang/LanguageTexts.h"
#include "nav/ButtonPage.h"
#include "picture/PictureFile.h"
#include "project/AppFolders.h"
#include "generator/PaintButton.h"
#include "project/ColorDialog.h"
#include "project/ProgramFolderSetup.h"
#include "project/ProjectState.h"
#include "support/TestFolder.h"
#include "templates/TemplateLibrary.h"
#include "ui/ShownPages.h"

namespace glintex::testing {

class TemplateLibraryTest : public ::testing::Test {
 protected:
  TemplateLibraryTest() : folders(AppFolders::ForProgramFolder(root.str() + "prog/")) {
    CreateFixedFolders(folders);
  }

  TemplateLibrary& library() {
    if (!library_) {
      if (!random) random = MakeSeededRandomSource(7);
      library_ = std::make_unique<TemplateLibrary>(TemplateLibraryContext{
          ui, folders, project, texts, *random, shell, caption, statusPanel2, statusPanel3,
          exportToHtmlButtonEnabled, wizardNavigatorVisible, workshopNavigatorVisible, buttons,
          [this] { return ButtonContext(); }, [this]() -> const Bitmap& { return generatorPicture; },
          [this]() -> const Bitmap& { return editedPicture; }, [this] { return generatorDesign; }});
    }
    return *library_;
  }

  ButtonPageContext ButtonContext() {
    return {ui,    folders, project,          colorDialog, texts,
            shell, entries, htmlFileLocation, fullPageMode};
  }

  // A folder beside the program folder (created).
  std::string Folder(const std::string& name) const {
    const std::filesystem::path path = root.path() / name;
    std::filesystem::create_directories(path);
    return path.string();
  }
  static std::string AddTemplate(const std::string& folder, const std::string& name, int width,
                                 int height, Color fill = 0xC0E0F0) {
    const std::string path = folder + "/" + name;
    WritePicture(path, Bitmap(width, height, fill));
    return path;
  }
  // The PNG files of a folder, by name.
  static std::vector<std::string> PngFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The first scan, as the main page area's first focus runs it.
  void Scan() { buttons.OnPageAreaEnter(ButtonContext()); }
  // The Button sub-page visited: its first size and both pickers.
  void EnterButtonPage() {
    shell.page = MainPage::Navigation;
    shell.subPage = WizardPage::Button;
    buttons.ChooseFirstSize(ButtonContext());
    buttons.OnWizardPageChange(ButtonContext());
  }
  void ChooseSize(const std::string& text) {
    const auto& items = buttons.tables.sizeList.Items();
    const auto it = std::find(items.begin(), items.end(), text);
    ASSERT_NE(it, items.end()) << text;
    buttons.tables.sizeList.SetItemIndex(static_cast<int>(it - items.begin()));
    buttons.OnSizeChange(ButtonContext());
  }
  // The closed pickers paint their chosen rows, which records the chosen
  // template files.
  void PaintChosenRows() {
    Bitmap row(300, 200);
    const Rect rect{0, 0, 300, buttons.normalPicker.ItemHeight()};
    buttons.OnNormalPickerDrawItem(buttons.normalPicker.ItemIndex(), row, rect, 0xFFFFFF);
    buttons.OnMouseOverPickerDrawItem(buttons.mouseOverPicker.ItemIndex(), row, rect, 0xFFFFFF);
  }
  std::vector<std::string> ListedTemplates() const {
    std::vector<std::string> files;
    for (int r = 0; r < buttons.tables.TemplateCount; ++r) {
      files.push_back(
          std::filesystem::path(buttons.tables.templateTable.Row(static_cast<std::size_t>(r)).Path)
              .filename()
              .string());
    }
    return files;
  }

  TestFolder root;
  FakeUi ui;
  AppFolders folders;
  ProjectState project;
  LanguageTexts texts;
  ColorDialogState colorDialog;
  std::unique_ptr<RandomSource> random;

  ShownPages shell;
  std::string caption = "Glintex";
  std::string statusPanel2;
  std::string statusPanel3;
  bool exportToHtmlButtonEnabled = true;
  bool wizardNavigatorVisible = true;
  bool workshopNavigatorVisible = false;

  ButtonPage buttons;
  std::vector<NavItem> entries;
  std::string htmlFileLocation;
  bool fullPageMode = false;
  Bitmap generatorPicture;
  PaintButtonSettings generatorDesign;  // what generatorPicture was painted from
  Bitmap editedPicture;

 private:
  std::unique_ptr<TemplateLibrary> library_;
};

}  // namespace glintex::testing
