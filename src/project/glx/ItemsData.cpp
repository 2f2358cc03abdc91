/*
 * Stores navigation entries as a little-endian binary block and reads them back. The block opens
 * with its own total size and the entry count. Each entry then holds five 32-bit words, its
 * caption and its sub-item strings, each string a length byte followed by that many bytes. The
 * block ends with one 16-bit index per sub-item written. BlockReader walks the bytes and turns any
 * read past the end into a ProjectMemberError.
 */
#include "project/glx/ItemsData.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/TextEncoding.h"
#include "project/glx/ProjectMemberError.h"

namespace glintex {
namespace {

constexpr std::size_t kMaxShortString = 255;
constexpr int kSubItemsWritten = 3;
// Image, state and overlay index, sub-item count, data word.
constexpr std::size_t kEntryHeader = 5 * 4;
constexpr std::size_t kBlockHeader = 2 * 4;

void AppendLe(std::string& out, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The single length byte caps a string at 255 bytes, the bound given to CutUtf8; longer text is
// stored cut.
void AppendShort(std::string& out, std::string_view text) {
  const std::string_view cut = CutUtf8(text, kMaxShortString);
  out += static_cast<char>(cut.size());
  out += cut;
}

// Reads forward through the block, refusing to pass its end.
class BlockReader {
 public:
  explicit BlockReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - pos_; }

  std::int32_t Int32(const char* what) {
    Need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    }
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }

  std::string_view ShortString(const char* what) {
    Need(1, what);
    const std::size_t length = static_cast<unsigned char>(bytes_[pos_]);
    ++pos_;
    Need(length, what);
    const std::string_view text = bytes_.substr(pos_, length);
    pos_ += length;
    return text;
  }

 private:
  // The byte position in the message counts from the start of this reader's bytes.
  void Need(std::size_t n, const char* what) const {
    if (n > Left()) {
      throw ProjectMemberError(std::string("the navigation entries are cut off in ") + what +
                               " at byte " + std::to_string(pos_));
    }
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string WriteItemsData(const std::vector<NavItem>& entries) {
  // Example: one entry with caption "Home", URL "a.htm" and empty target and alt takes 20 + 5 + 6
  // + 1 + 1 = 33 bytes, plus 3 × 2 index bytes, so the header records 47 bytes and 1 entry.
  std::string out(kBlockHeader, '\0');  // size and count, filled in below
  for (const NavItem& e : entries) {
    AppendLe(out, 0, 4);                               // image index
    AppendLe(out, static_cast<std::uint32_t>(-1), 4);  // state index
    AppendLe(out, static_cast<std::uint32_t>(-1), 4);  // overlay index
    AppendLe(out, kSubItemsWritten, 4);
    AppendLe(out, 0, 4);  // data word
    AppendShort(out, e.Caption);
    AppendShort(out, e.URL);
    AppendShort(out, e.Target);
    AppendShort(out, e.Alt);
  }
  for (std::size_t i = 0; i < entries.size() * kSubItemsWritten; ++i) {
    AppendLe(out, static_cast<std::uint32_t>(-1), 2);  // sub-item image index
  }
  // Both header words are read back as signed 32-bit numbers, so larger values are refused here
  // rather than wrapped.
  if (out.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
      entries.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::invalid_argument("too many navigation entries to store");
  }
  std::string header;
  AppendLe(header, static_cast<std::uint32_t>(out.size()), 4);
  AppendLe(header, static_cast<std::uint32_t>(entries.size()), 4);
  out.replace(0, kBlockHeader, header);
  return out;
}

std::vector<NavItem> ReadItemsData(std::string_view block) {
  // A first reader gets the size alone. The second is cut to that size, so bytes past it are
  // ignored and no entry can read into them.
  BlockReader header(block);
  const std::int32_t size = header.Int32("the size of the entries");
  if (size < static_cast<std::int32_t>(kBlockHeader) ||
      static_cast<std::size_t>(size) > block.size()) {
    throw ProjectMemberError("the navigation entries state a size of " + std::to_string(size) +
                             " bytes in a block of " + std::to_string(block.size()));
  }
  BlockReader in(block.substr(0, static_cast<std::size_t>(size)));
  in.Int32("the size of the entries");
  const std::int32_t count = in.Int32("the number of entries");
  // Each entry takes at least its header and a caption length byte.
  if (count < 0 || static_cast<std::size_t>(count) > in.Left() / (kEntryHeader + 1)) {
    throw ProjectMemberError("the navigation entries state " + std::to_string(count) +
                             " entries, more than their " + std::to_string(size) + " bytes hold");
  }
  std::vector<NavItem> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    // The five words are read only to skip them, and the trailing 16-bit indices are never read.
    in.Int32("an entry's image index");
    in.Int32("an entry's state index");
    in.Int32("an entry's overlay index");
    const std::int32_t subItems = in.Int32("an entry's sub-item count");
    in.Int32("an entry's data word");
    // Each sub-item needs at least its length byte, hence the bound. Sub-items beyond the third
    // are read and dropped; with fewer than three, the rest of URL, Target and Alt stay empty.
    if (subItems < 0 || static_cast<std::size_t>(subItems) > in.Left()) {
      throw ProjectMemberError("a navigation entry states " + std::to_string(subItems) +
                               " sub-items, more than the bytes left hold");
    }
    NavItem e;
    e.Caption = DecodeStoredText(in.ShortString("an entry's caption"));
    std::string* fields[] = {&e.URL, &e.Target, &e.Alt};
    for (std::int32_t s = 0; s < subItems; ++s) {
      const std::string_view text = in.ShortString("an entry's sub-item");
      if (s < 3) *fields[s] = DecodeStoredText(text);
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace glintex
