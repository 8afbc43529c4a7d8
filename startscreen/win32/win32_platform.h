#pragma once
// The Win32 backend of the forms layer. This header keeps <windows.h> out of the code
// that includes it; the backend's own files share win32_internal.h.

#include <memory>

#include "forms/platform.h"

namespace win32 {

// Leaves only the system folder in the search for DLLs, so that neither the program's folder
// nor the current one can supply a DLL. Called first, before anything can load one.
void restrict_dll_search();

// The platform of the running program. Needs OLE initialised on the calling thread,
// which then becomes the program's one window thread.
std::unique_ptr<forms::Platform> create_platform();

}  // namespace win32
