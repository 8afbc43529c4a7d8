#pragma once
// The Win32 backend of the forms layer. This header keeps <windows.h> out of the code
// that includes it; the backend's own files share win32_internal.h.

#include <memory>

#include "forms/platform.h"

namespace win32 {

// The platform of the running program. Needs OLE initialised on the calling thread,
// which then becomes the program's one window thread.
std::unique_ptr<forms::Platform> create_platform();

}  // namespace win32
