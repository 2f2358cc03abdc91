#pragma once
// Reads a component stream ("TPF0" and one component record with its
// children) into a StreamComponent tree. Every value type of the format is
// accepted; properties the caller does not use are simply left in the tree.
// Every length is checked against the bytes left before anything is
// allocated, nesting is capped at kMaxStreamDepth, and damaged input (bad
// signature, truncation, unknown type byte, absurd nesting) throws
// ComponentStreamError with the offset of the fault. Bytes after the record
// are ignored. Linear in the size of the stream.
#include <stdexcept>
#include <string_view>

#include "project/stream/StreamComponent.h"

namespace glintex {

class ComponentStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lists, collections and child components nested deeper than this are
// refused as damaged.
inline constexpr int kMaxStreamDepth = 64;

StreamComponent ReadComponentStream(std::string_view bytes);

}  // namespace glintex
