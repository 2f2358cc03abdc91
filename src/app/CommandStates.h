#pragma once
// Which of the window's commands act where the user is now. The window greys
// out the others, so no button or menu item is offered that does nothing.
namespace glintex {

class MainForm;

struct CommandStates {
  bool wizardBack = false;    // the wizard's "Back": past its first page
  bool wizardNext = false;    // the wizard's "Next": before the export sub-page, and on it
                              // once an HTML location is given
  bool workshopNext = false;  // the workshop's "Next": from the new-button page to the editor
  bool copy = false;          // Edit > Copy: the editor's picture
  bool paste = false;         // Edit > Paste as new image: in the editor
  bool undo = false;          // Edit > Undo / Redo: in the editor, with history to walk
  bool redo = false;

  bool operator==(const CommandStates&) const = default;
};

CommandStates CommandStatesOf(const MainForm& form);

}  // namespace glintex
