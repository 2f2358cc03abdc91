// Steps of `glintex-cli edit` that bring a picture into the workshop: the
// editor bar's Open and New, the new-button page's Next, and the Edit
// menu's "Paste as new image" with a file's picture on the clipboard.
#include <filesystem>

#include "cli/Command.h"
#include "cli/EditSession.h"
#include "cli/EditStep.h"
#include "editor/EditablePicture.h"

namespace glintex::cli {
namespace {

// The file a step names; its name must have a picture extension, since the
// editor ignores any other.
std::string PictureFileOf(const StepText& step) {
  // ExpectRest throws UsageError when nothing follows the step name, so the file here is never
  // empty; the rest keeps its inner blanks, so "open my pic.png" names one file whose name holds a
  // space.
  const std::string& file = step.ExpectRest("a picture file");
  // PictureFormatFromExtension gives no format for any other extension, so a wrong name stops the
  // command while steps are parsed, before the input picture is read or anything written.
  if (!PictureFormatFromExtension(file)) {
    throw UsageError{"\"" + file + "\" must end in .png, .bmp, .jpg or .jpeg"};
  }
  return file;
}

EditAction ParseOpen(const StepText& step) {
  // The path is made absolute once, when the step is parsed, and the Open handler gets it as the
  // chosen file, as the first open in RunEdit does.
  const std::string file = std::filesystem::absolute(PictureFileOf(step)).string();
  return [file](EditSession& session) {
    // openFile stands for the file the user picks in the Open dialog only while the handler runs;
    // resetting it afterwards keeps a later step that asks for a file from getting this one.
    session.ui().openFile = file;
    session.Run({}, [&] { session.form().OnWorkshopOpenClicked(); });
    session.ui().openFile.reset();
  };
}

EditAction ParsePaste(const StepText& step) {
  const std::string file = PictureFileOf(step);
  return [file](EditSession& session) {
    session.RequireEditorPage("paste");
    // The file is read when the step's turn comes, after every step has parsed, and its picture
    // sits on the clipboard where OnPasteClicked looks for it.
    session.ui().clipboard = ReadEditablePicture(file);
    const EditorMessages& texts = session.editor().messages;
    // Only these two questions are answered, Yes to pasting and No to saving the button as a
    // template; Run cancels any other question and turns any warning shown into an error.
    session.Run({{texts.PasteAsNewImage, Answer::Yes},
                 {texts.SaveButtonChangesAsTemplate, Answer::No}},
                [&] { session.form().OnPasteClicked(); });
  };
}

EditAction ParseNew(const StepText& step) {
  step.ExpectWords(0);
  return [](EditSession& session) {
    session.RequireEditorPage("new");
    session.Run({{session.editor().messages.SaveButtonChangesAsTemplate, Answer::No}},
                [&] { session.form().OnWorkshopNewClicked(); });
  };
}

EditAction ParseNext(const StepText& step) {
  step.ExpectWords(0);
  return [](EditSession& session) {
    // Unlike the other steps, "next" needs the new-button page rather than the editor page,
    // because that page is where its handler's button lives.
    if (session.form().shell.page != MainPage::NewButton) {
      throw UsageError{"step \"next\" needs the new-button page, which \"new\" shows"};
    }
    session.Run({}, [&] { session.form().OnWorkshopNextClicked(); });
  };
}

const EditStepRegistrar kOpen{{"open", "open FILE",
                               "the Open button with FILE chosen (.png, .bmp, .jpg,\n"
                               ".jpeg); the history goes on",
                               30, ParseOpen}};
const EditStepRegistrar kPaste{{"paste", "paste FILE",
                                "\"Paste as new image\" with FILE's picture on the\n"
                                "clipboard (at most 200 x 180), answering Yes, and No\n"
                                "to \"Save button changes as template?\"",
                                31, ParsePaste}};
const EditStepRegistrar kNew{{"new", "new",
                              "the New button, answering No to \"Save button changes\n"
                              "as template?\": the new-button page shows",
                              32, ParseNew}};
const EditStepRegistrar kNext{{"next", "next",
                               "Next on the new-button page: a button painted with\n"
                               "the page's settings enters the editor",
                               33, ParseNext}};

}  // namespace
}  // namespace glintex::cli
