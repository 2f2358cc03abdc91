#pragma once
// The binary "Items.Data" property of the navigation list view: the entries
// as the platform's list view stores its items. Little-endian layout:
//
//   total size of the block (4), number of entries (4), then per entry:
//   image index (4, signed), state index (4), overlay index (4), number of
//   sub-items (4), data word (4), caption (1 length byte + bytes), each
//   sub-item the same way; after all entries, one 2-byte signed image index
//   per sub-item of every entry.
//
// Entries are written with image index 0, state and overlay -1, data 0,
// three sub-items (URL, Target, Alt) and sub-item image indexes -1. Texts
// longer than 255 bytes are cut there, never inside a UTF-8 sequence.
#include <string>
#include <string_view>
#include <vector>

#include "project/NavItem.h"

namespace glintex {

std::string WriteItemsData(const std::vector<NavItem>& entries);

// Reads the entries of a block. Every length is checked against the block
// (the stated total size must fit in it and hold every entry), so nothing is
// read past its end; a fault throws ProjectMemberError. Entries with fewer
// sub-items leave the missing texts empty; further sub-items are skipped.
// The trailing sub-item image indexes are optional and not used. Texts that
// are valid UTF-8 are taken as they are, others as Windows-1252.
// Linear in the size of the block.
std::vector<NavItem> ReadItemsData(std::string_view block);

}  // namespace glintex
