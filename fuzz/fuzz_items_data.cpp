// Feeds any bytes to the reader of the navigation list's "Items.Data" block
// and to the list member reader built on it. Damaged input may only be
// refused with the readers' own errors. What reads must write and read back
// to the same block again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "project/glx/ItemsData.h"
#include "project/glx/ListMember.h"
#include "project/glx/ProjectMemberError.h"
#include "project/stream/ComponentStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const auto entries = glintex::ReadItemsData(bytes);
    // Texts decoded from Windows-1252 may grow past 255 bytes and be cut on
    // writing, so the first write is the fixed point.
    const std::string written = glintex::WriteItemsData(entries);
    const auto again = glintex::ReadItemsData(written);
    if (again.size() != entries.size() || glintex::WriteItemsData(again) != written)
      __builtin_trap();
  } catch (const glintex::ProjectMemberError&) {
  }
  try {
    const glintex::ListMemberValues values = glintex::ReadListMember(bytes);
    const std::string written = glintex::WriteListMember(
        values.columns.value_or(std::vector<glintex::ListColumn>{}), values.entries);
    const glintex::ListMemberValues again = glintex::ReadListMember(written);
    if (again.entries.size() != values.entries.size()) __builtin_trap();
  } catch (const glintex::ProjectMemberError&) {
  } catch (const glintex::ComponentStreamError&) {
  }
  return 0;
}
