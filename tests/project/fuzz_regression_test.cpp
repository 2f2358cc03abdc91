// Inputs a fuzz target once failed on, kept under fixtures/fuzz/<target>/,
// go through the same checks as in the fuzz target.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "project/ButtonsFolderList.h"
#include "project/ColorDialog.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

std::vector<fs::path> Inputs(const char* target) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(GLINTEX_FIXTURES) / "fuzz" / target)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  return files;
}

TEST(FuzzRegressionTest, ComponentStreamInputs) {
  const auto inputs = Inputs("component_stream");
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = ReadWholeFile(input);
    try {
      const StreamComponent c = ReadComponentStream(bytes);
      const std::string written = WriteComponentStream(c);
      const StreamComponent again = ReadComponentStream(written);
      EXPECT_EQ(again, c);
      EXPECT_EQ(WriteComponentStream(again), written);
    } catch (const ComponentStreamError&) {
      // Rejecting damaged input with an error is fine.
    }
    ColorDialogState dialog;
    try {
      ReadColorDialog(bytes, dialog);
    } catch (const ComponentStreamError&) {
    }
    try {
      (void)ReadButtonsFolderList(bytes);
    } catch (const ComponentStreamError&) {
    }
  }
}

}  // namespace
}  // namespace glintex
