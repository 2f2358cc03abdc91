// Unpacks arbitrary bytes as a project file. Beyond the sanitizers it checks
// the promise that matters most: whatever the input, nothing is written but
// plain files directly inside the destination folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "project/glx/UnpackProject.h"

namespace fs = std::filesystem;

namespace {

// A folder of this process's own, made afresh for every input and removed
// after it, so that no run sees what an earlier one left and nothing stays
// behind when the fuzzer stops.
fs::path WorkFolder() {
  return fs::temp_directory_path() / ("glintex-fuzz-unpack-" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path work = WorkFolder();
  fs::remove_all(work);
  // The destination sits three levels down, so that a member escaping by one,
  // two or three levels still lands where the check below sees it.
  const fs::path out = work / "a" / "b" / "out";
  fs::create_directories(out.parent_path());
  const fs::path input = work / "in.glx";
  {
    std::ofstream file(input, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    glintex::UnpackProject(input, out);
  } catch (const std::exception&) {
    // A refused container is the expected outcome for most inputs.
  }
  for (const auto& entry : fs::recursive_directory_iterator(work)) {
    const fs::path relative = entry.path().lexically_relative(work);
    const bool expected = relative == "in.glx" || relative == "a" || relative == "a/b" ||
                          relative == "a/b/out" ||
                          (relative.parent_path() == "a/b/out" && entry.is_regular_file() &&
                           !entry.is_symlink());
    if (!expected) {
      std::fprintf(stderr, "unexpected entry after unpacking: %s\n", relative.c_str());
      std::abort();
    }
  }
  fs::remove_all(work);
  return 0;
}
