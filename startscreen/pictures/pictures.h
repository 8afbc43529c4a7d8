#pragma once
// The twelve pictures of the start form, compiled into the program as complete BMP files.

#include "forms/platform.h"

namespace pictures {

extern const forms::EmbeddedBitmap background;
extern const forms::EmbeddedBitmap vor_inst_normal;
extern const forms::EmbeddedBitmap vor_inst_disabled;
extern const forms::EmbeddedBitmap vor_inst_pressed;
extern const forms::EmbeddedBitmap inst_normal;
extern const forms::EmbeddedBitmap inst_disabled;
extern const forms::EmbeddedBitmap inst_pressed;
extern const forms::EmbeddedBitmap nach_inst_normal;
extern const forms::EmbeddedBitmap nach_inst_disabled;
extern const forms::EmbeddedBitmap nach_inst_pressed;
extern const forms::EmbeddedBitmap beenden_normal;
extern const forms::EmbeddedBitmap beenden_pressed;

}  // namespace pictures
