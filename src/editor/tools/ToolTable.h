#pragma once
// The one table of the editor's canvas tools: for each, the name of the
// `glintex-cli edit` step "tool NAME", the tool button's control name, the
// names of its picture and cursor, the key of its hint, and what it does.
// The button bar, the command line and the editor all read it; adding a tool
// is a file with its CanvasTool and a row here.
#include <span>
#include <string_view>

#include "editor/EditorCursor.h"
#include "editor/tools/CanvasTool.h"
#include "editor/tools/Tool.h"

namespace glintex {

struct ToolEntry {
  Tool tool;
  std::string_view commandName;  // "tool NAME" on the command line; empty: none
  std::string_view controlName;  // the tool button's object name, as language files name it
  std::string_view glyph;        // the name of the button's picture, which the window paints
  EditorCursor cursor;           // on the canvas while the tool is current
  std::string_view hintKey;      // the button's hint: its key in section [Tools] of the texts
  const CanvasTool& (*behaviour)();
};

// Every tool, in the order the command line lists them.
std::span<const ToolEntry> ToolTable();
const ToolEntry& EntryOf(Tool tool);

// The canvas while no tool may draw (the Effects window is up): presses
// still take the pen and releases commit.
const CanvasTool& NoCanvasTool();

}  // namespace glintex
