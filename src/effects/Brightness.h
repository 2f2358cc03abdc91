#pragma once
// The Brightness dialog's pixel work. For p >= 0 every channel moves toward
// 255 by p/255 of its distance, c + (p·(255 − c)) div 255; for p < 0 toward 0,
// c − (|p|·c) div 255. +255 gives white, −255 black, 0 changes nothing.
// Cost: a 256-entry table, then one look-up per byte.
#include "effects/AdjustmentRange.h"
#include "effects/ChannelTable.h"
#include "picture/Bitmap.h"

namespace glintex::effects {

// p in -255..255 (the track bar); values outside are limited to it.
ChannelTable BrightnessTable(int p);
void AdjustBrightness(Bitmap& picture, int p);

}  // namespace glintex::effects
