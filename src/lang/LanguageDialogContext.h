#pragma once
// What the Languages and Download Languages dialogs reach outside
// themselves: the user, the program's folders (LanguageFile changes) and the
// language server. Everything outlives the call.
#include "lang/LanguageDownload.h"
#include "project/AppFolders.h"
#include "ui/Ui.h"

namespace glintex {

struct LanguageDialogContext {
  Ui& ui;
  AppFolders& folders;
  LanguageDownloader downloader;
};

}  // namespace glintex
