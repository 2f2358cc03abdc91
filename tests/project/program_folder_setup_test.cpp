/*
 * Checks how the program picks its data folder and its config folder from a ProgramEnvironment,
 * where it finds the data shipped with it, and how PrepareProgramFolder fills a program folder.
 * The environment is a plain value the tests fill in, except in the one test that reads the real
 * process through ProgramEnvironment::Current. PrepareProgramFolder copies shipped files only
 * where nothing is present yet and creates the work folders named in the returned AppFolders. It
 * collects per-file copy problems in an optional list, and throws when a work folder cannot be
 * made. Write faults armed through WriteFaults make single copy steps fail on purpose.
 */
#include "project/ProgramFolderSetup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/AtomicFile.h"
#include "base/WriteFaults.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

using glintex::testing::TestFolder;

// The order traced: a non-empty GLINTEX_HOME value wins. Next comes the executable's own folder,
// but only when it holds ena.inf, then an absolute XDG data folder plus glintex, and last
// HOME/.local/share/glintex. Each result ends in one slash.
TEST(ProgramFolderSetupTest, ProgramFolderChoiceFollowsItsOrder) {
  TestFolder t;
  const fs::path portable = t.path() / "portable";
  t.Write("portable/ena.inf", "marker");
  t.Write("plain/glintex", "exe");
  const std::string root = t.path().string();

  ProgramEnvironment env;
  env.home = root + "/home";
  env.xdgDataHome = root + "/xdg";
  env.executable = portable / "glintex";
  env.glintexHome = root + "/custom";
  EXPECT_EQ(ChooseProgramFolder(env), root + "/custom/");

  env.glintexHome = "";  // set but empty counts as unset
  EXPECT_EQ(ChooseProgramFolder(env), root + "/portable/");

  env.executable = t.path() / "plain" / "glintex";  // its folder holds no ena.inf
  EXPECT_EQ(ChooseProgramFolder(env), root + "/xdg/glintex/");

  env.xdgDataHome = "relative/xdg";  // ignored, as XDG says
  EXPECT_EQ(ChooseProgramFolder(env), root + "/home/.local/share/glintex/");

  env.executable.clear();
  env.xdgDataHome.reset();
  EXPECT_EQ(ChooseProgramFolder(env), root + "/home/.local/share/glintex/");

  // With neither a home nor any earlier choice there is no folder, and the call throws.
  env.home.reset();
  EXPECT_THROW(ChooseProgramFolder(env), std::runtime_error);

  // A relative value is resolved against the current folder, and its own trailing slash is not
  // doubled.
  env.glintexHome = "relative/home/";  // made absolute
  EXPECT_EQ(ChooseProgramFolder(env), (fs::current_path() / "relative/home").string() + "/");
}

// Runs against the real environment. The variable is set just before Current and removed right
// after, so no other test sees it; the second call shows that each call reads the environment
// afresh.
TEST(ProgramFolderSetupTest, CurrentEnvironmentReadsVariablesAndTheExecutable) {
  ::setenv("GLINTEX_HOME", "/tmp/glintex-home-from-env", 1);
  ::unsetenv("XDG_DATA_HOME");
  const ProgramEnvironment env = ProgramEnvironment::Current();
  ::unsetenv("GLINTEX_HOME");
  EXPECT_EQ(env.glintexHome, "/tmp/glintex-home-from-env");
  EXPECT_FALSE(env.xdgDataHome.has_value());
  EXPECT_FALSE(ProgramEnvironment::Current().glintexHome.has_value());
  // The executable is the running test binary, and sourceData comes from the GLINTEX_BUILD_DATA
  // value the build defines.
  EXPECT_EQ(env.executable.filename(), "test_project");
  EXPECT_TRUE(fs::is_regular_file(env.executable));
  EXPECT_EQ(env.sourceData, fs::path(GLINTEX_BUILD_DATA));
  EXPECT_FALSE(env.installedData.empty());
  ASSERT_TRUE(env.home.has_value());
  EXPECT_FALSE(env.home->empty());
}

