// window_faults.dll: hook procedures that the window tests install on the program's window
// thread before it runs, so that the unchanged program meets a window whose creation fails,
// as another program's hook or a failing default handler can make it fail. The system
// loads this library into the program to call them.
//
// A hook that lets a window's first message (WM_NCCREATE) through and then fails its
// WM_CREATE leaves the window procedure believing, for a moment, that the window exists;
// one that refuses the window at once leaves no message at all.

#include <windows.h>

#include <cwchar>

namespace {

bool has_class(HWND window, const wchar_t* name) {
  wchar_t found[64];
  return GetClassNameW(window, found, 64) > 0 && std::wcscmp(found, name) == 0;
}

bool has_caption(const CBT_CREATEWNDW* creation, const wchar_t* caption) {
  const wchar_t* name = creation->lpcs->lpszName;
  return name && !IS_INTRESOURCE(name) && std::wcscmp(name, caption) == 0;
}

// Everything but WM_CREATE goes on to the class's own procedure.
LRESULT CALLBACK create_fails(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) return -1;
  const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
  return CallWindowProcW(own, window, message, wparam, lparam);
}

void make_create_fail(HWND window) {
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&create_fails));
}

bool start_form(HWND window, const CBT_CREATEWNDW* creation) {
  return has_class(window, L"WelcomePanelForm") && has_caption(creation, L"Installation");
}

bool document_window(HWND window, const CBT_CREATEWNDW* creation) {
  return has_class(window, L"WelcomePanelForm") && !has_caption(creation, L"Installation");
}

bool button(HWND window, const CBT_CREATEWNDW*) { return has_class(window, L"WelcomePanelButton"); }

enum class Way { CreateFails, Refused };

// Returns what the hook procedure answers.
template <bool (*Target)(HWND, const CBT_CREATEWNDW*), Way way>
LRESULT fault(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    const auto window = reinterpret_cast<HWND>(wparam);
    if (Target(window, reinterpret_cast<const CBT_CREATEWNDW*>(lparam))) {
      if (way == Way::Refused) return 1;
      make_create_fail(window);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

// The hook procedures, by the names that the driver looks up.
extern "C" {
__declspec(dllexport) LRESULT CALLBACK start_form_create_fails(int code, WPARAM wparam,
                                                               LPARAM lparam) {
  return fault<start_form, Way::CreateFails>(code, wparam, lparam);
}
__declspec(dllexport) LRESULT CALLBACK document_window_create_fails(int code, WPARAM wparam,
                                                                    LPARAM lparam) {
  return fault<document_window, Way::CreateFails>(code, wparam, lparam);
}
__declspec(dllexport) LRESULT CALLBACK buttons_create_fails(int code, WPARAM wparam,
                                                            LPARAM lparam) {
  return fault<button, Way::CreateFails>(code, wparam, lparam);
}
__declspec(dllexport) LRESULT CALLBACK buttons_refused(int code, WPARAM wparam, LPARAM lparam) {
  return fault<button, Way::Refused>(code, wparam, lparam);
}
}
