#pragma once
// The editor's state as `glintex-cli edit --state` prints it: one JSON
// object with the picture and canvas sizes, the zoom, the history counters,
// the tool and colours, the four status panels and ButtonChanged.
#include <ostream>

#include "app/MainForm.h"

namespace glintex::cli {

void WriteEditState(std::ostream& out, const MainForm& form);

}  // namespace glintex::cli
