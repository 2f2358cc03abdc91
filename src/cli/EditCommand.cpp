// glintex-cli edit [--template] [--working FILE.png] [--state] IN OUT
// [STEP]...: the editor without a window. IN enters as the Open button does,
// each STEP runs the handlers a user runs on screen (see EditStep.h), OUT is
// EditedPicture written as Save As writes it, or with --template as Save as
// Template writes it. Nothing is written unless every step ran.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/EditSession.h"
#include "cli/EditState.h"
#include "cli/EditStep.h"
#include "picture/PictureFile.h"
#include "templates/TemplateFile.h"

namespace glintex::cli {
namespace {

struct EditOptions {
  std::optional<std::string> working;
  bool state = false;
  bool asTemplate = false;
  std::string in;
  std::string out;
  std::vector<EditAction> steps;
};

EditOptions ReadOptions(const Args& args) {
  EditOptions o;
  std::size_t i = 0;
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    if (args[i] == "--state") {
      o.state = true;
    } else if (args[i] == "--template") {
      o.asTemplate = true;
    } else if (args[i] == "--working") {
      if (++i == args.size()) throw UsageError{"--working needs a PNG file"};
      o.working = args[i];
      if (PictureFormatFromExtension(*o.working) != PictureFormat::Png) {
        throw UsageError{"\"" + *o.working + "\" must end in .png"};
      }
    } else {
      throw UsageError{"unknown option \"" + args[i] + "\""};
    }
  }
  if (args.size() - i < 2) throw UsageError{"expected an input and an output picture file"};
  o.in = args[i++];
  o.out = args[i++];
  for (const std::string& file : {o.in, o.out}) {
    if (!PictureFormatFromExtension(file)) {
      throw UsageError{"\"" + file + "\" must end in .png, .bmp, .jpg or .jpeg"};
    }
  }
  if (o.asTemplate && PictureFormatFromExtension(o.out) != PictureFormat::Png) {
    throw UsageError{"with --template \"" + o.out + "\" must end in .png"};
  }
  for (; i < args.size(); ++i) o.steps.push_back(ParseEditStep(args[i]));
  return o;
}

// EditedPicture as Save As writes it: by the extension, a PNG without a
// transparent colour.
void WriteAsSaveAs(const std::string& file, Bitmap picture) {
  picture.SetTransparent(false);
  picture.ClearFixedTransparentColor();
  WritePicture(file, picture);
}

int RunEdit(const Args& args) {
  const EditOptions o = ReadOptions(args);
  EditSession session;
  session.form().OnWorkshopClicked();  // the workshop, as a user starts
  session.ui().openFile = std::filesystem::absolute(o.in).string();
  session.Run({}, [&] { session.form().OnWorkshopOpenClicked(); });
  session.ui().openFile.reset();
  for (const EditAction& step : o.steps) step(session);

  if (o.working) WriteAsSaveAs(*o.working, session.editor().WorkingBitmap);
  if (o.asTemplate) {
    // A template: PNG, transparent where the colour of pixel (1, 1) is.
    WritePicture(o.out, TemplatePicture(session.editor().EditedPicture));
  } else {
    WriteAsSaveAs(o.out, session.editor().EditedPicture);
  }
  if (o.state) WriteEditState(std::cout, session.form());
  return 0;
}

std::string StepUsage() { return "                      STEP is one of:\n" + EditStepsUsage(); }

const CommandRegistrar kEdit{Command{
    "edit",
    "  glintex-cli edit [--template] [--working FILE.png] [--state] IN OUT [STEP]...\n"
    "                                             the editor without a window: IN enters as\n"
    "                                             the Open button does, each STEP (one\n"
    "                                             argument) runs the handlers a user runs on\n"
    "                                             screen, OUT is the picture written as Save\n"
    "                                             As writes it (by extension; a PNG without a\n"
    "                                             transparent colour), or with --template as\n"
    "                                             Save as Template writes it (a PNG whose\n"
    "                                             transparent colour is pixel (1,1)'s).\n"
    "                                             --working also writes the enlarged working\n"
    "                                             copy; --state prints the editor's state as\n"
    "                                             JSON. Nothing is written when a step fails.\n"
    "                                             GLINTEX_SEED=N makes the spray repeatable",
    90, RunEdit, StepUsage}};

}  // namespace
}  // namespace glintex::cli
