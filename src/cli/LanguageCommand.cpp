// glintex-cli language ...: tools for translators (the built-in texts as a
// language file, the check of a file, what a file sets where) and the
// language server's index and files, fetched as the Download Languages
// dialog fetches them, into the program folder's language folder.
#include <iostream>
#include <string>

#include "cli/Command.h"
#include "cli/JsonWriter.h"
#include "lang/LanguageDownload.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageNames.h"
#include "lang/LanguageTargets.h"
#include "lang/LanguageTemplate.h"
#include "project/ProgramFolderSetup.h"
#include "project/Settings.h"

namespace glintex::cli {
namespace {

// args[0] is the subcommand itself, so count further arguments mean args.size() == count + 1. For
// example, "check FILE" has size 2 for a count of 1. The message names the subcommand and what it
// expects.
void ExpectArguments(const Args& args, std::size_t count, const char* what) {
  if (args.size() != count + 1) throw UsageError{std::string("language ") + args[0] + " expects " + what};
}

int RunTemplate() {
  std::cout << LanguageTemplateText();
  return 0;
}

int RunCheck(const std::string& file) {
  // The file is read, then checked against the texts the program reads. Each list in the report is
  // printed with its own prefix, one item per line.
  const LanguageCheckReport report = CheckLanguageFile(ReadLanguageFile(file));
  for (const std::string& s : report.missing) std::cout << "missing: " << s << '\n';
  for (const std::string& s : report.unknownSections) std::cout << "unknown section: " << s << '\n';
  for (const std::string& s : report.unknownKeys) std::cout << "unknown key: " << s << '\n';
  for (const std::string& s : report.repeated) std::cout << "repeated: " << s << '\n';
  if (report.Complete()) std::cout << file << ": complete\n";
  // Exit status 1 unless the report is complete, so a script can test a file by its status. The
  // "complete" line is printed only on success.
  return report.Complete() ? 0 : 1;
}

int RunShow(const std::string& file) {
  const LanguageTexts texts = LanguageTextsFrom(ReadLanguageFile(file));
  // The output is one JSON array with one object per target that the file's texts reach, followed
  // by a newline.
  JsonWriter json(std::cout);
  json.BeginArray();
  for (const TextTarget& t : TextTargets(texts)) {
    json.BeginObject();
    json.Field("window", t.window);
    json.Field("section", t.section);
    json.Field("key", t.key);
    json.Field("target", t.target);
    json.Field("text", t.text);
    json.EndObject();
  }
  json.EndArray();
  std::cout << '\n';
  return 0;
}

// The downloader of the program folder this run uses, with the server the
// settings (or GLINTEX_LANGUAGE_SERVER) name.
LanguageDownloader ProgramDownloader() {
  std::vector<std::string> problems;
  // Problems met while setting up the program folder are reported on stderr, and the run goes on
  // with the folders it got.
  AppFolders folders = PrepareProgramFolder(ProgramEnvironment::Current(), &problems);
  for (const std::string& problem : problems) std::cerr << "glintex-cli language: " << problem << '\n';
  // The server address is read from the settings file of that same program folder, and downloads
  // land in its language folder.
  const IniFile settings(folders.SettingsFile());
  return LanguageDownloader(LanguageServerBase(ReadLanguageServer(settings)),
                            folders.LanguageFolder);
}

int RunList() {
  const LanguageDownloader downloader = ProgramDownloader();
  // The fetch reports failure as a non-empty message. An empty string means success and the run
  // goes on.
  if (const std::string error = downloader.FetchIndex(); !error.empty()) {
    std::cerr << "glintex-cli language list: " << kDownloadFailedMessage << " " << error << '\n';
    return 1;
  }
  // The names are read back through StoredIndex after the fetch succeeded, then sorted with
  // SortLikeListBox and printed one per line.
  std::vector<std::string> names = downloader.StoredIndex();
  SortLikeListBox(names);
  for (const std::string& name : names) std::cout << name << '\n';
  return 0;
}

int RunDownload(const std::string& name) {
  const LanguageDownloader downloader = ProgramDownloader();
  // On failure nothing goes to stdout and the exit status is 1. The server's error follows the
  // shared download-failed message on stderr.
  if (const std::string error = downloader.FetchLanguage(name); !error.empty()) {
    std::cerr << "glintex-cli language download: " << kDownloadFailedMessage << " " << error << '\n';
    return 1;
  }
  // On success the path where the language was stored is printed, so a script can use it.
  std::cout << downloader.LanguagePath(name).string() << '\n';
  return 0;
}

int RunLanguage(const Args& args) {
  // Each subcommand checks its own argument count through ExpectArguments before it runs. A word
  // that matches none of them ends in a UsageError that quotes it.
  if (args.empty()) throw UsageError{"expected template, check, show, list or download"};
  const std::string& what = args[0];
  if (what == "template") {
    ExpectArguments(args, 0, "no more arguments");
    return RunTemplate();
  }
  if (what == "check") {
    ExpectArguments(args, 1, "one language file");
    return RunCheck(args[1]);
  }
  if (what == "show") {
    ExpectArguments(args, 1, "one language file");
    return RunShow(args[1]);
  }
  if (what == "list") {
    ExpectArguments(args, 0, "no more arguments");
    return RunList();
  }
  if (what == "download") {
    ExpectArguments(args, 1, "one language name");
    return RunDownload(args[1]);
  }
  throw UsageError{"unknown language command \"" + what + "\""};
}

// Order 90 in the help sort. The usage also tells where the server address comes from.
const CommandRegistrar kLanguage{Command{
    "language",
    "  glintex-cli language template              the built-in texts as a complete language file\n"
    "  glintex-cli language check FILE.jez        keys the file lacks, sections and keys the\n"
    "                                             program never reads; exit 1 unless complete\n"
    "  glintex-cli language show FILE.jez         every target with the text FILE gives it (JSON)\n"
    "  glintex-cli language list                  the languages the language server offers\n"
    "  glintex-cli language download NAME         one language into the language folder\n"
    "                                             (server: [Language] Server in glintex.cfg,\n"
    "                                             or GLINTEX_LANGUAGE_SERVER)",
    90, RunLanguage}};

}  // namespace
}  // namespace glintex::cli
