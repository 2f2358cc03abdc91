#pragma once
// Writes a StreamComponent tree as a component stream. Integers take the
// narrowest of the 1-, 2- and 4-byte forms that holds them, the 8-byte form
// beyond 32 bits; text takes the 1-byte-length form when it is 7-bit and
// shorter than 256 bytes, the 4-byte-length form when 7-bit and longer, and
// the UTF-8 form when it holds any other byte. Throws std::invalid_argument
// for a name, identifier or set member longer than 255 bytes, or an empty
// property name or set member (the format reads those as end markers), and
// for a value of 4 GB or more. Linear in the size of the output.
#include <string>

#include "project/stream/StreamComponent.h"

namespace glintex {

std::string WriteComponentStream(const StreamComponent& component);

}  // namespace glintex
