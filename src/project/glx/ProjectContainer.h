#pragma once
// The layout of a project file (".glx"): the members' bytes one after
// another, then 0x05, the index, 0x03, a 10-character length field (the
// index length in decimal padded with "X") and CR LF. The index holds, per
// member, its file name, its size and its FAT date-time stamp, each field
// followed by 0x05. The first member is a marker that is never extracted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glintex {

struct ContainerMember {
  std::string Name;
  std::uint64_t Offset = 0;  // of its data from the start of the file
  std::uint64_t Size = 0;
  std::int32_t Stamp = -1;   // FAT date-time, local time
};

inline constexpr char kContainerFieldEnd = '\x05';
inline constexpr char kContainerIndexEnd = '\x03';
inline constexpr std::size_t kContainerLengthFieldSize = 10;

// Largest project file written or read. Projects hold a few settings and two
// button pictures; this keeps a damaged or hostile file from exhausting memory.
inline constexpr std::size_t kMaxContainerSize = std::size_t{256} << 20;

// A member name that can be stored and extracted: one plain file name of
// printable ASCII (0x20-0x7E), at most 255 bytes, without "/", "\" or ":",
// and not "." or "..". The program's own members all have such names; other
// names (non-ASCII ones included, whose 8-bit code page is unknown) are
// refused rather than guessed at.
bool IsValidMemberName(std::string_view name);

// Reads the layout of a whole container held in memory, marker first.
// Checks everything before returning: the length field, both separator
// bytes, the fields (in threes, sizes and stamps decimal numbers, stamps
// within 32 bits), the member names after the marker, and that the sizes
// stay within the data. Throws ContainerError saying what is wrong.
// Cost: one pass over the index.
std::vector<ContainerMember> ParseProjectContainer(std::string_view bytes);

}  // namespace glintex
