#pragma once

#include "forms/platform.h"

namespace startscreen {

// The program from start to end: loads and shows the start form, then runs the event loop
// until no form of the program is loaded any more.
void run(forms::Platform& platform);

}  // namespace startscreen
