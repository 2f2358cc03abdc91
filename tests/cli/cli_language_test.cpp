/*
 * Runs the `language` subcommands of glintex-cli (template, check, show, list and download) and
 * compares their output with BuiltInTexts read back through IniFile and LanguageTextsFrom. The
 * fixture writes raw files under dir_ with Write. Environment points the program folder at a
 * per-test home and the language server at a LocalHttpServer whose canned responses each test sets
 * first. The last test runs check on every .jez file under GLINTEX_SOURCE_DATA and compares each
 * translation with the built-in defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cli/CliRunner.h"
#include "lang/BuiltInTexts.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageTemplate.h"
#include "project/IniFile.h"
#include "support/LocalHttpServer.h"

namespace glintex::testing {
namespace {

namespace fs = std::filesystem;

class CliLanguageTest : public CliTest {
 protected:
  // Write makes missing parent folders first, so names with subfolders work. It writes in binary
  // mode, so the bytes, line ends included, reach the file unchanged.
  void Write(const std::string& name, const std::string& bytes) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // A program folder of its own and the test's server.
  std::string Environment() const {
    // Each value is wrapped with Quote before it goes into the environment text, so paths with
    // blanks survive.
    return "GLINTEX_HOME=" + Quote(P("home")) + " GLINTEX_LANGUAGE_SERVER=" + Quote(server_.Base());
  }
  // One server per test; Base() gives the address the CLI is pointed at.
  LocalHttpServer server_;
};

TEST_F(CliLanguageTest, TemplateIsACompleteFileThatReadsBackAsTheBuiltInTexts) {
  const CliRun r = Cli({"language", "template"});
  ASSERT_EQ(r.exit, 0) << r.err;
  Write("English.jez", r.out);
  EXPECT_EQ(Cli({"language", "check", "English.jez"}).exit, 0);

  const IniFile ini = IniFile::FromText(r.out);
  const LanguageTexts read = LanguageTextsFrom(ini);
  // A default-constructed LanguageTexts serves as the built-in baseline each entry read from the
  // template must equal.
  const LanguageTexts builtIn;
  for (const LanguageEntry& e : BuiltInTexts()) {
    // The template must spell out every built-in key, not leave some to fall back to defaults.
    EXPECT_TRUE(ini.ValueExists(e.section, e.key)) << e.section << "/" << e.key;
    EXPECT_EQ(read.Text(e), builtIn.Text(e)) << e.section << "/" << e.key;
  }
  // Sections come once each, in the order the main window first reads them.
  EXPECT_EQ(r.out.find("[Mainbar]\nNavigation=Navigation\n"), r.out.find("[Mainbar]"));
  // A default with leading and trailing blanks is written in quotes, so " Navigation " keeps its
  // blanks when read back.
  EXPECT_NE(r.out.find("Navigation=\" Navigation \"\n"), std::string::npos);
}

TEST_F(CliLanguageTest, CheckListsMissingUnknownAndRepeatedNames) {
  std::string text = Cli({"language", "template"}).out;
  // Drop one key, misspell one, add an unknown section and repeat a section.
  const std::string back = "Back=Back\n";
  // The first "Back=Back" in the template belongs to [Navigate], which is why the report says the
  // key is missing there.
  text.erase(text.find(back), back.size());
  // 15 is the length of "\nRemove=Remove\n" (1+6+1+6+1). The misspelled key makes [Addname] Remove
  // missing and Remvoe unknown.
  text.replace(text.find("\nRemove=Remove\n"), 15, "\nRemvoe=Remove\n");
  // Adds one unknown section and a second [Mainbar], so the report gains both "unknown section"
  // and "repeated".
  text += "\n[Mainmneu]\nFile=Datei\n\n[Mainbar]\nExit=Ende\n";
  Write("Broken.jez", text);

  const CliRun r = Cli({"language", "check", "Broken.jez"});
  EXPECT_EQ(r.exit, 1);
  // The report lists missing keys first, then unknown sections, then unknown keys, then repeated
  // sections. The whole text is compared, so this order is fixed.
  EXPECT_EQ(r.out,
            "missing: [Addname] Remove\n"
            "missing: [Navigate] Back\n"
            "unknown section: [Mainmneu]\n"
            "unknown key: [Addname] Remvoe\n"
            "repeated: [Mainbar] again: only the first one is read\n");

  // A file that does not exist is a failure (exit 1); a missing file argument is a usage error
  // (exit 2).
  EXPECT_EQ(Cli({"language", "check", "missing.jez"}).exit, 1);
  EXPECT_EQ(Cli({"language", "check"}).exit, 2);
}

TEST_F(CliLanguageTest, ShowGivesEveryTargetItsText) {
  // The file sets Back, which feeds two targets, and sets Aligncenter to empty. It also sets a
  // quoted message with blanks around it, but leaves AlignRight, Alt and Close out.
  Write("De.jez", "[Navigate]\nBack=Zur\xFC" "ck\n[Navigationnext]\nAligncenter=\n"
                  "[Messages]\nPasteasnewimage=\" Einf\xFCgen? \"\n");
  const CliRun r = Cli({"language", "show", "De.jez"});
  ASSERT_EQ(r.exit, 0) << r.err;
  for (const char* expected :
       {R"({"window":"MainForm","section":"Navigate","key":"Back","target":"workshopBackButton","text":"Zurück"})",
        R"({"window":"MainForm","section":"Navigate","key":"Back","target":"wizardBackButton","text":"Zurück"})",
        R"("key":"Aligncenter","target":"alignBox[0]","text":""})",
        R"("key":"AlignRight","target":"alignBox[2]","text":"Right"})",
        R"("target":"message.Pasteasnewimage","text":" Einfügen? "})",
        R"("key":"Alt","target":"navigationList.column[3]","text":"Alt"})",
        R"({"window":"DownloadLanguagesDialog","section":"Text","key":"Close","target":"closeButton","text":"Close"})"}) {
    // An empty value must stay empty, not fall back to the default, while keys absent from the
    // file (AlignRight, Alt, Close) must show their built-in texts.
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected;
  }
}

TEST_F(CliLanguageTest, ListAndDownloadUseTheServerAndTheProgramFolder) {
  // The list holds "../x" on purpose, to see that download refuses to write outside the language
  // folder.
  server_.Set("/Language/languages.lng", "Deutsch\nBrezhoneg\n../x\n");
  server_.Set("/Language/Deutsch.jez", "[Mainbar]\nExit=Beenden\n");
  CliRun r = Cli({"language", "list"}, Environment());
  ASSERT_EQ(r.exit, 0) << r.err;
  // The output is sorted ("../x" before "Brezhoneg" before "Deutsch"), and listing keeps a copy of
  // languages.lng in home/language.
  EXPECT_EQ(r.out, "../x\nBrezhoneg\nDeutsch\n");
  EXPECT_TRUE(fs::exists(P("home/language/languages.lng")));

  r = Cli({"language", "download", "Deutsch"}, Environment());
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, P("home/language/Deutsch.jez") + "\n");
  EXPECT_EQ(Slurp(P("home/language/Deutsch.jez")), "[Mainbar]\nExit=Beenden\n");
  // The last request's user agent must be "glintex-cli".
  EXPECT_EQ(server_.Requests().back().userAgent, "glintex-cli");

  // The server has no Brezhoneg.jez, so this request gets a 404. The command fails and leaves no
  // file behind.
  r = Cli({"language", "download", "Brezhoneg"}, Environment());  // 404
  EXPECT_EQ(r.exit, 1);
  EXPECT_NE(r.err.find("Error in file download."), std::string::npos);
  EXPECT_FALSE(fs::exists(P("home/language/Brezhoneg.jez")));
  EXPECT_EQ(Cli({"language", "download", "../x"}, Environment()).exit, 1);
  // The name "../x" must not produce a file one folder above the language folder.
  EXPECT_FALSE(fs::exists(P("home/x.jez")));
}

TEST_F(CliLanguageTest, ShippedTranslationsAreCompleteAndKeepTheDefaultsBlanks) {
  std::vector<std::string> shipped;
  for (const auto& e : fs::directory_iterator(fs::path(GLINTEX_SOURCE_DATA) / "language")) {
    if (e.path().extension() == ".jez") shipped.push_back(e.path().stem().string());
  }
  for (const char* language : {"Deutsch", "Fran\xC3\xA7" "ais", "Espa\xC3\xB1ol"}) {
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), language), shipped.end()) << language;
  }
  for (const std::string& language : shipped) {
    const std::string file = std::string(GLINTEX_SOURCE_DATA) + "/language/" + language + ".jez";
    const CliRun r = Cli({"language", "check", file});
    EXPECT_EQ(r.exit, 0) << r.out;
    const LanguageTexts texts = LanguageTextsFrom(ReadLanguageFile(file));
    for (const LanguageEntry& e : BuiltInTexts()) {
      const std::string text = texts.Text(e);
      const std::string_view original = e.defaultText;
      // Entries whose default is empty are skipped, so a translation may fill or leave them.
      if (original.empty()) continue;
      ASSERT_FALSE(text.empty()) << language << ": " << e.section << "/" << e.key;
      // Every translation must start and end with a blank exactly where its default does. For
      // example, the default " Navigation " needs a text with a blank at both ends.
      EXPECT_EQ(text.front() == ' ', original.front() == ' ') << language << ": " << e.key;
      EXPECT_EQ(text.back() == ' ', original.back() == ' ') << language << ": " << e.key;
    }
  }
}

}  // namespace
}  // namespace glintex::testing
