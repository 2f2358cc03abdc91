// The Edit menu's Copy and "Paste as new image".
#include "editor/PictureEditor.h"

namespace glintex {

void PictureEditor::OnCopyClicked(const EditorContext& context) {
  if (context.pages.page != MainPage::Editor) return;
  context.ui.SetClipboardBitmap(EditedPicture);
}

void PictureEditor::OnPasteAsNewImageClicked(const EditorContext& context) {
  if (context.pages.page != MainPage::Editor) return;
  if (context.ui.Message(MessageKind::Question, messages.PasteAsNewImage, MessageButtons::YesNo,
                         Answer::No) != Answer::Yes) {
    return;
  }
  if (QuerySaveButtonChanges(context, MessageButtons::YesNo) == Answer::Cancel) return;

  DropPicture(context);

  std::optional<Bitmap> pasted = context.ui.ClipboardBitmap();
  if (pasted && !pasted->Empty()) {
    if (pasted->Width() > kMaxPasteWidth || pasted->Height() > kMaxPasteHeight) {
      context.ui.Message(MessageKind::Warning, messages.MaxButtonSize,
                         MessageButtons::Ok);
    } else {
      // KeepPicture only for a picture actually taken: a refused paste must
      // not stop the next Next on the new-button page from painting.
      KeepPicture = true;
      HistoryStarted = true;
      EditedPicture = std::move(*pasted);
      EnterEditor(context);
    }
  }
  // Whatever came of it, the picture on the canvas is committed: a refused
  // or empty paste leaves it as the first snapshot of the new history.
  Commit(context);
}

}  // namespace glintex
