/*
 * Reads and writes the folder list as a one-component stream: reading checks the class and pulls
 * out Items.Strings, loading guards against a missing or oversized file, and writing rebuilds the
 * whole list box around the given folders.
 */
#include "project/ButtonsFolderList.h"

#include "base/AtomicFile.h"
#include "base/TextEncoding.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"

namespace glintex {

std::vector<std::string> ReadButtonsFolderList(std::string_view stream) {
  const StreamComponent c = ReadComponentStream(stream);
  // The class name is compared without regard to ASCII case; the component's name is not checked
  // at all.
  if (!EqualsIgnoreAsciiCase(c.className, "TListBox")) {
    throw ComponentStreamError("the folder list file holds a " + c.className +
                               ", not a list box");
  }
  // A list box saved with no items has no Items.Strings property, so a missing property is an
  // empty list, not an error.
  if (c.Find("Items.Strings") == nullptr) return {};
  // The property exists here, so an empty optional means it holds something other than strings.
  auto items = c.FindStrings("Items.Strings");
  if (!items) throw ComponentStreamError("the folder list holds an entry that is not a text");
  return std::move(*items);
}

std::vector<std::string> LoadButtonsFolderListFile(const std::filesystem::path& path) {
  std::error_code ec;
  // With the error_code overload, a path whose status cannot be determined also counts as missing
  // and gives an empty list.
  if (!std::filesystem::exists(path, ec)) return {};
  // Four MiB; a larger file throws from ReadWholeFile before anything is parsed.
  constexpr std::size_t kMaxBytes = std::size_t{4} << 20;  // a list of folders is far smaller
  return ReadButtonsFolderList(ReadWholeFile(path, kMaxBytes));
}

std::string WriteButtonsFolderList(const std::vector<std::string>& folders) {
  StreamComponent c;
  c.className = "TListBox";
  c.name = "flist";
  // The list box as laid out in the Buttons Folder dialog.
  c.Set("Left", StreamValue::Integer(8));
  c.Set("Top", StreamValue::Integer(8));
  c.Set("Width", StreamValue::Integer(289));
  c.Set("Height", StreamValue::Integer(201));
  c.Set("ItemHeight", StreamValue::Integer(13));
  // Left out for an empty list, which ReadButtonsFolderList reads back as empty.
  if (!folders.empty()) c.Set("Items.Strings", StreamValue::Strings(folders));
  c.Set("MultiSelect", StreamValue::Boolean(true));
  c.Set("TabOrder", StreamValue::Integer(0));
  c.Set("OnDblClick", StreamValue::Ident("flistDblClick"));
  return WriteComponentStream(c);
}

}  // namespace glintex