// Same rule as for data: an absolute XDG config folder wins and a relative one is ignored. Without
// a home the result is an empty string rather than an exception.
TEST(ProgramFolderSetupTest, ConfigFolderChoice) {
  ProgramEnvironment env;
  env.home = "/home/u";
  EXPECT_EQ(ChooseConfigFolder(env), "/home/u/.config/glintex/");
  env.xdgConfigHome = "/cfg";
  EXPECT_EQ(ChooseConfigFolder(env), "/cfg/glintex/");
  env.xdgConfigHome = "cfg";
  EXPECT_EQ(ChooseConfigFolder(env), "/home/u/.config/glintex/");
  env.home.reset();
  EXPECT_EQ(ChooseConfigFolder(env), "");
}

// Search order: share/glintex beside the executable's bin folder, then installedData, then
// sourceData. Each is taken only if it exists, and none at all gives an empty path, so before
// prefix/share/glintex is created the installed folder is chosen.
TEST(ProgramFolderSetupTest, ShippedDataIsFoundBesideTheExecutableThenInstalledThenSource) {
  TestFolder t;
  fs::create_directories(t.path() / "prefix/bin");
  fs::create_directories(t.path() / "installed");
  fs::create_directories(t.path() / "source");
  ProgramEnvironment env;
  env.executable = t.path() / "prefix/bin/glintex";
  env.installedData = t.path() / "installed";
  env.sourceData = t.path() / "source";
  EXPECT_EQ(FindShippedData(env), env.installedData);
  fs::create_directories(t.path() / "prefix/share/glintex");
  EXPECT_EQ(FindShippedData(env), t.path() / "prefix/share/glintex");
  env.executable.clear();
  fs::remove(env.installedData);
  EXPECT_EQ(FindShippedData(env), env.sourceData);
  fs::remove(env.sourceData);
  EXPECT_EQ(FindShippedData(env), fs::path());
}

// The shipped tree is copied with its subfolders, and every work folder is created, the config
// folder included. The buttons paths carry no trailing slash, while the program folder does.
TEST(ProgramFolderSetupTest, FirstStartCopiesShippedFilesAndCreatesEveryFolder) {
  TestFolder t;
  t.Write("data/ena.inf", "marker");
  t.Write("data/Buttons/blue.png", "png");
  t.Write("data/Buttons/sub/x.png", "png2");
  t.Write("data/language/Deutsch.jez", "[Text]\n");
  ProgramEnvironment env;
  env.home = t.path().string() + "/home";
  env.installedData = t.path() / "data";

  const AppFolders f = PrepareProgramFolder(env);

  const std::string pf = t.path().string() + "/home/.local/share/glintex/";
  EXPECT_EQ(f.ProgramFolder, pf);
  EXPECT_EQ(f.DefaultButtonsFolder, pf + "Buttons");
  EXPECT_EQ(f.ButtonsFolder, pf + "Buttons");
  EXPECT_EQ(f.PackFolder, pf + "temp/rs2354t");
  EXPECT_EQ(f.ConfigFolder, t.path().string() + "/home/.config/glintex/");
  EXPECT_EQ(ReadWholeFile(pf + "ena.inf"), "marker");
  EXPECT_EQ(ReadWholeFile(pf + "Buttons/blue.png"), "png");
  EXPECT_EQ(ReadWholeFile(pf + "Buttons/sub/x.png"), "png2");
  EXPECT_EQ(ReadWholeFile(pf + "language/Deutsch.jez"), "[Text]\n");
  for (const std::string* folder : {&f.TemplateCopiesFolder, &f.RenderedPicturesFolder, &f.PreviewFolder, &f.ProjectFolder,
                                    &f.TempFolder, &f.PackFolder, &f.ConfigFolder}) {
    EXPECT_TRUE(fs::is_directory(*folder)) << *folder;
  }
  // No staging folder is left behind.
  for (const auto& e : fs::directory_iterator(pf)) EXPECT_NE(e.path().filename().string()[0], '.');
}

