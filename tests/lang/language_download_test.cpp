/*
 * Tests how language files are fetched from a local HTTP server that serves paths under
 * /Language/, with the index stored as languages.lng and each language as <name>.jez in the
 * fixture's language folder. FetchIndex and FetchLanguage return an empty string on success and a
 * non-empty error text otherwise, and a failed fetch leaves the stored files as they were. The
 * dialog tests drive DownloadLanguagesDialog and LanguagesDialog through a FakeUi: its
 * modalHandlers act for the user when a dialog is shown, and its messages list records every
 * message the code would have displayed.
 */
#include "lang/LanguageDownload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/AtomicFile.h"
#include "base/WriteFaults.h"
#include "fakes/FakeUi.h"
#include "lang/LanguageFile.h"
#include "lang/LanguagesDialog.h"
#include "support/LocalHttpServer.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::LocalHttpServer;

class LanguageDownloadTest : public ::testing::Test {
 protected:
  // Each test gets a fresh TestFolder with an empty language subfolder. folders_ is set in the
  // body, after t_ has been constructed.
  LanguageDownloadTest() {
    fs::create_directories(Folder());
    folders_ = AppFolders::ForProgramFolder(t_.str());
  }
  fs::path Folder() const { return t_.path() / "language"; }
  std::string Stored(const std::string& file) const { return ReadWholeFile(Folder() / file); }
  // The timeout is forwarded unchanged; the stall test passes 1.
  LanguageDownloader Downloader(long timeout = 15) const {
    return LanguageDownloader(server_.Base(), Folder(), timeout);
  }
  // Each call builds a new downloader around the same fake UI and folders.
  LanguageDialogContext Context() { return {ui_, folders_, Downloader()}; }

  testing::TestFolder t_;
  LocalHttpServer server_;
  testing::FakeUi ui_;
  AppFolders folders_;
};

TEST_F(LanguageDownloadTest, IndexAndLanguageAreStoredAsReceivedWithTheProgramAsUserAgent) {
  // The index mixes CRLF and LF line ends and has a blank line. StoredIndex splits on both line
  // ends and keeps the blank line as an empty entry.
  server_.Set("/Language/languages.lng", "Espa\xC3\xB1ol\r\nDeutsch\n\nBrezhoneg (Breizh)\n");
  server_.Set("/Language/Deutsch.jez", "[Navigate]\nBack=Zur\xC3\xBC" "ck\n");
  // In the request path the name's space and parentheses are percent-encoded as %20, %28 and %29.
  server_.Set("/Language/Brezhoneg%20%28Breizh%29.jez", "[Navigate]\nBack=War-gil\n");
  // The existing Deutsch.jez must be replaced by the received text.
  t_.Write("language/Deutsch.jez", "[Navigate]\nBack=alt\n");
  const LanguageDownloader d = Downloader();

  ASSERT_EQ(d.FetchIndex(), "");
  EXPECT_EQ(d.StoredIndex(), (std::vector<std::string>{"Espa\xC3\xB1ol", "Deutsch", "",
                                                       "Brezhoneg (Breizh)"}));
  ASSERT_EQ(d.FetchLanguage("Deutsch"), "");
  EXPECT_EQ(Stored("Deutsch.jez"), "[Navigate]\nBack=Zur\xC3\xBC" "ck\n");
  ASSERT_EQ(d.FetchLanguage("Brezhoneg (Breizh)"), "");
  EXPECT_EQ(Stored("Brezhoneg (Breizh).jez"), "[Navigate]\nBack=War-gil\n");

  const auto requests = server_.Requests();
  // Three fetches produce exactly three requests, so no fetch retries or makes an extra request.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "/Language/languages.lng");
  EXPECT_EQ(requests[0].userAgent, ProgramFileName());
  EXPECT_EQ(ProgramFileName(), "test_lang");
}

TEST_F(LanguageDownloadTest, FailedTransfersLeaveTheStoredFilesAlone) {
  // This reply is one byte over kMaxIndexBytes.
  const LocalHttpServer::Reply tooLarge{200, std::string(kMaxIndexBytes + 1, 'a')};
  const struct {
    const char* what;
    LocalHttpServer::Reply index;
    LocalHttpServer::Reply language;
  } cases[] = {
      {"not found", {404, "<html>404</html>"}, {404, "<html>404</html>"}},
      {"server error", {500, "<html>oops</html>"}, {503, "<html>busy</html>"}},
      {"redirect without a target", {302, ""}, {302, ""}},
      {"dropped connection", {200, std::string(4000, 'x'), LocalHttpServer::Mode::DropHalfway},
       {200, std::string(4000, 'x'), LocalHttpServer::Mode::DropHalfway}},
      {"index over 1 MB", tooLarge, {404, ""}},
  };
  for (const auto& c : cases) {
    // Both files are rewritten each round, so every case starts from the same stored state.
    t_.Write("language/languages.lng", "Deutsch\n");
    t_.Write("language/Deutsch.jez", "good");
    server_.Set("/Language/languages.lng", c.index);
    server_.Set("/Language/Deutsch.jez", c.language);
    const LanguageDownloader d = Downloader();
    EXPECT_NE(d.FetchIndex(), "") << c.what;
    EXPECT_NE(d.FetchLanguage("Deutsch"), "") << c.what;
    EXPECT_TRUE(Stored("languages.lng") == "Deutsch\n") << c.what;
    EXPECT_TRUE(Stored("Deutsch.jez") == "good") << c.what;
    std::size_t files = 0;
    // Any partial or temporary file left in the folder would push the count above 2.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++files;
    EXPECT_EQ(files, 2u) << c.what << ": a temporary file was left behind";
  }
}

