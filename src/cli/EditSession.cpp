/*
 * Checks which page is on screen before a step runs, so a step given out of place fails with a
 * usage message.
 */
#include "cli/EditSession.h"

#include "cli/Command.h"

namespace glintex::cli {

void EditSession::RequireEditorPage(const std::string& step) {
  if (form().shell.page != MainPage::Editor) {
    throw UsageError{"step \"" + step + "\" needs the editor page, which \"new\" left (\"next\" " +
                     "returns to it)"};
  }
}

}  // namespace glintex::cli
