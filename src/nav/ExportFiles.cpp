#include "nav/ExportFiles.h"

#include <future>

#include "base/AtomicFile.h"
#include "base/CopyFolder.h"

namespace glintex {

void WritePageAndPictures(const std::filesystem::path& pageFile, std::string_view page,
                          const std::filesystem::path& renderedPicturesFolder,
                          const std::filesystem::path& pictureFolder) {
  StagedFile staged(pageFile, page);
  // Declared after `staged`, so it is waited for before the file goes.
  std::future<void> committed = std::async(std::launch::async, [&staged] { staged.Commit(); });
  LinkOrCopyFolder(renderedPicturesFolder, pictureFolder);
  committed.get();
}

}  // namespace glintex
