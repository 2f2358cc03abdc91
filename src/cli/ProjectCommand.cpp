// glintex-cli project create | show: writes a project file from the command
// line, and prints a project file as JSON.
#include <filesystem>
#include <optional>
#include <utility>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/NavigationListColumns.h"
#include "cli/ColorText.h"
#include "cli/Command.h"
#include "cli/HeadlessSession.h"
#include "cli/JsonWriter.h"
#include "cli/OptionReader.h"
#include "generator/ButtonDesign.h"
#include "lang/LanguageTexts.h"
#include "nav/HtmlGenerator.h"
#include "picture/PictureFile.h"
#include "project/glx/ProjectFiles.h"
#include "project/glx/SubEntriesMember.h"

namespace glintex::cli {
namespace {

// "Caption|URL|Target|Alt" of `option` (--entry or --sub-entry): missing
// parts are empty.
NavItem ParseEntry(const std::string& option, const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, '|')) parts.push_back(part);
  // getline yields no empty last part for a trailing '|', so one is added here. For example,
  // "Home|index.html|" gives Home, index.html and an empty target.
  if (!text.empty() && text.back() == '|') parts.emplace_back();
  // More than four parts means an extra '|', which the format cannot hold.
  if (parts.size() > 4) {
    throw UsageError{option + " takes \"Caption|URL|Target|Alt\", not \"" + text + "\""};
  }
  // Each part must be a single line, so any CR or LF anywhere in the text is refused.
  if (text.find_first_of("\r\n") != std::string::npos) {
    throw UsageError{option + " takes one line, not \"" + text + "\""};
  }
  // Fewer parts are padded with empty strings, so "Home" alone gives an entry with an empty URL,
  // target and alt. An empty text gives four empty parts.
  parts.resize(4);
  return {parts[0], parts[1], parts[2], parts[3]};
}

// "Family,HEIGHT,STYLE,#RRGGBB" with STYLE any of b, i, u, s or "-".
Font ParseFont(const std::string& option, const std::string& text) {
  // Unlike ParseEntry, a trailing comma is not restored as an empty part. "Arial,-12,b," therefore
  // splits into three parts and fails the count of four.
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, ',')) parts.push_back(part);
  // Every kind of mistake throws the same message, which quotes the whole text and the expected
  // form.
  const auto bad = [&] {
    return UsageError{option + " takes \"Family,HEIGHT,STYLE,#RRGGBB\" (STYLE: b, i, u, s or -), not \"" +
                      text + "\""};
  };
  if (parts.size() != 4 || parts[0].empty()) throw bad();
  Font font;
  font.name = parts[0];
  try {
    std::size_t used = 0;
    // used must reach the end of the part, so "12px" (2 of 4 characters used) is refused. A height
    // of 0, or one below -1000 or above 1000, is refused as well.
    font.height = std::stoi(parts[1], &used);
    if (used != parts[1].size() || font.height == 0 || font.height < -1000 || font.height > 1000) {
      throw bad();
    }
  } catch (const std::logic_error&) {
    throw bad();
  }
  // "-" means no style. Otherwise each letter sets its flag, so a repeated letter does no harm, an
  // empty STYLE sets none, and any other letter is refused.
  if (parts[2] != "-") {
    for (char c : parts[2]) {
      switch (c) {
        case 'b': font.bold = true; break;
        case 'i': font.italic = true; break;
        case 'u': font.underline = true; break;
        case 's': font.strikeOut = true; break;
        default: throw bad();
      }
    }
  }
  const std::optional<Color> color = ParseColorText(parts[3]);
  if (!color) throw bad();
  font.color = *color;
  return font;
}

