#pragma once
// The export sub-page wired to fakes: a scripted Ui, a program folder in a
// temporary folder, and a bar whose "rendering" writes small text files into
// RenderedPicturesFolder the way RenderButtons writes its pictures. Next runs the export part
// of the navigator's Next: render and generate, let events run, place.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "base/RandomSource.h"
#include "fakes/FakeUi.h"
#include "lang/LanguageTexts.h"
#include "nav/ExportPage.h"
#include "project/AppFolders.h"
#include "support/TestFolder.h"

namespace glintex {

namespace fs = std::filesystem;

class ExportPageTest : public ::testing::Test {
 protected:
  // What the page looked like when the pictures were rendered.
  struct RenderCall {
    bool fullPage;
    std::string htmlFileLocation;
    std::string buttonsFolderName;
    int entries;
  };

  ExportPageTest() : folders(AppFolders::ForProgramFolder(root.str() + "prog/")) {
    for (const std::string& f : {folders.RenderedPicturesFolder, folders.PreviewFolder, folders.ButtonsFolder})
      fs::create_directories(f);
    fs::create_directories(site);
  }

  ExportContext Context() {
    return {ui,
            folders,
            texts,
            *random,
            [this] { Render(); },
            [this] { return Input(); },
            [this] { Next(); },
            [this] { ++navigationShown; },
            [this] { return exportSubPageShown; }};
  }

  // RenderButtons: nothing for a missing code-form folder or an empty list;
  // otherwise one normal and one over file per entry, tagged with the run.
  void Render() {
    renders.push_back({page.FullPageMode, page.htmlFileLocation, page.ButtonsFolderName, entries});
    if (renderFails) throw std::runtime_error("cannot write a picture");
    std::error_code ec;
    if (!page.FullPageMode && !fs::is_directory(page.htmlFileLocation, ec)) return;
    for (int i = 0; i < entries; ++i) {
      const std::string tag = " " + std::to_string(i) + " run " + std::to_string(renders.size());
      WriteFileAtomically(RenderedPicturesFolder() / ("normal_" + std::to_string(i) + ".png"), "normal" + tag);
      WriteFileAtomically(RenderedPicturesFolder() / ("over_" + std::to_string(i) + ".png"), "over" + tag);
    }
  }

  HtmlCodeInput Input() const {
    HtmlCodeInput input;
    for (int i = 0; i < entries; ++i)
      input.Entries.push_back({"Entry " + std::to_string(i), "page" + std::to_string(i) + ".html",
                               "", "Alt " + std::to_string(i)});
    input.PictureWidth = 80;
    input.PictureHeight = 20;
    return input;
  }

  void Next() {
    ++nextRuns;
    const ExportContext context = Context();
    page.RenderAndGenerate(context);
    ui.ProcessEvents();
    page.PlacePictures(context);
  }

  fs::path RenderedPicturesFolder() const { return folders.RenderedPicturesFolder; }

  // A file with its missing parent folders.
  static void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, bytes);
  }

  static std::string Read(const fs::path& file) { return ReadWholeFile(file); }

  // Names of the entries directly inside `folder`.
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }

  static std::set<std::string> PicturesFor(int entries) {
    std::set<std::string> names;
    for (int i = 0; i < entries; ++i) {
      names.insert("normal_" + std::to_string(i) + ".png");
      names.insert("over_" + std::to_string(i) + ".png");
    }
    return names;
  }

  testing::TestFolder root;
  AppFolders folders;
  const fs::path site = root.path() / "site";
  testing::FakeUi ui;
  LanguageTexts texts;
  std::unique_ptr<RandomSource> random = MakeSeededRandomSource(7);
  ExportPage page;

  int entries = 2;
  bool renderFails = false;
  bool exportSubPageShown = true;
  std::vector<RenderCall> renders;
  int nextRuns = 0;
  int navigationShown = 0;
};

}  // namespace glintex
