#pragma once
// The window classes of this program. Each window belongs to a C++ object, passed as
// CreateWindowExW's last argument, and its window procedure hands the messages to it.

#include <windows.h>

namespace win32 {

// Registers the class `name` of this program the first time; afterwards it does nothing.
inline void register_window_class(const wchar_t* name, WNDPROC window_proc, HBRUSH background,
                                  HICON icon = nullptr) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing;
  if (GetClassInfoExW(instance, name, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.hInstance = instance;
  wc.lpfnWndProc = window_proc;
  wc.hIcon = icon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

// The window procedure for windows that belong to objects of T: from WM_NCCREATE, with
// the object's hwnd_ set, to WM_NCDESTROY its handle() gets every message. T befriends it.
// An object that lets go of its window early sets the window's GWLP_USERDATA to null.
template <class T>
LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  return self ? self->handle(message, wparam, lparam)
              : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace win32
