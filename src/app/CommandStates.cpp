#include "app/CommandStates.h"

#include "app/MainForm.h"

namespace glintex {

CommandStates CommandStatesOf(const MainForm& form) {
  const ShellState& shell = form.shell;
  CommandStates states;
  const bool wizard = shell.page == MainPage::Navigation;
  states.wizardBack = wizard && shell.subPage != WizardPage::List;
  // On the export sub-page Next places the pictures beside the HTML
  // location typed there; with no location it has nothing to do.
  states.wizardNext = wizard && (shell.subPage != WizardPage::Export ||
                                 !form.exportPage.htmlFileLocation.empty());
  states.workshopNext = shell.page == MainPage::NewButton && shell.workshopNextEnabled;
  const bool editor = shell.page == MainPage::Editor;
  states.copy = editor;
  states.paste = editor;
  states.undo = editor && form.editor.history.CanStepBack();
  states.redo = editor && form.editor.history.CanStepForward();
  return states;
}

}  // namespace glintex
