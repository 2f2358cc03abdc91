/*
 * Tests how language files are read, checked and listed. LoadLanguageTexts reads a file into
 * LanguageTexts, and when the file has no text for a section and key, Text returns the built-in
 * one. CheckLanguageFile reports on a parsed IniFile by the same reading rules. ListLanguageNames
 * and LanguagesDialog turn the language folder into a choice, which is stored in
 * AppFolders::LanguageFile. Each test writes its files into its own TestFolder.
 */
#include "lang/LanguageFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lang/LanguageNames.h"
#include "lang/LanguageTemplate.h"
#include "lang/LanguagesDialog.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

TEST(LanguageFile, ReadingRulesOfTexts) {
  testing::TestFolder t;
  // The file starts with a UTF-8 byte order mark and mixes CRLF and LF line ends, so both kinds of
  // line end must be read alike.
  const auto path = t.Write("language/Test.jez",
                            "\xEF\xBB\xBF; a comment\r\n"
                            "[navigate]\r\n"
                            "BACK =  Zur\xC3\xBC" "ck  \r\n"
                            "Next=\" Weiter \"\r\n"
                            "New= Neu \r\n"
                            "Open=\r\n"
                            "Open=second\r\n"
                            "[Navigationnext]\n"
                            "Aligncenter=\n"
                            "[Navigate]\n"
                            "Type=from a repeated section\n");
  const LanguageTexts texts = LoadLanguageTexts(path.string());
  // The key BACK, with a space before =, matches Back without regard to case, and the spaces
  // around the value are trimmed.
  EXPECT_EQ(texts.Text("Navigate", "Back"), "Zur\xC3\xBC" "ck");
  // Quotes around a value are dropped, but the spaces inside them are kept.
  EXPECT_EQ(texts.Text("Navigate", "Next"), " Weiter ");
  EXPECT_EQ(texts.Text("Navigate", "New"), "Neu");
  // The first Open, with nothing after =, wins over the later Open=second, and its empty value
  // stays empty instead of falling back.
  EXPECT_EQ(texts.Text("Navigate", "Open"), "");
  EXPECT_EQ(texts.Text("Navigationnext", "Aligncenter"), "");
  // Type is only in the repeated [Navigate] section, so the built-in text is returned, spaces
  // included.
  EXPECT_EQ(texts.Text("Navigate", "Type"), " Type ");  // only the first section counts
  // A section the file lacks gives the built-in text.
  EXPECT_EQ(texts.Text("Mainbar", "Exit"), "Exit");
}

TEST(LanguageFile, LongValuesAreCutAndWindows1252IsRead) {
  testing::TestFolder t;
  // 0xE7 alone is not valid UTF-8, so it is read as Windows-1252 and stored as the two UTF-8 bytes
  // C3 A7.
  const auto path = t.Write("language/Fr.jez", "[Mainbar]\nExit=Fran\xE7" "ais\nButton=" +
                                                   std::string(3000, 'x') + "\n");
  const LanguageTexts texts = LoadLanguageTexts(path.string());
  EXPECT_EQ(texts.Text("Mainbar", "Exit"), "Fran\xC3\xA7" "ais");
  // The 3000-byte value is cut to its first 2047 bytes.
  EXPECT_EQ(texts.Text("Mainbar", "Button"), std::string(2047, 'x'));
}

TEST(LanguageFile, NoUsableFileGivesTheBuiltInTexts) {
  testing::TestFolder t;
  // The header plus kMaxLanguageFileBytes more bytes goes over the size limit, so the whole file
  // is refused, Exit=Big included.
  const auto big = t.Write("language/Big.jez",
                           "[Mainbar]\nExit=Big\n" + std::string(kMaxLanguageFileBytes, ';'));
  t.Write("English", "[Mainbar]\nExit=relative\n");
  // A bare relative name, a missing file, a folder and a too-large file each give the built-in
  // Exit, even though a file named English was written in the test folder.
  for (const std::string& file : {std::string("English"), t.str() + "language/Missing.jez",
                                  t.str() + "language", big.string()}) {
    EXPECT_EQ(LoadLanguageTexts(file).Text("Mainbar", "Exit"), "Exit") << file;
  }
}

