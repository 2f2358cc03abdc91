#pragma once
// Which HTML a bar is exported as: the classic markup (a script swaps the
// pictures on mouse-over) or the modern one (a style sheet swaps them on
// hover and keyboard focus; no script at all). A setting of the program,
// kept in "glintex.cfg", never in a project.
#include <string_view>

namespace glintex {

enum class ExportMarkup { Classic, Modern };

// "classic" or "modern", as the settings file and the command line write it.
std::string_view ExportMarkupName(ExportMarkup markup);

// The markup a name stands for, without regard to letter case; anything else
// gives `fallback`.
ExportMarkup ExportMarkupFromName(std::string_view name, ExportMarkup fallback);

}  // namespace glintex
