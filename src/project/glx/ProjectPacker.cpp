/*
 * Builds a project container in two places: each member's bytes are appended to a staging data
 * file, while an in-memory index collects its name, size and FAT-style time stamp. PackBegin
 * truncates the data file and sets pack_. PackAddFile and PackFinish reach the pack only through
 * Current, which throws when PackBegin has not run. PackFinish reads the data back and appends a
 * field separator, the index, the index terminator and a fixed-width length field. It then writes
 * the whole container atomically and clears pack_.
 */
#include "project/glx/ProjectPacker.h"

#include <fstream>
#include <stdexcept>

#include "base/AtomicFile.h"
#include "project/glx/ContainerError.h"
#include "project/glx/FatDateTime.h"
#include "project/glx/ProjectContainer.h"

namespace glintex {
namespace {

constexpr const char* kDataFileName = "16546581.onf";

// Each call opens the file in append mode, so members land in the order PackAddFile is called. The
// stream state is checked after close, so a failed flush also throws.
void AppendToFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write \"" + path.string() + "\"");
}

// The index length in decimal, padded with "X" to the field's 10 characters.
std::string LengthField(std::size_t indexLength) {
  // Example: an index of 347 characters gives "347", padded to "347XXXXXXX". A decimal wider than
  // the field cannot be padded and is refused.
  std::string field = std::to_string(indexLength);
  if (field.size() > kContainerLengthFieldSize) {
    throw std::runtime_error("the project index is too long to be stored");
  }
  field.resize(kContainerLengthFieldSize, 'X');
  return field;
}

}  // namespace

ProjectPacker::Pack& ProjectPacker::Current() {
  if (!pack_) throw std::logic_error("ProjectPacker used without PackBegin");
  return *pack_;
}

void ProjectPacker::PackBegin(const std::filesystem::path& containerPath,
                              const std::filesystem::path& stagingFolder) {
  // Resetting first means a failed begin leaves no earlier pack for later calls to use.
  pack_.reset();
  std::filesystem::create_directories(stagingFolder);
  Pack pack{containerPath, stagingFolder / kDataFileName, {}, 0};
  std::ofstream data(pack.dataFile, std::ios::binary | std::ios::trunc);
  if (!data) throw std::runtime_error("cannot write \"" + pack.dataFile.string() + "\"");
  pack_ = std::move(pack);
}

void ProjectPacker::PackAddFile(const std::filesystem::path& filePath) {
  Pack& pack = Current();
  const std::string name = filePath.filename().string();
  if (!IsValidMemberName(name)) {
    throw ContainerError("\"" + filePath.string() +
                         "\" cannot be stored in a project file: its name is not a plain ASCII file name");
  }
  const std::string bytes = ReadWholeFile(filePath);
  AppendToFile(pack.dataFile, bytes);
  // Each member adds three fields, each closed by kContainerFieldEnd, and members counts the
  // marker too.
  pack.index += name + kContainerFieldEnd + std::to_string(bytes.size()) + kContainerFieldEnd +
                std::to_string(FileFatStamp(filePath)) + kContainerFieldEnd;
  ++pack.members;
}

void ProjectPacker::PackFinish() {
  Pack& pack = Current();
  if (pack.members < 2) {
    throw std::logic_error("a project file needs the marker and at least one member");
  }
  std::string container = ReadWholeFile(pack.dataFile, kMaxContainerSize);
  container += kContainerFieldEnd;
  container += pack.index;
  container += kContainerIndexEnd;
  container += LengthField(pack.index.size());
  container += "\r\n";
  // The check comes after the separator, index and trailer are added, because they count towards
  // the limit.
  if (container.size() > kMaxContainerSize) {
    throw std::runtime_error("the project is too large to be stored");
  }
  WriteFileAtomically(pack.container, container);
  // After this, another container needs a fresh PackBegin. If anything above throws, pack_ stays
  // set.
  pack_.reset();
}

}  // namespace glintex
