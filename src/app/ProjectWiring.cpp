// The project commands reach the rest of the main window through hooks; this
// file wires each hook to the object that owns the state. Also the close
// query, which asks about unsaved button and project changes.
#include "app/MainForm.h"
#include "app/NavigationListColumns.h"
#include "generator/ButtonDesign.h"
#include "project/glx/ProjectMembers.h"

#include <filesystem>

namespace glintex {
namespace {

// The design a template file carries, as the project keeps it.
std::optional<std::string> DesignText(const std::string& templateFile) {
  // No template file means no design, and a file whose design cannot be read also gives none
  // rather than an error.
  if (templateFile.empty()) return std::nullopt;
  const std::optional<PaintButtonSettings> design = ReadButtonDesignFile(templateFile);
  if (!design) return std::nullopt;
  return FormatButtonDesign(*design);
}

}  // namespace

MainForm::MainForm(Ui& ui, AppFolders appFolders, std::unique_ptr<RandomSource> random)
    : ui_(ui), random_(std::move(random)), folders(std::move(appFolders)), projects(ProjectContext()) {}

ProjectCommands::Context MainForm::ProjectContext() {
  ProjectWindowHooks hooks;
  // Fills only what the navigation list lacks; at every save the designs are read anew from each
  // picture's template file.
  hooks.fillSnapshot = [this](ProjectSnapshot& snapshot) {
    snapshot.normalFont = buttons.look.NormalFont;
    snapshot.overFont = buttons.look.OverFont;
    snapshot.align = buttons.look.align;
    snapshot.canvas = buttons.look.PreviewColor;
    snapshot.htmlStartFolder = templates.folderBrowserPath;
    snapshot.buttonsFolderName = exportPage.ButtonsFolderName;
    snapshot.pageLanguage = exportPage.PageLanguage;
    snapshot.columns = listColumns;
    snapshot.normalPicture = buttons.look.NormalPicture;
    snapshot.overPicture = buttons.look.OverPicture;
    snapshot.normalDesign = DesignText(buttons.TemplateFileOf(buttons.look.NormalPicture));
    snapshot.overDesign = DesignText(buttons.TemplateFileOf(buttons.look.OverPicture));
    const SubMenuLook& sub = buttons.look.subMenu;
    // Reset first, so a project without its own sub-menu templates saves none, even when the
    // snapshot held some before.
    snapshot.subMenu.reset();
    if (sub.own) {
      snapshot.subMenu = SubMenuPictures{sub.NormalTemplate, sub.OverTemplate,
                                         DesignText(sub.NormalTemplate), DesignText(sub.OverTemplate)};
    }
  };
  hooks.applyProject = [this](const LoadedProject& loaded) {
    // Each font is applied only when present, so a project without one keeps the current font;
    // columns are handled the same way below.
    if (loaded.normalFont) loaded.normalFont->ApplyTo(buttons.look.NormalFont);
    if (loaded.overFont) loaded.overFont->ApplyTo(buttons.look.OverFont);
    buttons.look.align = loaded.align;
    buttons.look.PreviewColor = loaded.canvas;
    templates.folderBrowserPath = loaded.htmlStartFolder;
    exportPage.HtmlStartFolder = loaded.htmlStartFolder;
    exportPage.ButtonsFolderName = loaded.buttonsFolderName;
    exportPage.PageLanguage = loaded.pageLanguage;
    if (loaded.columns) listColumns = *loaded.columns;
    // The project's own sub-menu templates lie in the project folder, which
    // the rescan lists; the Button page chooses them from there.
    buttons.look.subMenu = {};
    if (loaded.subMenuSize) {
      const std::filesystem::path folder = folders.ProjectFolder;
      buttons.look.subMenu = {true, loaded.subMenuSize->width, loaded.subMenuSize->height,
                              (folder / kSubMenuNormalPictureMember).string(),
                              (folder / kSubMenuOverPictureMember).string()};
    }
  };
  hooks.resetSubMenuButtons = [this] {
    buttons.look.subMenu = {};
    // The pickers are refilled after the reset, so they are rebuilt from the cleared look.
    buttons.RefillSubMenuPickers();
  };
  hooks.clearExportEdits = [this] {
    exportPage.htmlFileLocation.clear();
    exportPage.buttonsFolderNameBox.clear();
  };
  hooks.clearExportNames = [this] {
    exportPage.HtmlStartFolder.clear();
    exportPage.ButtonsFolderName.clear();
    exportPage.PageLanguage.clear();
  };
  hooks.setHtmlFolder = [this](const std::string& folder) { exportPage.HtmlFolder = folder; };
  hooks.setBrowserPath = [this](const std::string& path) { templates.folderBrowserPath = path; };
  hooks.switchButtonsFolder = [this](const std::string& target) {
    templates.SwitchButtonsFolder(target);
  };
  hooks.defaultButtonsFolder = [this] { templates.OnDefaultButtonsFolderClicked(); };
  hooks.rescanTemplates = [this] { templates.RescanButtonsFolder(); };
  hooks.selectProjectPictures = [this] { buttons.SelectProjectPictures = true; };
  hooks.hidePreviewWindow = [this] { shell.previewWindowVisible = false; };
  // The hooks are moved into the context with every hook above set, as the commands require.
  return {ui_, project, folders, texts, shell, navigation, recentProjects, *random_, std::move(hooks)};
}

bool MainForm::OnCloseQuery() {
  // The button question comes first, and the project question is asked whatever the button answer
  // was. Closing goes on only when neither was cancelled.
  const bool keepButton =
      editor.QuerySaveButtonChanges(EditorPageContext(), MessageButtons::YesNoCancel) == Answer::Cancel;
  const bool keepProject = !projects.QuerySaveProjectChanges();
  // A project save that is cancelled or fails after Yes also keeps the window open.
  return !keepButton && !keepProject;
}

}  // namespace glintex
