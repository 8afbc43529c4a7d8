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

// The window procedure for windows that belong to objects of T: from WM_NCCREATE to
// WM_NCDESTROY its handle() gets every message, with the object's hwnd_ set, and afterwards
// hwnd_ is null again. T befriends it. An object that lets go of its window early sets the
// window's GWLP_USERDATA to null.
//
// A window whose WM_CREATE fails (a hook can make it) is destroyed before CreateWindowExW
// returns: it counts as made only when CreateWindowExW returns it, which its object then
// stores in hwnd_ once more.
template <class T>
LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message != WM_NCDESTROY) return self->handle(message, wparam, lparam);
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  const LRESULT result = self->handle(message, wparam, lparam);
  self->hwnd_ = nullptr;
  return result;
}

}  // namespace win32
