// The browser control is an ActiveX control, and hosting one needs an OLE container
// (client site, in-place site, frame). atl.dll ships one as the "AtlAxWin" window class:
// a child window of that class whose text is a class identifier creates and hosts the
// control. MinGW has no import library for it, and the program runs from removable
// media, so the DLL is loaded at run time from the system folder only.

#include <exdisp.h>

#include "win32_internal.h"

namespace win32 {
namespace {

struct Atl {
  using AxWinInit = BOOL(WINAPI*)();
  using AxGetControl = HRESULT(WINAPI*)(HWND, IUnknown**);
  AxGetControl get_control = nullptr;
};

HMODULE load_from_system_folder(const wchar_t* name) {
  if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  // Systems without that search flag: name the file by its full path instead.
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// Loaded once for the life of the program; null when the system has no usable atl.dll.
const Atl* atl() {
  static const Atl loaded = [] {
    Atl result;
    HMODULE module = load_from_system_folder(L"atl.dll");
    if (!module) return result;
    const auto init = module_function<Atl::AxWinInit>(module, "AtlAxWinInit");
    const auto get_control = module_function<Atl::AxGetControl>(module, "AtlAxGetControl");
    if (init && get_control && init()) result.get_control = get_control;
    return result;
  }();
  return loaded.get_control ? &loaded : nullptr;
}

class Win32Browser final : public forms::Browser {
 public:
  Win32Browser(HWND host, int width, int height) : host_(host), width_(width), height_(height) {}
  ComPtr<IWebBrowser2>& control() { return control_; }

  void navigate2(const std::string& url) override {
    Variant address, none;
    if (!address.set_string(widen(url))) return;
    control_->Navigate2(address.get(), none.get(), none.get(), none.get(), none.get());
  }
  void set_width(float twips) override {
    width_ = twips_to_pixels(twips);
    resize();
  }
  void set_height(float twips) override {
    height_ = twips_to_pixels(twips);
    resize();
  }

 private:
  // The host window is the control's extent: the control follows its size.
  void resize() {
    SetWindowPos(host_, nullptr, 0, 0, width_, height_,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  ComPtr<IWebBrowser2> control_;
  HWND host_;
  int width_, height_;
};

}  // namespace

std::unique_ptr<forms::Browser> create_browser(HWND parent, const forms::ControlLayout& layout) {
  const Atl* host_library = atl();
  if (!host_library) return nullptr;
  const int width = twips_to_pixels(layout.rect.width);
  const int height = twips_to_pixels(layout.rect.height);
  HWND host = CreateWindowExW(0, L"AtlAxWin", widen(layout.class_id).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                              twips_to_pixels(layout.rect.left), twips_to_pixels(layout.rect.top),
                              width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!host) return nullptr;
  auto browser = std::make_unique<Win32Browser>(host, width, height);
  ComPtr<IUnknown> unknown;
  if (FAILED(host_library->get_control(host, unknown.put())) || !unknown ||
      FAILED(unknown->QueryInterface(IID_IWebBrowser2,
                                     reinterpret_cast<void**>(browser->control().put())))) {
    DestroyWindow(host);
    return nullptr;
  }
  return browser;
}

}  // namespace win32
