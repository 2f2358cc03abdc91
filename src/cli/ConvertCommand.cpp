// glintex-cli convert IN OUT [--transparent #RRGGBB]: reads any supported
// picture and writes it in the format of OUT's extension.
#include <optional>
#include <string>

#include "cli/ColorText.h"
#include "cli/Command.h"
#include "picture/PictureFile.h"

namespace glintex::cli {
namespace {

// Options and file names may be mixed in any order. Any argument longer than one character that
// starts with '-' and is not --transparent is an unknown option. Everything else, including a bare
// "-", is a file: the first is the input and the second the output.
int RunConvert(const Args& args) {
  std::vector<std::string> files;
  std::optional<Color> transparent;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--transparent") {
      if (i + 1 >= args.size()) throw UsageError{"--transparent needs a colour #RRGGBB"};
      transparent = ParseColorText(args[++i]);
      if (!transparent) throw UsageError{"\"" + args[i] + "\" is not a colour #RRGGBB"};
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      throw UsageError{"unknown option \"" + args[i] + "\""};
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) throw UsageError{"expected an input and an output picture file"};
  // The output's extension is checked before the input is read, so a wrong name fails as a usage
  // error without reading anything.
  if (!PictureFormatFromExtension(files[1])) {
    throw UsageError{"\"" + files[1] + "\" must end in .png, .bmp, .jpg or .jpeg"};
  }
  Bitmap picture = ReadPicture(files[0]);
  // The colour is set on the picture after it has been read, just before it is written.
  if (transparent) picture.SetTransparentColor(*transparent);
  WritePicture(files[1], picture);
  return 0;
}

const CommandRegistrar kConvert{Command{
    "convert",
    "  glintex-cli convert IN OUT [--transparent #RRGGBB]\n"
    "                                             read a PNG, BMP or JPEG picture and write it\n"
    "                                             by OUT's extension (.png, .bmp, .jpg, .jpeg);\n"
    "                                             the option gives a PNG a transparent colour",
    70, RunConvert}};

}  // namespace
}  // namespace glintex::cli
