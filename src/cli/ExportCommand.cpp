// glintex-cli export | code: open a project as File > Open Project does
// (its pictures become the chosen templates), render, and write what
// "Export to HTML" or Next on the export sub-page write.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/HeadlessSession.h"
#include "base/MissingFolders.h"
#include "cli/OptionReader.h"
#include "nav/HtmlGenerator.h"
#include "project/ExportMarkup.h"
#include "project/ExportPictures.h"
#include "project/PictureDensities.h"

namespace fs = std::filesystem;

namespace glintex::cli {
namespace {

// Holds every option of both the export and the code command. The defaults (classic markup,
// density 1 only, separate PNG files) are what the checks in ReadArgs treat as allowed without
// modern markup.
struct Positional {
  std::string project;
  std::string target;
  std::string folderName;
  ExportMarkup markup = ExportMarkup::Classic;
  std::vector<int> densities{1};
  std::optional<std::string> current;  // N or LINK, resolved once the project is open
  std::optional<std::string> pageLanguage;  // in place of the project's
  PictureLayout pictures = PictureLayout::Files;
  PictureEncoding encoding = PictureEncoding::Png;
  bool verbose = false;  // tell what a visitor downloads
};

// Shared by export and code; `what` names the second positional argument in the count error.
Positional ReadArgs(const Args& args, const char* what) {
  Positional p;
  std::vector<std::string> plain;
  OptionReader in(args);
  while (!in.Done()) {
    const std::string a = in.Take();
    if (a == "--folder-name") {
      p.folderName = in.Value(a);
      // The empty check is made here explicitly, alongside IsValidButtonsFolderName, so an empty
      // --folder-name value is rejected.
      if (p.folderName.empty() || !IsValidButtonsFolderName(p.folderName)) {
        throw UsageError{"--folder-name may only hold letters, digits and underscores"};
      }
    } else if (a == "--markup") {
      const std::string name = in.Value(a);
      // Names are checked by hand, so only "classic" or "modern" ever reach ExportMarkupFromName.
      if (name != "classic" && name != "modern") {
        throw UsageError{"--markup is \"classic\" or \"modern\""};
      }
      p.markup = ExportMarkupFromName(name, ExportMarkup::Classic);
    } else if (a == "--density") {
      const std::optional<std::vector<int>> list = ParseDensityList(in.Value(a));
      if (!list) throw UsageError{"--density is a list of 1, 2 and 3 separated by commas"};
      p.densities = *list;
    } else if (a == "--pictures") {
      const std::optional<PictureLayout> layout = PictureLayoutFromName(in.Value(a));
      if (!layout) throw UsageError{"--pictures is \"files\" or \"sheet\""};
      p.pictures = *layout;
    } else if (a == "--format") {
      const std::optional<PictureEncoding> encoding = PictureEncodingFromName(in.Value(a));
      if (!encoding) throw UsageError{"--format is \"png\" or \"webp\""};
      p.encoding = *encoding;
    } else if (a == "--verbose") {
      p.verbose = true;
    } else if (a == "--page-language") {
      p.pageLanguage = in.LanguageTag(a);
    } else if (a == "--current") {
      // Kept as text, because the entries it refers to exist only after the project is open;
      // ApplyExportOptions resolves it.
      p.current = in.Value(a);
    } else if (a.starts_with("--")) {
      throw UsageError{"unknown option \"" + a + "\""};
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() != 2) throw UsageError{std::string("expected FILE.glx and ") + what};
  // The check runs after all options are read, so it does not matter whether --markup modern comes
  // before or after the options that need it.
  if (p.markup != ExportMarkup::Modern &&
      (p.densities.size() > 1 || p.current || p.pictures != PictureLayout::Files ||
       p.encoding != PictureEncoding::Png)) {
    throw UsageError{
        "--density above 1, --current, --pictures sheet and --format webp need --markup modern"};
  }
  p.project = plain[0];
  p.target = plain[1];
  return p;
}

// The entry or sub-entry --current names, as (entry, sub-entry): "N" is
// entry N and "N.M" its sub-entry M, both counting from 0 as in the picture
// names; anything else is the link of an entry or of a sub-entry.
struct CurrentPage {
  std::size_t entry = 0;
  std::optional<std::size_t> subEntry;
};

// Accepts only 1 to 9 decimal digits, so the largest value is 999999999 and std::stoul cannot
// overflow. Empty or non-digit text gives nullopt; for example, "007" gives 7.
std::optional<std::size_t> SmallNumber(const std::string& text) {
  const bool number = !text.empty() && text.size() < 10 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!number) return std::nullopt;
  return std::stoul(text);
}

CurrentPage FindCurrentPage(const std::string& value, const std::vector<NavItem>& entries) {
  // With no dot, find returns npos and substr(0, npos) takes the whole value.
  const std::size_t dot = value.find('.');
  const std::optional<std::size_t> n = SmallNumber(value.substr(0, dot));
  std::optional<std::size_t> m;
  if (dot != std::string::npos) m = SmallNumber(value.substr(dot + 1));
  // The numeric form is used only when the part before the dot parses and the part after it, if
  // there is a dot, parses too. "2.1" gives entry 2, sub-entry 1. "2." and "v1.2" fall through to
  // the link search. An out-of-range number throws instead of being tried as a link.
  if (n && (dot == std::string::npos || m)) {
    if (*n >= entries.size()) {
      throw UsageError{"--current " + value + ": the project has " + std::to_string(entries.size()) +
                       " entries, numbered from 0"};
    }
    if (!m) return {*n, std::nullopt};
    if (*m < entries[*n].subEntries.size()) return {*n, *m};
    throw UsageError{"--current " + value + ": the entry " + std::to_string(*n) + " has " +
                     std::to_string(entries[*n].subEntries.size()) +
                     " sub-entries, numbered from 0"};
  }
  // Links are searched in order, with each entry checked before its own sub-entries. The first
  // match wins, so a link shared by an entry and one of its sub-entries resolves to the entry.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].URL == value) return {i, std::nullopt};
    for (std::size_t k = 0; k < entries[i].subEntries.size(); ++k) {
      if (entries[i].subEntries[k].URL == value) return {i, k};
    }
  }
  throw UsageError{"--current \"" + value + "\": no entry links to it"};
}

// The export options the window keeps on its export sub-page.
void ApplyExportOptions(const Positional& p, MainForm& form) {
  form.exportPage.Markup = p.markup;
  form.exportPage.Densities = p.densities;
  if (p.pageLanguage) form.exportPage.PageLanguage = *p.pageLanguage;
  form.exportPage.Pictures = p.pictures;
  form.exportPage.Encoding = p.encoding;
  if (p.current) {
    const CurrentPage current = FindCurrentPage(*p.current, form.navigation.Entries());
    form.exportPage.CurrentEntry = current.entry;
    form.exportPage.CurrentSubEntry = current.subEntry;
  }
}

// What the export had to say beside the code (drop-downs written flat) goes
// to stderr, and with --verbose what a visitor downloads; the command still
// succeeds.
void TellNotice(MainForm& form, const char* command, bool verbose) {
  // A notice is reported but not treated as a problem, so the command still exits with 0.
  if (!form.exportPage.notice.empty()) {
    std::cerr << "glintex-cli " << command << ": " << form.exportPage.notice << "\n";
  }
  if (verbose) {
    for (const PictureWeight& w : form.exportPage.weights) {
      std::cerr << "glintex-cli " << command << ": at " << w.density << "x a visitor downloads "
                << w.bytes << " bytes in " << w.pictures << (w.pictures == 1 ? " picture\n" : " pictures\n");
    }
  }
}

// The project is opened before the options are applied, because resolving --current needs its
// entries. saveFile is the answer to the save dialog that the export button asks.
int Export(const Args& args) {
  const Positional p = ReadArgs(args, "PAGE.html");
  const fs::path page = fs::absolute(p.target);
  HeadlessSession session;
  session.OpenProject(p.project);
  MainForm& form = session.form();
  // ExportFolderName is always assigned, even when empty; Code sets ButtonsFolderName only when
  // --folder-name was given.
  form.exportPage.ExportFolderName = p.folderName;
  ApplyExportOptions(p, form);
  session.ui.saveFile = page.string();
  MissingFolders pageFolder(page.parent_path());
  form.exportPage.OnExportToHtmlClicked(form.ExportPageContext());
  session.ui.ThrowIfProblems();
  // Reached only when the export raised no warning or error, because ThrowIfProblems throws first.
  pageFolder.Keep();
  // The export report goes to stdout, and notices go to stderr through TellNotice.
  std::cout << form.exportPage.exportReport << "\n";
  TellNotice(form, "export", p.verbose);
  return 0;
}

int Code(const Args& args) {
  const Positional p = ReadArgs(args, "HTMLFOLDER");
  HeadlessSession session;
  session.OpenProject(p.project);
  MainForm& form = session.form();
  MissingFolders htmlFolder(p.target);
  // The folder is made absolute and lexically normalised, so a relative HTMLFOLDER or one with "."
  // or ".." parts gives the form a clean absolute path.
  form.exportPage.htmlFileLocation = fs::absolute(p.target).lexically_normal().string();
  if (!p.folderName.empty()) form.exportPage.ButtonsFolderName = p.folderName;
  ApplyExportOptions(p, form);
  // OpenProject left the wizard on the Button sub-page, and this further Next produces the export
  // sub-page and its code lines.
  form.OnWizardNextClicked();
  session.ui.ThrowIfProblems();
  // Staying off the export sub-page, or landing there with no code lines, is reported as a project
  // without entries.
  if (form.shell.subPage != WizardPage::Export || form.exportPage.codeLines.empty()) {
    throw std::runtime_error("the project has no entries");
  }
  htmlFolder.Keep();
  // The code fragment is printed with CRLF line ends and nothing else on stdout.
  std::cout << JoinLinesCrLf(form.exportPage.codeLines);
  TellNotice(form, "code", p.verbose);
  return 0;
}

const CommandRegistrar exportRegistrar({
    "export",
    "  glintex-cli export FILE.glx PAGE.html [--folder-name NAME] [--markup classic|modern]\n"
    "             [--density 1,2,3] [--current N|LINK] [--page-language TAG]\n"
    "             [--pictures files|sheet] [--format png|webp] [--verbose]\n"
    "                                the complete page and its picture folder beside it\n"
    "                                (missing folders of PAGE's path are made);\n"
    "                                modern markup only: pictures also at 2x / 3x, and the\n"
    "                                entry N (from 0) or the one linking to LINK marked as\n"
    "                                the current page (N.M or a sub-entry's LINK: that\n"
    "                                sub-entry, and its entry as the section); the page's\n"
    "                                language in place of the project's; the pictures as\n"
    "                                files or packed into one sheet per density, as PNG or\n"
    "                                lossless WebP (all modern markup only); --verbose:\n"
    "                                what a visitor downloads at 1x, 2x and 3x, on stderr",
    20, &Export});

const CommandRegistrar codeRegistrar({
    "code",
    "  glintex-cli code FILE.glx HTMLFOLDER [--folder-name NAME] [--markup classic|modern]\n"
    "             [--density 1,2,3] [--current N|LINK] [--page-language TAG]\n"
    "             [--pictures files|sheet] [--format png|webp] [--verbose]\n"
    "                                pictures into HTMLFOLDER/<name> (HTMLFOLDER is made\n"
    "                                when missing), the code fragment on stdout",
    30, &Code});

}  // namespace
}  // namespace glintex::cli
