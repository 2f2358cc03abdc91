// Help > Getting Started: the guide is found in every layout Glintex runs
// from (portable, installed, moved install, build tree), in that order, and
// opening it reports a missing page or a browser that does not start.
#include "app/GettingStarted.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/FakeUi.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

using glintex::testing::FakeUi;
using glintex::testing::TestFolder;

constexpr const char* kPage = "guide/getting-started.html";

// An environment whose executable, install folder and build tree all lie in
// the test folder; nothing there holds a guide until a test writes one.
struct Layout {
  TestFolder root;
  ProgramEnvironment env;

  Layout() {
    env.executable = root.path() / "prefix" / "bin" / "glintex";
    env.installedData = root.path() / "configured" / "share" / "glintex";
    env.sourceData = root.path() / "build" / "data";
    root.Write("prefix/bin/glintex", "program");
  }
  fs::path Guide(const std::string& dataFolder) const {
    return root.Write(fs::path(dataFolder) / kPage, "<html></html>");
  }
};

TEST(GettingStartedTest, EachLayoutFindsItsGuideInOrder) {
  Layout t;
  EXPECT_TRUE(FindGettingStartedGuide(t.env).empty());

  const fs::path build = t.Guide("build/data");
  EXPECT_EQ(FindGettingStartedGuide(t.env), build);

  const fs::path configured = t.Guide("configured/share/glintex");
  EXPECT_EQ(FindGettingStartedGuide(t.env), configured);

  // An install moved as a whole: share/glintex beside bin/.
  const fs::path moved = t.Guide("prefix/share/glintex");
  EXPECT_EQ(FindGettingStartedGuide(t.env), moved);

  // A portable folder (it holds ena.inf) keeps its guide beside the program.
  const fs::path portable = t.Guide("prefix/bin");
  EXPECT_EQ(FindGettingStartedGuide(t.env), moved);  // no marker yet
  t.root.Write("prefix/bin/ena.inf", "marker");
  EXPECT_EQ(FindGettingStartedGuide(t.env), portable);
}

TEST(GettingStartedTest, AFolderInPlaceOfThePageIsNotAGuide) {
  Layout t;
  fs::create_directories(t.root.path() / "prefix/share/glintex" / kPage);
  const fs::path build = t.Guide("build/data");
  EXPECT_EQ(FindGettingStartedGuide(t.env), build);
}

TEST(GettingStartedTest, PlacesAreListedOnceWithoutAnExecutable) {
  ProgramEnvironment env;
  env.installedData = "/usr/share/glintex";
  env.sourceData = "/usr/share/glintex/";  // the same folder, written otherwise
  EXPECT_EQ(GettingStartedGuidePlaces(env),
            std::vector<fs::path>{"/usr/share/glintex/guide/getting-started.html"});
  EXPECT_TRUE(GettingStartedGuidePlaces(ProgramEnvironment{}).empty());
}

TEST(GettingStartedTest, OpeningShowsTheGuideOrSaysWhatWentWrong) {
  Layout t;
  const LanguageTexts texts;

  // Missing: one error naming every place looked in; no browser.
  {
    FakeUi ui;
    OpenGettingStarted(ui, t.env, texts);
    EXPECT_TRUE(ui.browserOpened.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    for (const fs::path& place : GettingStartedGuidePlaces(t.env)) {
      EXPECT_NE(ui.messages[0].text.find(place.string()), std::string::npos) << place;
    }
    EXPECT_NE(ui.messages[0].text.find("Getting Started guide could not be found"),
              std::string::npos);
  }

  const fs::path guide = t.Guide("configured/share/glintex");
  {
    FakeUi ui;
    OpenGettingStarted(ui, t.env, texts);
    EXPECT_EQ(ui.browserOpened, std::vector<std::string>{guide.string()});
    EXPECT_TRUE(ui.messages.empty());
  }
  {
    FakeUi ui;
    ui.browserStarts = false;
    OpenGettingStarted(ui, t.env, texts);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_NE(ui.messages[0].text.find("could not be started"), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find(guide.string()), std::string::npos);
  }
}

TEST(GettingStartedTest, ALanguageFileRenamesTheMessage) {
  Layout t;
  LanguageTexts texts;
  texts.SetOverride("Messages", "GettingStartedMissing", "Guide introuvable :");
  FakeUi ui;
  OpenGettingStarted(ui, t.env, texts);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("Guide introuvable :", 0), 0u);
}

}  // namespace
}  // namespace glintex
