#pragma once
// Appends the pieces of a PNG file to a string: the signature, and chunks
// with their length and CRC filled in once their data is written.
#include <cstddef>
#include <cstdint>
#include <string>

namespace glintex {

void AppendPngSignature(std::string& out);
void AppendBe32(std::string& out, std::uint32_t value);

// Writes a chunk's length (patched later) and type; returns its start.
std::size_t BeginPngChunk(std::string& out, const char (&type)[5]);
// Patches the length of the chunk begun at `start` and appends its CRC.
void EndPngChunk(std::string& out, std::size_t start);

}  // namespace glintex