int Create(const Args& args) {
  // The output path must come first; an option word in its place means it was left out.
  if (args.empty() || args[0].starts_with("--")) throw UsageError{"the project file to write is missing"};
  const std::string out = args[0];
  ProjectSnapshot snapshot;
  // The columns come from a default-constructed LanguageTexts rather than from a language file.
  snapshot.columns = NavigationListColumns(LanguageTexts{});
  // The options are copied into their own Args because OptionReader keeps a reference. A temporary
  // could not outlive the reader, and the rvalue constructor is deleted for that reason.
  const Args options(args.begin() + 1, args.end());
  OptionReader in(options);
  while (!in.Done()) {
    const std::string option = in.Take();
    if (option == "--normal") snapshot.normalPicture = in.Value(option);
    else if (option == "--over") snapshot.overPicture = in.Value(option);
    else if (option == "--entry") snapshot.entries.push_back(ParseEntry(option, in.Value(option)));
    else if (option == "--sub-entry") {
      // Belongs to the nearest --entry before it.
      if (snapshot.entries.empty()) throw UsageError{"--sub-entry follows the --entry it belongs to"};
      // The limit is checked before the next sub-entry is parsed. With kMaxSubEntries already
      // present, one more is refused.
      std::vector<NavItem>& subs = snapshot.entries.back().subEntries;
      if (subs.size() >= static_cast<std::size_t>(kMaxSubEntries)) {
        throw UsageError{"an entry holds at most " + std::to_string(kMaxSubEntries) + " sub-entries"};
      }
      subs.push_back(ParseEntry(option, in.Value(option)));
    }
    else if (option == "--sub-normal" || option == "--sub-over") {
      // The first --sub-normal or --sub-over creates the sub-menu pictures. Their check after the
      // loop then requires the other one as well.
      if (!snapshot.subMenu) snapshot.subMenu = SubMenuPictures{};
      (option == "--sub-normal" ? snapshot.subMenu->normalPicture : snapshot.subMenu->overPicture) =
          in.Value(option);
    }
    else if (option == "--vertical") snapshot.horizontal = false;
    else if (option == "--page-language") snapshot.pageLanguage = in.LanguageTag(option);
    else if (option == "--space") snapshot.space = in.Number(option, 0, 25);
    else if (option == "--canvas") snapshot.canvas = in.Colour(option);
    else if (option == "--normal-font") snapshot.normalFont = ParseFont(option, in.Value(option));
    else if (option == "--over-font") snapshot.overFont = ParseFont(option, in.Value(option));
    else if (option == "--align") {
      const std::string a = in.Value(option);
      if (a == "center") snapshot.align = CaptionAlign::Center;
      else if (a == "left") snapshot.align = CaptionAlign::Left;
      else if (a == "right") snapshot.align = CaptionAlign::Right;
      else throw UsageError{"--align takes center, left or right, not \"" + a + "\""};
    } else if (option == "--folder-name") {
      snapshot.buttonsFolderName = in.Value(option);
      if (!IsValidButtonsFolderName(snapshot.buttonsFolderName)) {
        throw UsageError{"--folder-name may only hold letters, digits and underscores"};
      }
    } else {
      throw UsageError{"unknown option \"" + option + "\""};
    }
  }
  // The required options are checked only after the loop, so all options may come in any order.
  if (snapshot.normalPicture.empty() || snapshot.overPicture.empty()) {
    throw UsageError{"--normal and --over name the two template pictures"};
  }
  // Only the sizes are read. Both templates must match exactly, so 120×30 against 120×31 throws
  // runtime_error rather than UsageError.
  const PictureSize normal = ReadPictureSize(snapshot.normalPicture);
  const PictureSize over = ReadPictureSize(snapshot.overPicture);
  if (normal.width != over.width || normal.height != over.height) {
    throw std::runtime_error("the normal and mouse-over pictures differ in size");
  }
  // Each pair holds a picture path and the design field to fill from that picture. The pointers
  // point into snapshot, whose subMenu is not reset after they are taken.
  std::vector<std::pair<std::string*, std::optional<std::string>*>> designs = {
      {&snapshot.normalPicture, &snapshot.normalDesign}, {&snapshot.overPicture, &snapshot.overDesign}};
  // The sub-menu templates get the same presence and size checks, but only when some --sub-normal
  // or --sub-over option appeared.
  if (SubMenuPictures* sub = snapshot.subMenu ? &*snapshot.subMenu : nullptr) {
    if (sub->normalPicture.empty() || sub->overPicture.empty()) {
      throw UsageError{"--sub-normal and --sub-over name the sub-menu buttons' two templates"};
    }
    const PictureSize subNormal = ReadPictureSize(sub->normalPicture);
    const PictureSize subOver = ReadPictureSize(sub->overPicture);
    if (subNormal.width != subOver.width || subNormal.height != subOver.height) {
      throw std::runtime_error("the sub-menu normal and mouse-over pictures differ in size");
    }
    designs.push_back({&sub->normalPicture, &sub->normalDesign});
    designs.push_back({&sub->overPicture, &sub->overDesign});
  }
  // A template painted by the generator keeps its design in the project.
  for (auto [file, design] : designs) {
    // A picture with no stored design reads as no value, and its design field is left as it was.
    if (const std::optional<PaintButtonSettings> read = ReadButtonDesignFile(*file)) {
      *design = FormatButtonDesign(*read);
    }
  }
  HeadlessSession session;
  // HeadlessSession provides the program folders that SaveProjectFile is given. The file is
  // written only after every check above has passed.
  SaveProjectFile(snapshot, session.folders(), out);
  return 0;
}

