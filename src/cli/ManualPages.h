#pragma once
// The manual pages glintex-cli(1) and glintex(1) as roff. glintex-cli(1)
// lists the commands from the registry that --help prints; both pages take
// their ENVIRONMENT and FILES sections from one place.
#include <string>

#include "cli/RoffText.h"

namespace glintex::cli {

enum class ManualPage { CommandLine, Desktop };

std::string CommandLineManualPage();  // glintex-cli(1)
std::string DesktopManualPage();      // glintex(1)

// The parts both pages share (ManualSections.cpp).
void WriteTitle(RoffPage& page, ManualPage which);
void WriteEnvironmentAndFiles(RoffPage& page, ManualPage which);

}  // namespace glintex::cli