TEST_F(LanguageDownloadTest, LanguageFilesOverFourMegabytesAreRefused) {
  // This checks the boundary: exactly kMaxLanguageFileBytes is stored, and one byte more is
  // refused with nothing written.
  server_.Set("/Language/Big.jez", std::string(kMaxLanguageFileBytes + 1, 'a'));
  server_.Set("/Language/Fits.jez", std::string(kMaxLanguageFileBytes, 'a'));
  const LanguageDownloader d = Downloader();
  EXPECT_NE(d.FetchLanguage("Big"), "");
  EXPECT_FALSE(fs::exists(Folder() / "Big.jez"));
  EXPECT_EQ(d.FetchLanguage("Fits"), "");
  EXPECT_EQ(fs::file_size(Folder() / "Fits.jez"), kMaxLanguageFileBytes);
}

TEST_F(LanguageDownloadTest, HostileNamesAreNeverFetched) {
  // The names refused here include path separators, dot entries, a drive prefix, an explicit .jez,
  // empty or blank names, control characters, bytes that are not valid UTF-8, and shell
  // characters.
  for (const char* name : {"../evil", "..", "a/b", "a\\b", "C:evil", "x.jez", "", "   ",
                           "tab\there", "bell\a", "\xFF\xFE", "semi;colon", "dollar$"}) {
    EXPECT_FALSE(IsSafeLanguageName(name)) << name;
    EXPECT_NE(Downloader().FetchLanguage(name), "") << name;
  }
  // Refused names fail before any request is sent.
  EXPECT_TRUE(server_.Requests().empty());
  // The length limit lies between 251 bytes, accepted below, and 252, refused here.
  EXPECT_FALSE(IsSafeLanguageName(std::string(252, 'a')));
  const std::vector<std::string> plain = {
      "Deutsch", "Brezhoneg (Breizh)", "pt_BR", "Serbo-Croatian", "Fran\xC3\xA7" "ais",
      "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
      std::string(251, 'a')};
  for (const std::string& name : plain) {
    EXPECT_TRUE(IsSafeLanguageName(name)) << name;
  }
}

TEST_F(LanguageDownloadTest, AStalledTransferTimesOut) {
  // In Stall mode the reply never completes, so the timeout of 1 must end the fetch with an error
  // and keep the stored index.
  server_.Set("/Language/languages.lng", {200, "", LocalHttpServer::Mode::Stall});
  t_.Write("language/languages.lng", "Deutsch\n");
  EXPECT_NE(Downloader(1).FetchIndex(), "");
  EXPECT_EQ(Stored("languages.lng"), "Deutsch\n");
}

// A set, non-empty environment variable wins over the argument, an empty one falls back to the
// argument, and a trailing slash is stripped either way.
TEST_F(LanguageDownloadTest, ServerBaseComesFromTheEnvironmentFirst) {
  ::unsetenv(kLanguageServerVariable);
  EXPECT_EQ(LanguageServerBase("https://glintex.app/"), "https://glintex.app");
  ::setenv(kLanguageServerVariable, "http://mirror.test/x/", 1);
  EXPECT_EQ(LanguageServerBase("https://glintex.app"), "http://mirror.test/x");
  ::setenv(kLanguageServerVariable, "", 1);
  EXPECT_EQ(LanguageServerBase("https://glintex.app"), "https://glintex.app");
  ::unsetenv(kLanguageServerVariable);
  // LanguageUrl percent-encodes the name's UTF-8 bytes (\xC3\xA7 becomes %C3%A7) and appends .jez
  // under /Language/.
  EXPECT_EQ(Downloader().LanguageUrl("Fran\xC3\xA7" "ais"),
            server_.Base() + "/Language/Fran%C3%A7ais.jez");
}

