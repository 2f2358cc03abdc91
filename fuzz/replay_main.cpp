// Replays a fuzz target's corpus in the normal builds: every file of each
// folder named on the command line is given once to LLVMFuzzerTestOneInput.
// A target reports a broken promise by trapping, so a crash, a sanitizer
// report or a leak fails the run; a missing or empty folder fails it too, so
// that a moved corpus cannot pass unnoticed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::vector<char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 2;
  }
  for (int a = 1; a < argc; ++a) {
    const fs::path folder = argv[a];
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file()) files.push_back(it->path());
    }
    if (error) {
      std::fprintf(stderr, "cannot list %s: %s\n", folder.c_str(), error.message().c_str());
      return 1;
    }
    if (files.empty()) {
      std::fprintf(stderr, "%s holds no inputs\n", folder.c_str());
      return 1;
    }
    std::sort(files.begin(), files.end());
    std::vector<char> bytes;
    for (const fs::path& file : files) {
      if (!ReadFile(file, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
      }
      // Print the name first, so that the last one shown is the culprit.
      std::fprintf(stderr, "%s\n", file.filename().c_str());
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs of %s replayed\n", files.size(), folder.c_str());
  }
  return 0;
}
