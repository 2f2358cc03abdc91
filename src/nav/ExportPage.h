#pragma once
// The export sub-page of the navigation wizard and the three ways a bar
// leaves the program: the code form (pictures copied into a folder beside
// the user's HTML, code on the clipboard), "Export to HTML" (a complete page
// and its picture folder) and the preview (a page in the preview folder,
// opened in the browser). Every way first renders the pictures into Koda,
// then puts Koda's files in place of the exported files in the picture
// folder all at once (ExportFiles.h): a failure is reported and leaves the
// page and the picture folder as they were, and no other file there is
// ever touched.
//
// The picture folder is always a folder + "/" + ButtonsFolderName. A name
// that is not one plain name of letters, digits and underscores (say one
// restored from a damaged project) is never used as a path: the step that
// would use it is refused with an error report.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nav/ButtonsFolderNameDialog.h"
#include "nav/ExportContext.h"
#include "nav/HtmlCodeInput.h"
#include "nav/PictureWeight.h"
#include "project/ExportMarkup.h"
#include "project/ExportPictures.h"

namespace glintex {

inline constexpr std::string_view kPreviewFolderName = "glintexs";
inline constexpr std::string_view kPreviewPageName = "preview.html";

class ExportPage {
 public:
  std::string htmlFileLocation;              // the "HTML File Location" box (editable)
  std::string HtmlFolder;         // last folder chosen for the HTML location
  std::string HtmlStartFolder;    // browser start when htmlFileLocation names no folder (from the project)
  std::string ButtonsFolderName;  // picture folder beside the HTML; empty = none yet
  std::string buttonsFolderNameBox;              // the read-only "Buttons Folder Name" box
  bool FullPageMode = false;      // true only while a page is exported or previewed
  std::vector<std::string> codeLines;    // the code box, one line per element
  // Said when the classic markup writes drop-downs as plain buttons; the
  // language files replace it.
  std::string flatDropDownsNotice =
      "The classic markup has no drop-down menus: the sub-entries follow their entries as "
      "buttons of the bar.";
  // The code box's hint while no HTML folder has been chosen yet (the
  // location box is empty); the language files replace it.
  std::string noFolderHint = "Choose a folder for the HTML file to see its code here.";
  // What the code box shows while it holds no code: noFolderHint until an
  // HTML folder is chosen, else nothing.
  std::string CodeHint() const {
    return codeLines.empty() && htmlFileLocation.empty() ? noFolderHint : std::string();
  }
  ButtonsFolderNameDialog buttonsFolderNameDialog;                     // the Buttons Folder Name dialog
  // When set, "Export to HTML" names its picture folder so instead of
  // drawing a fresh name (the command line's --folder-name). Must be a valid
  // picture folder name.
  std::string ExportFolderName;
  // The markup every way out writes ("Classic (script)" / "Modern (CSS
  // only)"); a setting of the program, not of the project. The modern one
  // also writes its style sheet into Koda, so it is copied with the pictures.
  ExportMarkup Markup = ExportMarkup::Classic;
  // The densities the modern markup's pictures are rendered at, 1 always
  // among them ("High-density pictures"; a setting of the program too). The
  // classic markup renders 1x only.
  std::vector<int> Densities{1};
  // How the modern markup's pictures are written (settings of the program
  // too): one file per picture or packed into picture sheets, as PNG or as
  // lossless WebP. The classic markup writes PNG files.
  PictureLayout Pictures = PictureLayout::Files;
  PictureEncoding Encoding = PictureEncoding::Png;
  // The entry whose link is the page the bar stands on (the command line's
  // --current): the modern markup marks it as the current page and shows its
  // mouse-over picture. Nothing: no entry is marked.
  std::optional<std::size_t> CurrentEntry;
  // With CurrentEntry: its sub-entry that is the current page (the entry
  // then marks the section the page is in).
  std::optional<std::size_t> CurrentSubEntry;
  // The language the exported page declares, kept in the project ("Page
  // language"); empty: the language of the program's texts ("en" in English).
  // Always empty or a language tag (IsLanguageTag).
  std::string PageLanguage;
  // What the last generation has to tell the user beside the code (the
  // classic markup writes a bar's drop-downs as plain buttons); empty when
  // nothing. Also shown in the status bar.
  std::string notice;
  // What the last "Export to HTML" said it wrote ("Exported PAGE and N
  // pictures to FOLDER"); empty until one succeeds.
  std::string exportReport;
  // What a visitor downloads for the pictures last rendered, on screens of
  // density 1, 2 and 3; empty until a render.
  std::vector<PictureWeight> weights;
  // weights as the export page shows them: "A visitor downloads: 1x: 12.3 KB
  // in 8 pictures, 2x: …"; empty without weights.
  std::string WeightText(const LanguageTexts& texts) const;

