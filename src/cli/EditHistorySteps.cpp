// Steps of `glintex-cli edit` that run the editor page's momentary buttons:
// undo, redo, and the four flip and mirror buttons.
#include "cli/Command.h"
#include "cli/EditSession.h"
#include "cli/EditStep.h"

namespace glintex::cli {
namespace {

using Button = void (PictureEditor::*)(const EditorContext&);

// A step of one word that clicks `button` on the editor page.
template <Button button>
EditAction ParseButtonStep(const StepText& step) {
  step.ExpectWords(0);
  return [name = step.words[0]](EditSession& session) {
    session.RequireEditorPage(name);
    session.Run({}, [&] { (session.editor().*button)(session.Context()); });
  };
}

const EditStepRegistrar kUndo{
    {"undo", "undo", "the undo button", 10, ParseButtonStep<&PictureEditor::OnUndoClicked>}};
const EditStepRegistrar kRedo{
    {"redo", "redo", "the redo button", 11, ParseButtonStep<&PictureEditor::OnRedoClicked>}};
const EditStepRegistrar kFlipVertical{{"flip-vertical", "flip-vertical", "flip top to bottom", 20,
                                       ParseButtonStep<&PictureEditor::OnFlipTopToBottomClicked>}};
const EditStepRegistrar kFlipHorizontal{{"flip-horizontal", "flip-horizontal",
                                         "flip left to right", 21,
                                         ParseButtonStep<&PictureEditor::OnFlipLeftToRightClicked>}};
const EditStepRegistrar kMirrorDown{{"mirror-down", "mirror-down",
                                     "the lower half becomes the mirror image of the upper",
                                     22, ParseButtonStep<&PictureEditor::OnMirrorDownClicked>}};
const EditStepRegistrar kMirrorRight{{"mirror-right", "mirror-right",
                                      "the right half becomes the mirror image of the left",
                                      23, ParseButtonStep<&PictureEditor::OnMirrorRightClicked>}};

}  // namespace
}  // namespace glintex::cli
