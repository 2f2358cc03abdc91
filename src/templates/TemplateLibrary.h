#pragma once
// The button template library: which buttons folder is current (switching to
// a chosen, the default or the previous folder), the Buttons Folder dialog
// with its list of known folders, writing the workshop's picture as a new
// template (Save as Template) or anywhere (Save As ...), and deleting a
// template. The main window owns one and hands it a context at construction.
//
// A switch of folder rescans it at once: the size list is emptied, the
// template tables are rebuilt from the folder and the BMP copies made anew; the
// pickers are refilled on the next visit of the Button sub-page. Saving a
// template enters it into the tables and pickers without a rescan.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "templates/ButtonsFolderDialog.h"
#include "templates/ButtonsFolderDialogContext.h"
#include "templates/TemplateLibraryContext.h"

namespace glintex {

class TemplateLibrary {
 public:
  explicit TemplateLibrary(TemplateLibraryContext context) : c_(std::move(context)) {}
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  // The Buttons Folder dialog (its list is `folderList`, kept in "buttlist.dat").
  ButtonsFolderDialog buttonsFolderDialog;
  // The folder browser's Path (`folderBrowser`), shared with the project commands.
  std::string folderBrowserPath;
  // What the dialog's handlers take.
  ButtonsFolderDialogContext FolderDialogContext();

  // Makes `target` current (the current one becomes the previous folder),
  // adds it to the folder list and shows it as the window caption when the
  // list does not hold it in any letter case, shows the list page of the
  // wizard and rescans. The busy cursor shows meanwhile, also if it throws.
  void SwitchButtonsFolder(std::string target);
  // View > Default Buttons Folder (F8) and status panel 3: switches to the
  // default folder unless it is current (ignoring case); "Export To HTML" is
  // disabled and status panel 2 names the folder.
  void OnDefaultButtonsFolderClicked();
  // Previous Buttons Folder (Ctrl+F11): swaps the current and the previous
  // folder and rescans, unless the current folder is empty.
  void OnPreviousButtonsFolderClicked();
  // Empties the size list, shows the list page of the wizard, recreates the
  // template tables and rescans the buttons folder now (also after a project
  // was opened into the project folder).
  void RescanButtonsFolder();
  // View > Buttons Folder (F12): hides the workshop's bottom bar and shows
  // the Buttons Folder dialog, which is not modal.
  void OnButtonsFolderClicked();

  // Save as Template (`saveAsTemplateButton`); also the Yes of "Save button changes as
  // template?" asked by New, paste and the close query. On the new-button
  // page writes its picture with its design (the background as transparent
  // colour when it has rounded corners, else none), on the editor page
  // EditedPicture with the transparent colour of pixel (1,1), as a PNG
  // named NewTemplateStem + ".png" into the buttons folder, and enters it
  // into the lists; the status bar names the file and its folder, and the
  // new template is chosen in both lists when they show it. While a project
  // is open (RememberedButtonsFolder holds more than 2 characters and names
  // another folder) a second copy goes into the remembered folder, so the
  // template outlives the project folder. Then re-applies the chosen size and
  // clears ButtonChanged. On any other page nothing is written.
  //
  // Returns false when a file could not be written or listed: the user has
  // been told (naming the folder), ButtonChanged stays set and the picture
  // is untouched; a template that could not be written is not listed.
  // Callers that go on to discard the picture (New, paste, closing) should
  // stop on false. Never throws for file errors.
  bool SaveAsTemplate();
  // Enters the template file `path` (a ".png") into the tables as row
  // TemplateCount with its BMP copy in Laps, adds its size to the size list
  // when it can be offered (at most 200 x 150, not 0 x 0), refilters the
  // chosen size, counts it and refills both pickers: row 0 chosen, the first
  // size applied when RescanNeeded, and on the new-button page the rows last
  // clicked chosen again. Clears RefilterNeeded and RescanNeeded. Throws
  // std::runtime_error when the file cannot be read or copied.
  void AddTemplateToLists(const std::string& path);

  // Save As ... (`saveAsButton`, editor page only): the save-picture dialog, then
  // EditedPicture written by the chosen name's extension, ignoring case:
  // ".jpg"/".jpeg" JPEG, ".png" PNG without a transparent colour, ".bmp"
  // BMP, anything else nothing. A JPEG or PNG may have gone into the buttons
  // folder, so RescanNeeded is set after it. Throws std::runtime_error when
  // the file cannot be written (the old file, if any, stays).
  void OnSaveAsClicked();

  // The delete buttons beside the pickers: after "Delete button from
  // folder?" is answered Yes, deletes the chosen normal (`deleteNormalButton`) or
  // mouse-over (`deleteMouseOverButton`) template file and rescans the same folder, keeping
  // the size position and the pickers' choices where they still exist. The
  // previous folder becomes the current one. A file already gone is silent;
  // one that cannot be deleted is reported and the rescan still runs.
  void OnDeleteNormalTemplateClicked();
  void OnDeleteMouseOverTemplateClicked();
  // Each is enabled while its picker has a chosen row.
  bool DeleteNormalTemplateEnabled() const { return c_.buttons.normalPicker.ItemIndex() >= 0; }
  bool DeleteMouseOverTemplateEnabled() const { return c_.buttons.mouseOverPicker.ItemIndex() >= 0; }

 private:
  enum class Picker { Normal, MouseOver };

  // Shows the navigation page with its wizard bar.
  void ShowNavigationPart();
  // RememberedButtonsFolder when a second copy of a new template belongs
  // there, else an empty text.
  std::string SecondCopyFolder() const;
  bool WriteNewTemplate(const Bitmap& source, const std::optional<PaintButtonSettings>& design);
  bool WriteTemplateFile(const std::string& path, std::string_view bytes, const std::string& folder);
  // Names the new template and its folder in the status bar and chooses it
  // in both lists when they show it.
  void ReportSavedTemplate(const std::string& path);
  void DeleteTemplate(Picker picker);

  TemplateLibraryContext c_;
  std::string savedTemplate_;  // the file the last Save as Template wrote
};

}  // namespace glintex
