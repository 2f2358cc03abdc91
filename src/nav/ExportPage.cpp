/*
 * Handlers of the export sub-page. They render the bar's pictures through the context, generate
 * the page code, place the pictures in a folder beside the HTML location, and write whole pages
 * for export and preview. Rendering goes to the rendered-pictures folder first; RenderAndGenerate
 * weighs those files and fills codeLines, and PlacePictures copies them out only while codeLines
 * is not empty. Export and preview switch for a while to full-page mode and another folder name,
 * and an OnExit guard restores these however the step ends.
 */
#include "nav/ExportPage.h"

#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/AtomicFile.h"
#include "base/FolderTools.h"
#include "nav/ExportFiles.h"
#include "nav/HtmlGenerator.h"
#include "nav/ModernMarkup.h"
#include "project/PageLanguage.h"
#include "project/PictureDensities.h"
#include "project/MakeRandomName.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

// An empty path counts as no folder, and a check that fails also answers false.
bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// Runs `step` when the scope ends, however it ends.
template <class Step>
class OnExit {
 public:
  explicit OnExit(Step step) : step_(std::move(step)) {}
  // Copying is deleted so that the step runs exactly once, from the one guard.
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;
  ~OnExit() { step_(); }

 private:
  Step step_;
};

// Runs `step`; a failure is shown with the platform's error report.
template <class Step>
bool RunReportingErrors(Ui& ui, Step&& step) {
  // Only std::exception is caught; its message goes to the user, and false tells the caller to
  // stop.
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    ui.ReportError(e.what());
    return false;
  }
}

std::string InvalidNameText(const ExportContext& context, const std::string& name) {
  return FillIn(context.texts.Text("Messages2", "InvalidFolderName"), {name});
}

}  // namespace

// Starts from the context's input and overrides the fields this page owns; layout and encoding are
// set only for the modern markup, so the classic markup keeps whatever htmlInput gave.
HtmlCodeInput ExportPage::GeneratorInput(const ExportContext& context) const {
  HtmlCodeInput input = context.htmlInput();
  input.FullPageMode = FullPageMode;
  input.ButtonsFolderName = ButtonsFolderName;
  input.HtmlFileLocation = htmlFileLocation;
  input.Markup = Markup;
  input.Densities = Densities;
  if (Markup == ExportMarkup::Modern) {
    input.Pictures = Pictures;
    input.Encoding = Encoding;
  }
  input.CurrentEntry = CurrentEntry;
  input.CurrentSubEntry = CurrentSubEntry;
  // An empty PageLanguage means the default drawn from the interface texts.
  input.Language = PageLanguage.empty() ? DefaultPageLanguage(context.texts) : PageLanguage;
  return input;
}

std::vector<std::string> ExportPage::Generate(const ExportContext& context) {
  const HtmlCodeInput input = GeneratorInput(context);
  std::vector<std::string> lines =
      BuildHtmlCode(input, context.random, context.folders.ButtonsFolder);
  const fs::path styleSheet = fs::path(context.folders.RenderedPicturesFolder) / kModernStyleSheetName;
  // The generator answers a missing HTML folder with the single line kHtmlFolderMissingLine, which
  // counts as nothing generated; the notice is recomputed on every run, so it is cleared whenever
  // no sub-entries are dropped.
  const bool generated = !(lines.size() == 1 && lines.front() == kHtmlFolderMissingLine);
  // Nothing is dropped unsaid: a table has no drop-downs.
  notice = generated && Markup == ExportMarkup::Classic && HasSubEntries(input.Entries)
               ? flatDropDownsNotice
               : std::string();
  if (!notice.empty() && context.showNotice) context.showNotice(notice);
  // The style sheet is written only alongside modern code; in every other case a stale sheet is
  // removed, because IsExportedFileName accepts its name and PlaceExport would carry it out with
  // the pictures.
  if (Markup == ExportMarkup::Modern && generated) {
    WriteFileAtomically(styleSheet, BuildModernStyleSheet(input), WriteMode::WorkFile);
  } else {
    std::error_code ec;
    fs::remove(styleSheet, ec);
  }
  return lines;
}

std::string ExportPage::FreshName(const ExportContext& context,
                                  const std::string& htmlFolder) const {
  const fs::path buttons = context.folders.ButtonsFolder;
  // The check reports a name as present when it exists in the buttons folder or, when htmlFolder
  // is given, in that folder; an empty htmlFolder checks only the buttons folder.
  return MakeRandomName(context.random, [&](const std::string& name) {
    std::error_code ec;
    return fs::exists(buttons / name, ec) ||
           (!htmlFolder.empty() && fs::exists(fs::path(htmlFolder) / name, ec));
  });
}

