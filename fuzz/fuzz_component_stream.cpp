// Feeds any bytes to the component stream reader and to the two side-file
// readers built on it. What reads without error must write, read back, and
// write the same bytes again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "project/ButtonsFolderList.h"
#include "project/ColorDialog.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const glintex::StreamComponent c = glintex::ReadComponentStream(bytes);
    const std::string written = glintex::WriteComponentStream(c);
    const glintex::StreamComponent again = glintex::ReadComponentStream(written);
    if (glintex::WriteComponentStream(again) != written) __builtin_trap();
  } catch (const glintex::ComponentStreamError&) {
  }
  try {
    glintex::ColorDialogState dialog;
    glintex::ReadColorDialog(bytes, dialog);
    glintex::ColorDialogState back;
    glintex::ReadColorDialog(glintex::WriteColorDialog(dialog), back);
    if (!(back.CustomColors == dialog.CustomColors)) __builtin_trap();
  } catch (const glintex::ComponentStreamError&) {
  }
  try {
    const auto folders = glintex::ReadButtonsFolderList(bytes);
    if (glintex::ReadButtonsFolderList(glintex::WriteButtonsFolderList(folders)) != folders) {
      __builtin_trap();
    }
  } catch (const glintex::ComponentStreamError&) {
  }
  return 0;
}