// The check sees a file as reading does: names without case, only the first
// section of a name and the first key of a name in it.
TEST(LanguageFile, CheckFollowsTheReadingRules) {
  const IniFile file = IniFile::FromText(
      "[NAVIGATE]\nback=Zur\xC3\xBC" "ck\nBACK=again\nNext=Weiter\n"
      "[Navigate]\nOpen=late\n"
      "[Elsewhere]\nBack=x\nBack=y\n");
  // The report names each text as a "[Section] Key" string.
  const LanguageCheckReport report = CheckLanguageFile(file);
  const auto has = [](const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  EXPECT_FALSE(has(report.missing, "[Navigate] Back"));
  EXPECT_FALSE(has(report.missing, "[Navigate] Next"));
  // Only in the repeated section, which reading never reaches.
  EXPECT_TRUE(has(report.missing, "[Navigate] Open"));
  // A repeated key is reported with its first section's spelling and its own spelling. The two
  // Back keys in [Elsewhere] are not reported as repeats.
  EXPECT_EQ(report.repeated,
            (std::vector<std::string>{"[NAVIGATE] BACK again: only the first one is read",
                                      "[Navigate] again: only the first one is read"}));
  // An unknown section is reported once, and its keys are not listed as unknown keys.
  EXPECT_EQ(report.unknownSections, std::vector<std::string>{"[Elsewhere]"});
  EXPECT_TRUE(report.unknownKeys.empty());
}

TEST(LanguageNames, LanguagesDialogListsLanguageFilesSorted) {
  testing::TestFolder t;
  // Only the .jez files with a name before the extension are listed; the .lng file, the .txt file
  // and the file named just .jez are left out.
  for (const char* file : {"language/fran\xC3\xA7" "ais.jez", "language/Deutsch.jez",
                           "language/deutsch.jez", "language/languages.lng", "language/Notes.txt",
                           "language/.jez", "language/Espa\xC3\xB1ol.jez"}) {
    t.Write(file, "");
  }
  // A folder whose name ends in .jez is not listed.
  std::filesystem::create_directories(t.path() / "language/Folder.jez");
  AppFolders folders = AppFolders::ForProgramFolder(t.str());
  // Names lose their extension and are sorted without regard to case, so both Deutsch spellings
  // come before Español.
  EXPECT_EQ(ListLanguageNames(folders.LanguageFolder),
            (std::vector<std::string>{"Deutsch", "deutsch", "Espa\xC3\xB1ol", "fran\xC3\xA7" "ais"}));
  EXPECT_TRUE(ListLanguageNames(t.path() / "missing").empty());

  LanguagesDialog dialog;
  dialog.FillList(folders);
  dialog.BeginModal();
  // With no row chosen, a double click does nothing: the dialog stays open and LanguageFile keeps
  // the English default.
  dialog.OnLanguageDblClick(folders);  // nothing selected
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(folders.LanguageFile, "English");
  // Row 2 of the sorted list is Español.
  dialog.SetSelection(2);
  dialog.OnLanguageDblClick(folders);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(folders.LanguageFile, folders.LanguageFolder + "/Espa\xC3\xB1ol.jez");

  dialog.BeginModal();
  // The English button chooses English.jez in the language folder, not the bare default name.
  dialog.OnEnglishClicked(folders);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(folders.LanguageFile, folders.LanguageFolder + "/English.jez");

  dialog.BeginModal();
  folders.LanguageFile = "kept";
  dialog.OnCancelClicked();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(folders.LanguageFile, "kept");
}

}  // namespace
}  // namespace glintex