std::optional<fs::path> ExportPage::PictureFolderIn(const fs::path& folder) const {
  // An invalid name gives no folder at all, so no unchecked name is ever joined into a path.
  if (!IsValidButtonsFolderName(ButtonsFolderName)) return std::nullopt;
  return folder / ButtonsFolderName;
}

void ExportPage::GenerateCode(const ExportContext& context) {
  codeLines.clear();
  // codeLines is emptied first, so a failed generation leaves no stale code behind.
  RunReportingErrors(context.ui, [&] { codeLines = Generate(context); });
  // No folder chosen yet is not a missing folder: no code and no warning.
  if (htmlFileLocation.empty() && !FullPageMode) codeLines.clear();
}

void ExportPage::RenderAndGenerate(const ExportContext& context) {
  if (ButtonsFolderName.empty()) {
    // The fresh name avoids names in the HTML folder only when that folder exists.
    ButtonsFolderName = FreshName(context, IsFolder(htmlFileLocation) ? htmlFileLocation : std::string());
  }
  // The rendered-pictures folder is emptied before rendering, so the weights and the placed
  // pictures come only from this run.
  EmptyFolderFiles(context.folders.RenderedPicturesFolder);
  codeLines.clear();
  weights.clear();
  // A failed render has already been reported; the page is left with no code and no weights.
  if (!RunReportingErrors(context.ui, context.renderButtons)) return;
  weights = WeighPictures(context.folders.RenderedPicturesFolder);
  GenerateCode(context);
}

void ExportPage::PlacePictures(const ExportContext& context) {
  // No code means nothing usable was generated for the current state, so there is nothing to
  // place.
  if (codeLines.empty()) return;
  if (IsFolder(htmlFileLocation)) {
    buttonsFolderNameBox = ButtonsFolderName;
    const std::optional<fs::path> pictureFolder = PictureFolderIn(htmlFileLocation);
    if (!pictureFolder) {
      context.ui.ReportError(InvalidNameText(context, ButtonsFolderName));
      return;
    }
    context.ui.ProcessEvents();
    RunReportingErrors(context.ui, [&] {
      PlaceExport(context.folders.RenderedPicturesFolder, *pictureFolder);
    });
    return;
  }
  // Without a folder, the user is warned, may edit the name, and is then sent to choose a folder;
  // choosing one runs Next again.
  context.ui.Message(MessageKind::Warning,
                     context.texts.Text("Messages", "HTMLfilelocationdoesnotexist"),
                     MessageButtons::Ok);
  EditNameInDialog(context);
  buttonsFolderNameBox = ButtonsFolderName;
  OnBrowseHtmlFolderClicked(context);
}

void ExportPage::EditNameInDialog(const ExportContext& context) {
  // An empty name is shown as a fresh one that avoids only the buttons folder; the page's name
  // changes only when the dialog is accepted, even if to an empty one.
  buttonsFolderNameDialog.nameBox.SetText(ButtonsFolderName.empty() ? FreshName(context, {}) : ButtonsFolderName);
  buttonsFolderNameDialog.BeginModal();
  context.ui.ShowModal(buttonsFolderNameDialog);
  if (buttonsFolderNameDialog.Accepted()) ButtonsFolderName = buttonsFolderNameDialog.nameBox.Text();
}

void ExportPage::OnBrowseHtmlFolderClicked(const ExportContext& context) {
  // Browsing starts in the current HTML location when that is a folder, and otherwise in
  // HtmlStartFolder.
  const std::string start = IsFolder(htmlFileLocation) ? htmlFileLocation : HtmlStartFolder;
  const std::optional<std::string> chosen =
      context.ui.ChooseFolder(context.texts.Text("Filedialogs", "HtmlFileLocation"), start);
  if (!chosen) return;
  HtmlFolder = *chosen;
  htmlFileLocation = *chosen;
  context.showNavigationPage();
  if (ButtonsFolderName.empty()) ButtonsFolderName = FreshName(context, HtmlFolder);
  // A name that is not valid makes no folder; Next then reports it.
  if (const std::optional<fs::path> pictureFolder = PictureFolderIn(HtmlFolder)) {
    std::error_code ec;
    // A failure to create the folder stays in ec and is not reported here.
    if (!fs::exists(*pictureFolder, ec)) fs::create_directory(*pictureFolder, ec);
  }
  context.runNext();
}

void ExportPage::OnChangeFolderNameClicked(const ExportContext& context) {
  EditNameInDialog(context);
  buttonsFolderNameBox = ButtonsFolderName;
}

