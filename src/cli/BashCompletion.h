#pragma once
// The bash completion of glintex-cli, made from the registry --help prints:
// the commands, the sub-commands (project create, language check ...), each
// command's options, the words an option or argument is one of, and files by
// the extension a placeholder names (FILE.glx, PAGE.html, PICTURE ...).
#include <string>

namespace glintex::cli {

std::string BashCompletionScript();

}  // namespace glintex::cli
