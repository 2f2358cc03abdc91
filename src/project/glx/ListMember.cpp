/*
 * Writes and reads the list member's component stream. WriteListMember builds a TListView
 * component holding Columns and, for a non-empty list, the binary Items.Data made by
 * WriteItemsData, then serialises it. ReadListMember parses the stream, checks its class, and
 * takes the columns through ReadColumn and the entries through ReadItemsData. Class and property
 * names are matched without regard to ASCII letter case.
 */
#include "project/glx/ListMember.h"

#include <limits>

#include "base/TextEncoding.h"
#include "project/glx/ItemsData.h"
#include "project/glx/ProjectMemberError.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"

namespace glintex {
namespace {

// Starts from a default column, so a column with no usable Caption or Width keeps an empty caption
// and width 50.
ListColumn ReadColumn(const StreamCollectionItem& item) {
  ListColumn column;
  // Unknown properties are skipped, and a name given twice takes its last usable value.
  for (const StreamProperty& p : item.properties) {
    if (EqualsIgnoreAsciiCase(p.name, "Caption")) {
      if (const auto* text = p.value.As<std::string>()) column.Caption = *text;
    } else if (EqualsIgnoreAsciiCase(p.name, "Width")) {
      // Width is kept only when it is an integer that fits in int; a stored 3000000000 leaves the
      // default 50.
      const auto* width = p.value.As<std::int64_t>();
      if (width != nullptr && *width >= std::numeric_limits<int>::min() &&
          *width <= std::numeric_limits<int>::max()) {
        column.Width = static_cast<int>(*width);
      }
    }
  }
  return column;
}

}  // namespace

std::string WriteListMember(const std::vector<ListColumn>& columns,
                            const std::vector<NavItem>& entries) {
  StreamComponent c;
  c.className = "TListView";
  c.name = "navilist";
  StreamCollection collection;
  for (const ListColumn& column : columns) {
    std::vector<StreamProperty> properties;
    // Each column becomes one collection item, with Caption before Width.
    properties.push_back({"Caption", StreamValue::Text(column.Caption)});
    properties.push_back({"Width", StreamValue::Integer(column.Width)});
    collection.items.emplace_back(std::nullopt, std::move(properties));
  }
  c.Set("Columns", StreamValue{std::move(collection)});
  // An empty list writes no Items.Data, which the reader turns back into an empty entries vector.
  if (!entries.empty()) c.Set("Items.Data", StreamValue::Binary(WriteItemsData(entries)));
  return WriteComponentStream(c);
}

ListMemberValues ReadListMember(std::string_view stream) {
  const StreamComponent c = ReadComponentStream(stream);
  if (!EqualsIgnoreAsciiCase(c.className, "TListView")) {
    // The class name from the stream is put in the message unfiltered.
    throw ProjectMemberError("the list member holds a " + c.className + ", not a list view");
  }
  ListMemberValues values;
  if (const StreamValue* columns = c.Find("Columns")) {
    const auto* collection = columns->As<StreamCollection>();
    // A report list always has columns; an empty collection keeps the list's own.
    if (collection != nullptr && !collection->items.empty()) {
      std::vector<ListColumn> read;
      for (const StreamCollectionItem& item : collection->items) read.push_back(ReadColumn(item));
      values.columns = std::move(read);
    }
  }
  if (const StreamValue* data = c.Find("Items.Data")) {
    const auto* binary = data->As<StreamBinary>();
    // This throws rather than skipping, because opening the project without its entries would lose
    // them silently.
    if (binary == nullptr) {
      throw ProjectMemberError("the navigation entries of the list member are not binary data");
    }
    // ReadItemsData throws ProjectMemberError for a damaged block, and that error passes on to the
    // caller.
    values.entries = ReadItemsData(binary->bytes);
  }
  return values;
}

}  // namespace glintex