void ExportPage::OnHtmlFolderClicked(const ExportContext& context) {
  const std::optional<std::string> chosen =
      context.ui.ChooseFolder(context.texts.Text("Filedialogs", "HtmlFileLocation"), HtmlFolder);
  if (!chosen) return;
  HtmlFolder = *chosen;
  htmlFileLocation = *chosen;
  // Unlike browsing, choosing here always draws a fresh name, replacing any chosen one, and a
  // failure to create its folder is reported.
  ButtonsFolderName = FreshName(context, HtmlFolder);
  const fs::path pictureFolder = fs::path(HtmlFolder) / ButtonsFolderName;
  std::error_code ec;
  fs::create_directory(pictureFolder, ec);
  if (ec) {
    context.ui.ReportError(FillIn(context.texts.Text("Messages2", "CannotCreateFolder"),
                                  {pictureFolder.string(), ec.message()}));
  }
}

void ExportPage::WritePage(const ExportContext& context, const fs::path& pageFile,
                           const fs::path& pictureFolder) {
  // Generating first makes the page text the code just built; PlaceExport then puts the pictures
  // and the page in place together.
  codeLines = Generate(context);
  const ExportedPage page{pageFile, JoinLinesCrLf(codeLines)};
  PlaceExport(context.folders.RenderedPicturesFolder, pictureFolder, &page);
}

void ExportPage::OnExportToHtmlClicked(const ExportContext& context) {
  // The project's folder name is saved so that the export's own name never outlasts this call.
  const std::string remembered = ButtonsFolderName;
  const std::optional<std::string> chosen =
      context.ui.ChooseSaveFile(context.texts.Text("Filedialogs", "ExportToHtml"),
                                {context.texts.Text("Filedialogs", "HtmlFiles"), "*.html"}, ".html",
                                context.texts.Text("Filedialogs", "Untitled"));
  if (!chosen) return;
  const fs::path pageFile = *chosen;
  // A bare file name exports into the current folder.
  const fs::path exportFolder = pageFile.has_parent_path() ? pageFile.parent_path() : ".";

  exportReport.clear();
  bool written = false;
  std::size_t pictures = 0;
  {
    // The project's name and the code form come back even when a step fails.
    const OnExit restore([&] {
      FullPageMode = false;
      ButtonsFolderName = remembered;
      codeLines.clear();
    });
    // Rendering runs in full-page mode before ExportFolderName is checked; a name that cannot be
    // used throws and is reported like any other failure.
    written = RunReportingErrors(context.ui, [&] {
      FullPageMode = true;
      context.renderButtons();
      if (!ExportFolderName.empty() && !IsValidButtonsFolderName(ExportFolderName)) {
        throw std::invalid_argument("\"" + ExportFolderName +
                                    "\" is not a usable picture folder name");
      }
      // With no ExportFolderName, the fresh name avoids names in both the buttons folder and the
      // export folder.
      ButtonsFolderName = ExportFolderName.empty() ? FreshName(context, exportFolder.string())
                                                   : ExportFolderName;
      // Counted from the rendered folder before WritePage; picture sheets count too, and only the
      // style sheet is left out.
      pictures = CountExportedPictures(context.folders.RenderedPicturesFolder);
      weights = WeighPictures(context.folders.RenderedPicturesFolder);
      WritePage(context, pageFile, exportFolder / ButtonsFolderName);
    });
  }
  // A failure has already been shown, so neither Next nor the report runs.
  if (!written) return;
  if (context.exportSubPageShown()) context.runNext();
  ReportExport(context, pageFile, pictures);
}

void ExportPage::ReportExport(const ExportContext& context, const fs::path& pageFile,
                              std::size_t pictures) {
  // The same folder rule as the export, so the report names where the files went: "menu.html"
  // alone reports ".".
  const fs::path folder = pageFile.has_parent_path() ? pageFile.parent_path() : fs::path(".");
  exportReport = FillIn(context.texts.Text("Messages", "Exported"),
                        {pageFile.filename().string(), std::to_string(pictures), folder.string()});
  if (context.showNotice) context.showNotice(exportReport);
  // Yes is the default answer; the page opens only on Yes, with a warning when the browser cannot
  // open it.
  const Answer open =
      context.ui.Message(MessageKind::Question,
                         exportReport + "\n\n" + context.texts.Text("Messages", "OpenExportedPage"),
                         MessageButtons::YesNo, Answer::Yes);
  if (open == Answer::Yes && !context.ui.OpenInBrowser(pageFile.string())) {
    context.ui.Message(MessageKind::Warning,
                       context.texts.Text("Messages", "Webbrowsercouldnotopenpage") + " " +
                           pageFile.string(),
                       MessageButtons::Ok);
  }
}

