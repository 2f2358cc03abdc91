// Unpacks arbitrary bytes as a project file. Beyond the sanitizers it checks
// the promise that matters most: whatever the input, nothing is written
// anywhere but as plain files directly inside the destination folder.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "project/UnpackProject.h"

namespace fs = std::filesystem;

namespace {

const fs::path& WorkFolder() {
  static const fs::path folder = [] {
    char name[] = "/tmp/glintex-fuzz-unpack-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    std::atexit([] { std::error_code ec; fs::remove_all(WorkFolder(), ec); });
    return fs::path(name);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& work = WorkFolder();
  const fs::path input = work / "in.glx";
  const fs::path out = work / "out";
  {
    std::ofstream file(input, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    glintex::UnpackProject(input, out);
  } catch (const std::exception&) {
    // A refused container is the expected outcome for most inputs.
  }
  for (const auto& entry : fs::directory_iterator(work)) {
    const fs::path name = entry.path().filename();
    if (name != "in.glx" && name != "out") {
      std::fprintf(stderr, "written outside the destination: %s\n", entry.path().c_str());
      std::abort();
    }
  }
  if (fs::exists(out)) {
    for (const auto& entry : fs::directory_iterator(out)) {
      if (!entry.is_regular_file()) {
        std::fprintf(stderr, "not a plain file in the destination: %s\n", entry.path().c_str());
        std::abort();
      }
    }
  }
  fs::remove_all(out);
  return 0;
}
