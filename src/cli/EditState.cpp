/*
 * Writes the editor's state as one JSON object followed by a newline, reading the main form and
 * its editor without changing them; SizePair turns each bitmap into a two-number array.
 */
#include "cli/EditState.h"

#include "cli/ColorText.h"
#include "cli/JsonWriter.h"

namespace glintex::cli {
namespace {

// Writes the key with [width, height]; a picture 200 wide and 180 high gives "picture": [200,
// 180].
void SizePair(JsonWriter& json, const char* key, const Bitmap& picture) {
  json.Key(key);
  json.BeginArray();
  json.Number(picture.Width());
  json.Number(picture.Height());
  json.EndArray();
}

}  // namespace

void WriteEditState(std::ostream& out, const MainForm& form) {
  const PictureEditor& editor = form.editor;
  JsonWriter json(out);
  json.BeginObject();
  SizePair(json, "picture", editor.EditedPicture);
  SizePair(json, "canvas", editor.WorkingBitmap);
  json.Key("zoom");
  json.Decimal(editor.ZoomScale);
  json.Field("undoCount", editor.history.UndoCount());
  json.Field("undoPosition", editor.history.UndoPosition());
  // The tool goes out as the number of its enum value, not as a name.
  json.Field("tool", static_cast<int>(editor.CurrentTool));
  json.Field("foreground", ColorText(editor.palette.ForegroundColor()));
  json.Field("background", ColorText(editor.palette.BackgroundColor()));
  json.Key("status");
  json.BeginArray();
  for (const std::string& panel : form.shell.statusPanels) json.String(panel);
  json.EndArray();
  json.Field("buttonChanged", form.project.ButtonChanged);
  json.EndObject();
  out << "\n";
}

}  // namespace glintex::cli
