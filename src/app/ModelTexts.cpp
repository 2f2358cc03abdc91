/*
 * Copies the loaded language's texts into the message and caption fields of the editor, the entry
 * dialog, the export page with its folder-name dialog, and the download dialog. Each field takes
 * one fixed section and key of LanguageTexts, so what these parts show changes only when this runs
 * again, as ApplyLanguage does after each language change.
 */
#include "app/ModelTexts.h"

#include "app/MainForm.h"

namespace glintex {

void ApplyTextsToModels(const LanguageTexts& texts, MainForm& form) {
  EditorMessages& editor = form.editor.messages;
  editor.PasteAsNewImage = texts.Text("Messages", "Pasteasnewimage");
  editor.SaveButtonChangesAsTemplate = texts.Text("Messages", "Savebuttonchangesastemplate");
  editor.MaxButtonSize = texts.Text("Messages", "Maxbuttonsizeis200x180pixels");
  editor.NoTemplateChosen = texts.Text("Messages2", "NoTemplateChosen");
  editor.FilterAll = texts.Text("Filedialogs", "All");
  editor.FilterJpg = texts.Text("Filedialogs", "Jpg");
  editor.FilterBitmaps = texts.Text("Filedialogs", "Bitmaps");
  editor.FilterPng = texts.Text("Filedialogs", "PngFile");

  form.entryDialog.texts.addCaption = texts.Text("Add", "Addbutton");
  form.entryDialog.texts.editCaption = texts.Text("Add", "Editbutton");
  // Replaces the link-type items as a whole, in this order.
  form.entryDialog.linkTypeBox.SetItems({texts.Text("Add2", "WebSite"), texts.Text("Add2", "FTP"),
                                         texts.Text("Add2", "EmailAddress")});

  // A reference, so these assignments write straight into the dialog's texts.
  ButtonsFolderNameDialog::Texts& name = form.exportPage.buttonsFolderNameDialog.texts;
  name.caption = texts.Text("Foldername", "Caption");
  name.label = texts.Text("Foldername", "Label");
  name.ok = texts.Text("Foldername", "OK");
  name.cancel = texts.Text("Foldername", "Cancel");
  name.reset = texts.Text("Foldername", "Reset");
  name.invalidName = texts.Text("Foldername", "InvalidName");
  form.exportPage.noFolderHint = texts.Text("Navigationnext3", "ChooseHtmlFolder");
  form.exportPage.flatDropDownsNotice = texts.Text("Navigationnext3", "FlatDropDowns");

  form.languagesDialog.downloadLanguagesDialog.failureMessage =
      texts.Text("Messages2", "DownloadError");
}

}  // namespace glintex
