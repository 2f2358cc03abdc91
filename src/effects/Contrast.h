#pragma once
// The Contrast dialog's pixel work: with d = (|127 − c|·p) div 255 a channel
// above 127 becomes c + d and any other c − d, then clamped. −255 turns every
// channel into 127, +255 gives clamp(2c − 127), 0 changes nothing.
// Cost: a 256-entry table, then one look-up per byte.
#include "effects/AdjustmentRange.h"
#include "effects/ChannelTable.h"
#include "picture/Bitmap.h"

namespace glintex::effects {

// p in -255..255 (the track bar); values outside are limited to it.
ChannelTable ContrastTable(int p);
void AdjustContrast(Bitmap& picture, int p);

}  // namespace glintex::effects