TEST_F(LanguageDownloadTest, EachShowingFetchesTheIndexAgain) {
  DownloadLanguagesDialog downloadLanguagesDialog;
  server_.Set("/Language/languages.lng", "Deutsch\nfran\xC3\xA7" "ais\nEspa\xC3\xB1ol\n");
  downloadLanguagesDialog.BeginModal();
  downloadLanguagesDialog.OnActivate(Context());
  // Items come back sorted rather than in index order, and the busy cursor is cleared afterwards.
  EXPECT_EQ(downloadLanguagesDialog.Items(), (std::vector<std::string>{"Deutsch", "Espa\xC3\xB1ol", "fran\xC3\xA7" "ais"}));
  EXPECT_FALSE(ui_.busyCursor);

  server_.Set("/Language/languages.lng", "Deutsch\nfran\xC3\xA7" "ais\nEspa\xC3\xB1ol\nBrezhoneg\n");
  downloadLanguagesDialog.OnActivate(Context());
  EXPECT_EQ(downloadLanguagesDialog.Items().front(), "Brezhoneg");
  EXPECT_TRUE(ui_.messages.empty());

  // A failing server: the message, and the list stays as it was.
  server_.Set("/Language/languages.lng", {500, "<html>down</html>"});
  // On a server error the message includes the status, is of kind Information, and the list and
  // stored index stay as they were.
  downloadLanguagesDialog.OnActivate(Context());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_THAT(ui_.messages[0].text, StartsWith("Error in file download.\n\n"));
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("500"));
  EXPECT_EQ(ui_.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(downloadLanguagesDialog.Items().size(), 4u);
  EXPECT_EQ(Stored("languages.lng"), "Deutsch\nfran\xC3\xA7" "ais\nEspa\xC3\xB1ol\nBrezhoneg\n");

  // A language folder that cannot be written: the message says so.
  ui_.messages.clear();
  server_.Set("/Language/languages.lng", "Deutsch\n");
  // DisarmWriteFaults runs before the assertions, because a failing ASSERT returns early and would
  // leave the fault armed for later writes.
  ArmWriteFault(1, WriteFaultAction::Fail, ENOSPC);
  downloadLanguagesDialog.OnActivate(Context());
  DisarmWriteFaults();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("languages.lng\": No space left on device"));
  EXPECT_EQ(downloadLanguagesDialog.Items().size(), 4u);
  EXPECT_EQ(Stored("languages.lng"), "Deutsch\nfran\xC3\xA7" "ais\nEspa\xC3\xB1ol\nBrezhoneg\n");
}

TEST_F(LanguageDownloadTest, DoubleClickDownloadsClosesAndTheLanguagesDialogListsIt) {
  server_.Set("/Language/languages.lng", "Deutsch\n../../escape\n");
  server_.Set("/Language/Deutsch.jez", "[Mainbar]\nExit=Beenden\n");
  LanguagesDialog languagesDialog;
  // The language folder starts with no .jez files, so the list is empty.
  languagesDialog.FillList(folders_);
  EXPECT_TRUE(languagesDialog.Items().empty());

  LanguageDialogContext context = Context();
  // The handler keyed by the dialog's kind runs when OnDownloadLanguagesClicked shows the dialog.
  ui_.modalHandlers["DownloadLanguagesDialog"] = [&](DialogModel& model) {
    auto& downloadLanguagesDialog = static_cast<DownloadLanguagesDialog&>(model);
    downloadLanguagesDialog.OnActivate(context);
    downloadLanguagesDialog.OnLanguageDblClick(context);  // nothing selected: nothing happens
    EXPECT_TRUE(downloadLanguagesDialog.IsOpen());
    // Index 1 is Deutsch, because sorting puts "../../escape" first.
    downloadLanguagesDialog.SetSelection(1);
    downloadLanguagesDialog.OnLanguageDblClick(context);
    EXPECT_FALSE(downloadLanguagesDialog.IsOpen());
  };
  languagesDialog.OnDownloadLanguagesClicked(context);
  // After the download dialog closes, the list is refilled from the folder.
  EXPECT_EQ(languagesDialog.Items(), (std::vector<std::string>{"Deutsch"}));
  EXPECT_EQ(LoadLanguageTexts(Folder() / "Deutsch.jez").Text("Mainbar", "Exit"), "Beenden");

  // The hostile entry: refused with the same message, nothing written.
  ui_.modalHandlers["DownloadLanguagesDialog"] = [&](DialogModel& model) {
    auto& downloadLanguagesDialog = static_cast<DownloadLanguagesDialog&>(model);
    downloadLanguagesDialog.OnActivate(context);
    downloadLanguagesDialog.SetSelection(0);
    ASSERT_EQ(downloadLanguagesDialog.Items()[0], "../../escape");
    downloadLanguagesDialog.OnLanguageDblClick(context);
  };
  languagesDialog.OnDownloadLanguagesClicked(context);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_THAT(ui_.messages[0].text, StartsWith("Error in file download."));
  // The refused entry must write nothing, neither in the test folder nor in its parent.
  EXPECT_FALSE(fs::exists(t_.path().parent_path() / "escape.jez"));
  EXPECT_FALSE(fs::exists(t_.path() / "escape.jez"));
}

}  // namespace
}  // namespace glintex
