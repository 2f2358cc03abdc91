/*
 * Copies an opened project's values into a snapshot. Columns, fonts and orientation overwrite only
 * when present, so a missing member keeps the snapshot's current value, while the other fields
 * always replace it.
 */
#include "project/glx/ProjectSnapshot.h"

namespace glintex {

void LoadedProject::ApplyTo(ProjectSnapshot& snapshot) const {
  snapshot.entries = entries;
  if (columns) snapshot.columns = *columns;
  if (normalFont) normalFont->ApplyTo(snapshot.normalFont);
  if (overFont) overFont->ApplyTo(snapshot.overFont);
  snapshot.align = align;
  snapshot.space = space;
  if (horizontal) snapshot.horizontal = *horizontal;
  snapshot.canvas = canvas;
  snapshot.htmlStartFolder = htmlStartFolder;
  snapshot.buttonsFolderName = buttonsFolderName;
  snapshot.pageLanguage = pageLanguage;
}

}  // namespace glintex