  // Next on the export sub-page, before the pictures are placed: an empty
  // ButtonsFolderName gets a fresh name first, then Koda is emptied, the
  // pictures rendered and the code form generated into codeLines. A failure is
  // reported and leaves codeLines empty.
  void RenderAndGenerate(const ExportContext& context);
  // The code form into codeLines for the current names (BuildHtmlCode): only the
  // "does not exist" line when htmlFileLocation names no folder, and nothing
  // (the code box shows CodeHint) while no folder has been chosen.
  void GenerateCode(const ExportContext& context);
  // Next on the export sub-page, after generating: with a code box that is
  // not empty, either puts Koda's pictures in the picture folder beside htmlFileLocation or,
  // when that folder is missing, warns, offers the name dialog and runs the
  // browse step. With no folder chosen yet the code box is empty: nothing pops up.
  void PlacePictures(const ExportContext& context);

  // The browse button: choose the HTML folder, make its picture folder, run Next.
  void OnBrowseHtmlFolderClicked(const ExportContext& context);
  // "Change": edit ButtonsFolderName in the dialog; nothing is copied.
  void OnChangeFolderNameClicked(const ExportContext& context);
  // View > "HTML Folder": choose the HTML folder and make a new picture folder in it.
  void OnHtmlFolderClicked(const ExportContext& context);
  // File > "Export to HTML...": a complete page and a new picture folder
  // beside it; the project's ButtonsFolderName is left as it was.
  void OnExportToHtmlClicked(const ExportContext& context);
  // "Export To HTML" of the navigation navigator: the same.
  void OnExportToHtmlButtonClicked(const ExportContext& context) { OnExportToHtmlClicked(context); }
  // The preview button: a complete page in the preview folder, in the browser.
  void OnPreviewClicked(const ExportContext& context);
  // "Copy To Clipboard": every line of codeLines followed by CR LF.
  void OnCopyToClipboardClicked(const ExportContext& context) const;
  // The markup box now shows `markup`. On the export sub-page the bar is
  // rendered and generated again, and placed when its HTML folder exists.
  void OnMarkupChange(ExportMarkup markup, const ExportContext& context);
  // "Page language" settled on `text`: empty goes back to the language of
  // the program's texts; a language tag becomes PageLanguage and marks the
  // project changed; anything else is refused with a warning and changes
  // nothing.
  void OnPageLanguageChange(const std::string& text, const ExportContext& context);
  // What the "Page language" box suggests while it is empty: the language
  // of the program's texts.
  static std::string DefaultPageLanguage(const LanguageTexts& texts);
  // The check box of `density` (2 or 3) was set or cleared; on the export
  // sub-page in the modern markup the bar is rendered again, as for a change
  // of markup.
  void OnDensityChange(int density, bool on, const ExportContext& context);
  // The pictures box (files or sheets) and the format box (PNG or WebP)
  // now show `layout` / `encoding`; in the modern markup on the export
  // sub-page the bar is rendered again, as for a change of markup.
  void OnPicturesChange(PictureLayout layout, const ExportContext& context);
  void OnEncodingChange(PictureEncoding encoding, const ExportContext& context);

 private:
  HtmlCodeInput GeneratorInput(const ExportContext& context) const;
  // After a change of a modern-only option: on the export sub-page in the
  // modern markup, render, generate and place again.
  void RenderModernAgain(const ExportContext& context);
  // Tells the user what an export wrote (status bar and a box) and offers
  // to open the page in the browser.
  void ReportExport(const ExportContext& context, const std::filesystem::path& pageFile,
                    std::size_t pictures);
  // A name from MakeRandomName that names nothing in the buttons folder nor
  // in `htmlFolder`, so that a new picture folder never lands on an old one.
  std::string FreshName(const ExportContext& context, const std::string& htmlFolder) const;
  // `folder` + "/" + ButtonsFolderName, or nothing when the name is not valid.
  std::optional<std::filesystem::path> PictureFolderIn(const std::filesystem::path& folder) const;
  // Shows the name dialog filled with ButtonsFolderName (or a fresh name);
  // an accepted text becomes ButtonsFolderName.
  void EditNameInDialog(const ExportContext& context);
  // BuildHtmlCode for the current names; in the modern markup, unless only
  // the "does not exist" line came out, the style sheet goes into Koda,
  // otherwise any style sheet there is removed.
  std::vector<std::string> Generate(const ExportContext& context);
  // Generates the page form for the current names and puts it in
  // `pageFile`, with Koda's pictures in `pictureFolder`, all or nothing.
  // Throws on a failed write.
  void WritePage(const ExportContext& context, const std::filesystem::path& pageFile,
                 const std::filesystem::path& pictureFolder);
};

}  // namespace glintex