// Items already present are left as they are, even a Buttons folder missing a shipped file, while
// the absent language folder is copied in.
TEST(ProgramFolderSetupTest, NothingPresentIsOverwrittenOrRefilled) {
  TestFolder t;
  t.Write("data/ena.inf", "shipped marker");
  t.Write("data/Buttons/blue.png", "png");
  t.Write("data/language/Deutsch.jez", "de");
  // The user's folder: own marker, a Buttons folder whose shipped template
  // the user deleted, no language folder yet.
  t.Write("mine/ena.inf", "my marker");
  t.Write("mine/Buttons/mine.png", "my png");
  ProgramEnvironment env;
  env.glintexHome = (t.path() / "mine").string();
  env.installedData = t.path() / "data";

  PrepareProgramFolder(env);

  EXPECT_EQ(ReadWholeFile(t.path() / "mine/ena.inf"), "my marker");
  EXPECT_FALSE(fs::exists(t.path() / "mine/Buttons/blue.png"));
  EXPECT_EQ(ReadWholeFile(t.path() / "mine/Buttons/mine.png"), "my png");
  EXPECT_EQ(ReadWholeFile(t.path() / "mine/language/Deutsch.jez"), "de");
}

// Data found only through sourceData still works. With no language or Buttons folder shipped, the
// language folder is created empty and the default buttons folder is created too.
TEST(ProgramFolderSetupTest, DataWithoutLanguageFolderGivesAnEmptyOne) {
  TestFolder t;
  t.Write("data/ena.inf", "marker");
  ProgramEnvironment env;
  env.glintexHome = (t.path() / "pf").string();
  env.sourceData = t.path() / "data";

  const AppFolders f = PrepareProgramFolder(env);

  EXPECT_EQ(ReadWholeFile(f.ProgramFolder + "ena.inf"), "marker");
  EXPECT_TRUE(fs::is_directory(f.LanguageFolder));
  EXPECT_TRUE(fs::is_empty(f.LanguageFolder));
  EXPECT_TRUE(fs::is_directory(f.DefaultButtonsFolder));
}

// Steps count across files in copy order: ena.inf takes steps 1 to 5 and Buttons/blue.png steps 6
// to 10, so step 7 fails that picture's write. Exactly one problem is reported, naming the file
// and the ENOSPC text. The failed file leaves neither a file nor a dot-named leftover.
TEST(ProgramFolderSetupTest, ShippedFilesThatCannotBeCopiedAreReportedAndLeaveNoHalfCopy) {
  // Each copied file takes five write steps: create, write, flush, close, rename.
  const struct {
    long failingStep;
    const char* named;
    const char* missing;
  } cases[] = {{1, "ena.inf", "ena.inf"}, {7, "blue.png", "Buttons/blue.png"}};
  for (const auto& c : cases) {
    TestFolder t;
    t.Write("data/ena.inf", "marker");
    t.Write("data/Buttons/blue.png", "png");
    ProgramEnvironment env;
    env.glintexHome = (t.path() / "pf").string();
    env.installedData = t.path() / "data";
    std::vector<std::string> problems;

    // Faults are disarmed right after the call so later writes in the test run normally.
    ArmWriteFault(c.failingStep, WriteFaultAction::Fail, ENOSPC);
    PrepareProgramFolder(env, &problems);
    DisarmWriteFaults();

    ASSERT_EQ(problems.size(), 1u) << c.named;
    EXPECT_NE(problems[0].find(c.named), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("No space left on device"), std::string::npos) << problems[0];
    EXPECT_FALSE(fs::exists(t.path() / "pf" / c.missing)) << c.named;
    for (const auto& e : fs::directory_iterator(t.path() / "pf")) {
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    }
  }
}

// A second call recreates removed work folders, including the nested PackFolder inside the removed
// TempFolder.
TEST(ProgramFolderSetupTest, MissingWorkFoldersAreCreatedAgainAndABlockedOneIsReported) {
  TestFolder t;
  ProgramEnvironment env;
  env.glintexHome = (t.path() / "pf").string();
  AppFolders f = PrepareProgramFolder(env);
  fs::remove_all(f.RenderedPicturesFolder);
  fs::remove_all(f.TempFolder);
  f = PrepareProgramFolder(env);
  EXPECT_TRUE(fs::is_directory(f.RenderedPicturesFolder));
  EXPECT_TRUE(fs::is_directory(f.PackFolder));

  fs::remove_all(f.TemplateCopiesFolder);
  // A plain file named Laps in the program folder stands where a work folder must be made;
  // preparing then throws, and the message must name it.
  t.Write("pf/Laps", "a file in the way");
  try {
    PrepareProgramFolder(env);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Laps"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace glintex
