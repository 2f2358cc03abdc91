// glintex-cli info PICTURE: the size of a picture and its transparent colour.
#include <iostream>

#include "cli/ColorText.h"
#include "cli/Command.h"
#include "picture/PictureFile.h"

namespace glintex::cli {
namespace {

int RunInfo(const Args& args) {
  // Exactly one argument is accepted; none, or two or more, raise UsageError before any file is
  // read.
  if (args.size() != 1) throw UsageError{"expected one picture file"};
  const Bitmap picture = ReadPicture(args[0]);
  // The first line is always width and height with one blank between them, e.g. "120 30". The
  // transparent line follows only when the picture has a transparent colour.
  std::cout << picture.Width() << ' ' << picture.Height() << '\n';
  if (picture.Transparent()) std::cout << "transparent " << ColorText(picture.TransparentColor()) << '\n';
  return 0;
}

// Order 60 places info by that number in --help, since CommandsInHelpOrder sorts on it.
const CommandRegistrar kInfo{Command{
    "info",
    "  glintex-cli info PICTURE                   \"W H\", then \"transparent #RRGGBB\" when the\n"
    "                                             picture has a transparent colour",
    60, RunInfo}};

}  // namespace
}  // namespace glintex::cli
