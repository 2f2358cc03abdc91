// Deleting the template chosen in a picker, then rescanning the same folder.
#include <filesystem>
#include <system_error>

#include "project/Settings.h"
#include "templates/TemplateLibrary.h"
#include "ui/BusyCursor.h"

namespace glintex {

void TemplateLibrary::OnDeleteNormalTemplateClicked() { DeleteTemplate(Picker::Normal); }

void TemplateLibrary::OnDeleteMouseOverTemplateClicked() { DeleteTemplate(Picker::MouseOver); }

void TemplateLibrary::DeleteTemplate(Picker picker) {
  const Answer answer =
      c_.ui.Message(MessageKind::Question, c_.texts.Text("Messages", "DeletebuttonFromfolder"),
                    MessageButtons::YesNo, Answer::Yes);
  if (answer != Answer::Yes) return;

  ButtonPage& buttons = c_.buttons;
  const int sizePosition = buttons.tables.sizeList.ItemIndex();
  const std::string file =
      picker == Picker::Normal ? buttons.NormalTemplateFile : buttons.OverTemplateFile;
  std::error_code ec;
  // remove gives false without an error code when the file is already gone, which stays silent;
  // only a set error code is reported. An empty name skips the delete, and the rescan below runs
  // in every case.
  if (!file.empty() && !std::filesystem::remove(file, ec) && ec) {
    c_.ui.ReportError("cannot delete \"" + file + "\": " + ec.message());
  }

  c_.pages.subPage = WizardPage::Button;
  c_.exportToHtmlButtonEnabled = false;
  folderBrowserPath = c_.folders.ButtonsFolder;
  {
    const BusyCursor busy(c_.ui);
    // Current and previous now name the same folder.
    c_.folders.PreviousButtonsFolder = c_.folders.ButtonsFolder;
    buttons.tables.sizeList.Clear();
    c_.ui.ProcessEvents();
    ShowNavigationPart();
    buttons.RefilterNeeded = true;
    buttons.RescanNeeded = true;
    buttons.tables.Recreate();
    buttons.OnPageAreaEnter(c_.buttonContext());
    // The rebuilt tables are refilled into the page, the saved size is chosen again and both
    // picker handlers rerun to reapply their choices.
    buttons.OnWizardPageChange(c_.buttonContext());
    buttons.tables.sizeList.SetItemIndex(sizePosition);
    buttons.OnNormalPickerClicked();
    buttons.OnMouseOverPickerClicked();
  }
  // Runs after the busy scope, then the picker whose template was deleted is clicked once more so
  // its choice follows the new rows.
  buttons.OnSizeChange(c_.buttonContext());
  if (picker == Picker::Normal) {
    buttons.OnNormalPickerClicked();
  } else {
    buttons.OnMouseOverPickerClicked();
  }
  c_.buttonsFolderPanel = ButtonsFolderStatusText(c_.folders);
}

}  // namespace glintex