void WriteFont(JsonWriter& json, const char* key, const std::optional<FontProperties>& f) {
  json.Key(key);
  // A missing font is written as null under its key. Otherwise the stored properties are applied
  // to a default Font, and the Font that results is printed.
  if (!f) {
    json.Null();
    return;
  }
  Font font;
  f->ApplyTo(font);
  json.BeginObject();
  json.Field("name", font.name);
  json.Field("height", font.height);
  json.Field("bold", font.bold);
  json.Field("italic", font.italic);
  json.Field("underline", font.underline);
  json.Field("strikeOut", font.strikeOut);
  json.Field("color", ColorText(font.color));
  json.Field("charset", font.charset);
  json.EndObject();
}

// An entry as JSON; its drop-down's entries, when it has any, under "subEntries".
void WriteEntry(JsonWriter& json, const NavItem& e) {
  json.BeginObject();
  json.Field("caption", e.Caption);
  json.Field("url", e.URL);
  json.Field("target", e.Target);
  json.Field("alt", e.Alt);
  // subEntries is left out, rather than written empty, when there are none. The recursion shares
  // one writer, so commas and nesting stay correct at any depth.
  if (!e.subEntries.empty()) {
    json.Key("subEntries");
    json.BeginArray();
    for (const NavItem& sub : e.subEntries) WriteEntry(json, sub);
    json.EndArray();
  }
  json.EndObject();
}

int Show(const Args& args) {
  if (args.size() != 1) throw UsageError{"project show takes one project file"};
  HeadlessSession session;
  // The project is opened with OpenSource::Dialog, using the random source of the session's form.
  const LoadedProject p =
      OpenProjectFile(args[0], session.folders(), OpenSource::Dialog, session.form().random());
  // kAlign holds three names in the order center, left, right, so AlignIndex's result must lie
  // from 0 to 2.
  static const char* const kAlign[] = {"center", "left", "right"};
  JsonWriter json(std::cout);
  json.BeginObject();
  json.Key("entries");
  json.BeginArray();
  for (const NavItem& e : p.entries) WriteEntry(json, e);
  json.EndArray();
  json.Key("layout");
  // layout is null when the project leaves the direction unset. Otherwise it is "horizontal" or
  // "vertical".
  if (p.horizontal) {
    json.String(*p.horizontal ? "horizontal" : "vertical");
  } else {
    json.Null();
  }
  json.Field("space", p.space);
  json.Field("align", std::string(kAlign[AlignIndex(p.align)]));
  json.Field("canvas", ColorText(p.canvas));
  json.Field("map", p.buttonsFolderName);
  json.Field("bffpath", p.htmlStartFolder);
  json.Field("pageLanguage", p.pageLanguage);
  WriteFont(json, "normalFont", p.normalFont);
  WriteFont(json, "overFont", p.overFont);
  json.Key("subMenuButtons");
  // subMenuButtons is null unless the project has a sub-menu button size.
  if (p.subMenuSize) {
    json.BeginObject();
    json.Field("width", p.subMenuSize->width);
    json.Field("height", p.subMenuSize->height);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("members");
  json.BeginArray();
  for (const std::string& m : p.members) json.String(m);
  json.EndArray();
  json.EndObject();
  // The object is written on one line, and this newline ends it.
  std::cout << "\n";
  return 0;
}

int Run(const Args& args) {
  // The first argument chooses the subcommand and the rest are passed on, so Create sees the
  // output path as its args[0].
  if (args.empty()) throw UsageError{"project needs \"create\" or \"show\""};
  const Args rest(args.begin() + 1, args.end());
  if (args[0] == "create") return Create(rest);
  if (args[0] == "show") return Show(rest);
  throw UsageError{"unknown project command \"" + args[0] + "\""};
}

// Order 10 sorts project ahead of info (60), language (90) and help (1000) in --help.
const CommandRegistrar registrar({
    "project",
    "  glintex-cli project create OUT.glx --normal PNG --over PNG\n"
    "              [--entry \"Caption|URL|Target|Alt\" [--sub-entry \"Caption|URL|Target|Alt\"]...]...\n"
    "              [--sub-normal PNG --sub-over PNG]\n"
    "              [--vertical] [--space N] [--page-language TAG]\n"
    "              [--align center|left|right] [--canvas #RRGGBB] [--folder-name NAME]\n"
    "              [--normal-font \"Family,HEIGHT,STYLE,#RRGGBB\"] [--over-font ...]\n"
    "                                write a project file (HEIGHT as stored: negative = pixels;\n"
    "                                STYLE: any of b,i,u,s or -); a --sub-entry goes into the\n"
    "                                drop-down of the --entry before it; --sub-normal and\n"
    "                                --sub-over give the sub-entries templates of their own;\n"
    "                                --page-language: the language the exported page declares\n"
    "                                (default: that of Glintex's texts)\n"
    "  glintex-cli project show FILE.glx\n"
    "                                the whole project as JSON",
    10, &Run});

}  // namespace
}  // namespace glintex::cli
