#pragma once
// Writing files so that a crash or a full disk never leaves a half-written
// file in place of a good one: the bytes go to a temporary file in the
// target's own folder, are flushed, the temporary file is renamed over the
// target, and the folder is flushed so that the rename is on the disk too.
#include <filesystem>
#include <string_view>

namespace glintex {

// Durable flushes the temporary file to the disk before the rename and the
// folder after it, so the target survives a power cut. WorkFile skips the flush (milliseconds per
// file) for the program's own work folders (Laps, Koda), whose files are
// rebuilt whenever needed and emptied at start: the replacement is still
// atomic, only not durable.
enum class WriteMode { Durable, WorkFile };

// Throws std::runtime_error with the path and the reason on failure; the
// target is then unchanged and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         WriteMode mode = WriteMode::Durable);

// The same in steps, for a caller that must know the bytes are safe on the
// disk before it changes anything else: the constructor writes the bytes to
// the temporary file, Flush flushes and closes it, Commit (flushing first if
// that has not been done) renames it over the target and flushes the folder.
// All throw like WriteFileAtomically. A file not committed is removed when
// the object goes, and the target stays as it was.
class StagedFile {
 public:
  StagedFile(std::filesystem::path target, std::string_view bytes,
             WriteMode mode = WriteMode::Durable);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void Flush();
  void Commit();

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  WriteMode mode_;
  int fd_ = -1;
  bool flushed_ = false;
  bool committed_ = false;
};

// Removes the temporary files that writes of `target` left when the process
// was killed before their rename (`target` + ".tmp-" + eight letters or
// digits). Failures are ignored: the files are litter, not data.
void RemoveLeftoverTempFiles(const std::filesystem::path& target);

// Reads a whole file; throws std::runtime_error when it cannot be read or is
// larger than `maxBytes`.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::size_t maxBytes = std::size_t{1} << 30);

}  // namespace glintex
