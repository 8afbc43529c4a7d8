#pragma once
// The Win32 backend of the forms layer. This header keeps <windows.h> out of the code
// that includes it; the backend's own files share win32_internal.h.

#include <memory>
#include <string>

#include "forms/platform.h"

namespace win32 {

// Leaves only the system folder in the search for DLLs, so that neither the program's folder
// nor the current one can supply a DLL. Called first, before anything can load one.
void restrict_dll_search();

// What belongs to the program rather than to the backend: its window classes are named
// `class_prefix` followed by "Form", "Button" and "PictureBox", and its forms show its icon
// resource `icon_id`.
struct ProgramIdentity {
  std::wstring class_prefix;
  int icon_id;
};

// The platform of the running program. Needs OLE initialised on the calling thread,
// which then becomes the program's one window thread.
std::unique_ptr<forms::Platform> create_platform(const ProgramIdentity& program);

}  // namespace win32