void ExportPage::OnPreviewClicked(const ExportContext& context) {
  // Fixed folder and page names, so each preview overwrites the previous one.
  const fs::path previewFolder = context.folders.PreviewFolder;
  const fs::path pictureFolder = previewFolder / kPreviewFolderName;
  const fs::path pageFile = previewFolder / kPreviewPageName;

  bool written = false;
  {
    const OnExit restore([&] {
      FullPageMode = false;
      codeLines.clear();
    });
    written = RunReportingErrors(context.ui, [&] {
      FullPageMode = true;
      context.renderButtons();
      // The preview's own name stays until the next name change.
      ButtonsFolderName = kPreviewFolderName;
      std::error_code ec;
      // A failure here is not reported on its own: PlaceExport then fails on the missing page
      // folder and names the page.
      fs::create_directories(previewFolder, ec);
      WritePage(context, pageFile, pictureFolder);
      // The preview folder holds one preview: older files in it go.
      EmptyFolderFiles(previewFolder, kPreviewPageName);
    });
  }
  // The browser opens only after the guard has restored the mode and cleared the code.
  if (written && !context.ui.OpenInBrowser(pageFile.string())) {
    context.ui.Message(MessageKind::Warning,
                       context.texts.Text("Messages", "Webbrowsercouldnotbestarted") + " " +
                           pageFile.string(),
                       MessageButtons::Ok);
  }
}

void ExportPage::OnCopyToClipboardClicked(const ExportContext& context) const {
  // Lines are joined with CRLF, as in the written page.
  context.ui.SetClipboardText(JoinLinesCrLf(codeLines));
}

void ExportPage::OnMarkupChange(ExportMarkup markup, const ExportContext& context) {
  // Choosing the markup already in force does nothing, so no render runs.
  if (markup == Markup) return;
  Markup = markup;
  // Away from the export sub-page only the choice is stored, and rendering waits.
  if (!context.exportSubPageShown()) return;
  RenderAndGenerate(context);
  // Pictures are placed only into an existing HTML folder; without one, PlacePictures would prompt
  // the user.
  if (IsFolder(htmlFileLocation)) PlacePictures(context);
}

void ExportPage::OnPageLanguageChange(const std::string& text, const ExportContext& context) {
  // Only spaces are trimmed at both ends: "  en-GB " becomes "en-GB", and a text of spaces gives
  // an empty tag, which means the default language.
  const std::size_t first = text.find_first_not_of(' ');
  const std::string tag =
      first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  // An unchanged tag does not mark the project as changed.
  if (tag == PageLanguage) return;
  // After the warning, PageLanguage keeps its previous value.
  if (!tag.empty() && !IsLanguageTag(tag)) {
    context.ui.Message(MessageKind::Warning,
                       FillIn(context.texts.Text("Messages", "BadPageLanguage"), {tag}),
                       MessageButtons::Ok);
    return;
  }
  PageLanguage = tag;
  if (context.markProjectChanged) context.markProjectChanged();
}

std::string ExportPage::WeightText(const LanguageTexts& texts) const {
  // With no weights there is no text, so nothing shows until pictures have been weighed.
  if (weights.empty()) return {};
  std::string text = texts.Text("Navigationnext2", "Weight");
  const std::string each = texts.Text("Navigationnext2", "WeightAt");
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const PictureWeight& w = weights[i];
    // The first filled WeightAt text follows the heading after a space, and each further one after
    // ", ".
    text += (i == 0 ? " " : ", ") + FillIn(each, {std::to_string(w.density), ByteCountText(w.bytes),
                                                 std::to_string(w.pictures)});
  }
  return text;
}

std::string ExportPage::DefaultPageLanguage(const LanguageTexts& texts) {
  // No project value is passed, so the result rests on the interface's Locale text.
  return PageLanguageOr({}, texts.Text("Language2", "Locale"));
}

void ExportPage::OnDensityChange(int density, bool on, const ExportContext& context) {
  // WithDensity gives the list with `density` added or removed; an unchanged list means no render.
  const std::vector<int> densities = WithDensity(Densities, density, on);
  if (densities == Densities) return;
  Densities = densities;
  RenderModernAgain(context);
}

void ExportPage::OnPicturesChange(PictureLayout layout, const ExportContext& context) {
  if (layout == Pictures) return;
  Pictures = layout;
  RenderModernAgain(context);
}

void ExportPage::OnEncodingChange(PictureEncoding encoding, const ExportContext& context) {
  if (encoding == Encoding) return;
  Encoding = encoding;
  RenderModernAgain(context);
}

void ExportPage::RenderModernAgain(const ExportContext& context) {
  // These options are rendered again only while the modern markup is chosen and the export
  // sub-page is shown.
  if (Markup != ExportMarkup::Modern || !context.exportSubPageShown()) return;
  RenderAndGenerate(context);
  if (IsFolder(htmlFileLocation)) PlacePictures(context);
}

}  // namespace glintex
