/*
 * Implements the forms layer's native window on Win32: a top-level form whose controls are made
 * from a layout, indexed by control id, and whose messages become WindowEvents calls. A
 * WindowRegistry holds every live form's handle, so that a modal show can disable the others and
 * the destructor can enable them again. Controls are made parent first, then their z-order is set
 * to follow the tab indexes for the dialog keys. create_native_window returns null when the form
 * window itself could not be made.
 */
#include <algorithm>
#include <numeric>

#include "win32_controls.h"
#include "win32_window_class.h"

namespace win32 {
namespace {

// One slot per layout control, at its id's index; its kind decides which owner is set. hwnd stays
// null for a browser and for a control that was not made, so neither can be a parent or a tab
// stop.
struct Control {
  std::unique_ptr<PictureBox> picture_box;
  std::unique_ptr<GraphicalButton> button;
  std::unique_ptr<forms::Browser> browser;
  HWND hwnd = nullptr;
};

class Win32Window final : public forms::NativeWindow {
 public:
  Win32Window(const forms::FormLayout& layout, forms::WindowEvents& events,
              WindowRegistry& registry, const WindowClasses& classes);
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;
  ~Win32Window() override;
  bool created() const { return hwnd_ != nullptr; }

  void set_caption(const std::string& caption) override {
    SetWindowTextW(hwnd_, widen(caption).c_str());
  }
  void set_enabled(forms::ControlId button, bool enabled) override {
    if (GraphicalButton* b = button_at(button)) b->set_enabled(enabled);
  }
  void set_picture(forms::ControlId button, forms::PicturePtr normal_picture) override {
    if (GraphicalButton* b = button_at(button))
      b->set_picture(std::static_pointer_cast<const Win32Picture>(std::move(normal_picture)));
  }
  forms::Browser* browser(forms::ControlId control) override {
    return valid(control) ? controls_[static_cast<std::size_t>(control)].browser.get() : nullptr;
  }
  float outer_width() const override { return to_twips(outer_size().cx); }
  float outer_height() const override { return to_twips(outer_size().cy); }
  void show(bool modal) override;

 private:
  friend LRESULT CALLBACK window_proc<Win32Window>(HWND, UINT, WPARAM, LPARAM);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  void create_control(const forms::FormLayout& layout, forms::ControlId id);
  void order_tab_stops(const forms::FormLayout& layout);
  // A parent id outside the controls, negative or too large, means the form itself is the parent.
  bool valid(forms::ControlId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < controls_.size();
  }
  GraphicalButton* button_at(forms::ControlId id) {
    return valid(id) ? controls_[static_cast<std::size_t>(id)].button.get() : nullptr;
  }
  // GetWindowRect measures the whole window, frame and caption included, so the outer sizes are
  // larger than the client size of a bordered form.
  static float to_twips(LONG pixels) {
    return static_cast<float>(pixels * forms::kTwipsPerPixel);
  }
  SIZE outer_size() const {
    RECT r;
    GetWindowRect(hwnd_, &r);
    return {r.right - r.left, r.bottom - r.top};
  }

  forms::WindowEvents& events_;
  WindowRegistry& registry_;
  const WindowClasses& classes_;
  HWND hwnd_ = nullptr;
  std::vector<Control> controls_;
  // Only the windows this form disabled, so that one disabled by others beforehand stays disabled
  // afterwards.
  std::vector<HWND> disabled_by_modal_;
  HWND last_focus_ = nullptr;
  // Until the first show, WM_SIZE is not passed on; show() sends the first resized() itself.
  bool shown_ = false;
};

Win32Window::Win32Window(const forms::FormLayout& layout, forms::WindowEvents& events,
                         WindowRegistry& registry, const WindowClasses& classes)
    : events_(events), registry_(registry), classes_(classes), controls_(layout.controls.size()) {
  register_window_class(classes_.form.c_str(), window_proc<Win32Window>,
                        GetSysColorBrush(COLOR_BTNFACE), classes_.icon);
  // For a bordered form AdjustWindowRectEx grows this client rectangle to the outer size, so the
  // client area matches the layout; a borderless form is exactly this size.
  RECT outer{0, 0, twips_to_pixels(layout.client_width), twips_to_pixels(layout.client_height)};
  DWORD style = WS_CLIPCHILDREN;
  DWORD ex_style = 0;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
  if (layout.style == forms::WindowStyle::Borderless) {
    // A tool window gets no taskbar button; the control-parent bit gives it dialog keys.
    style |= WS_POPUP;
    ex_style |= WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
    // Centred on the screen: a 1920-pixel screen and a 640-pixel form give x = 640.
    x = (GetSystemMetrics(SM_CXSCREEN) - outer.right) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - outer.bottom) / 2;
  } else {
    style |= WS_OVERLAPPEDWINDOW;
    AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  }
  hwnd_ = CreateWindowExW(ex_style, classes_.form.c_str(), widen(layout.caption).c_str(), style,
                          x, y, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                          nullptr, GetModuleHandleW(nullptr), this);
  // A class that failed to register fails here too.
  if (!hwnd_) return;
  // Only a created window is registered, so disable_all_but never sees a failed one.
  registry_.add(hwnd_);
  for (std::size_t i = 0; i < controls_.size(); ++i)
    create_control(layout, static_cast<forms::ControlId>(i));
  order_tab_stops(layout);
}

Win32Window::~Win32Window() {
  if (!hwnd_) return;
  // Cleared first, so messages sent during DestroyWindow go to DefWindowProcW and not to this
  // object while it is being destroyed.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  // Enabled again before this window goes, so that the system activates them in its place.
  for (HWND window : disabled_by_modal_)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  registry_.remove(hwnd_);
  DestroyWindow(hwnd_);
  // A close requested from another thread arrives inside GetMessageW; wake the loop so
  // that it sees the window gone.
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Win32Window::create_control(const forms::FormLayout& layout, forms::ControlId id) {
  Control& control = controls_[static_cast<std::size_t>(id)];
  // Already made as the parent of an earlier control.
  if (control.hwnd) return;
  const forms::ControlLayout& control_layout = layout.controls[static_cast<std::size_t>(id)];
  HWND parent = hwnd_;
  if (valid(control_layout.parent)) {
    create_control(layout, control_layout.parent);
    parent = controls_[static_cast<std::size_t>(control_layout.parent)].hwnd;
  }
  // A control on a control that could not be made is not made either.
  if (!parent) return;
  switch (control_layout.kind) {
    case forms::ControlKind::PictureBox:
      control.picture_box = std::make_unique<PictureBox>(parent, classes_.picture_box.c_str(),
                                                         control_layout, id, events_);
      control.hwnd = control.picture_box->hwnd();
      break;
    case forms::ControlKind::GraphicalButton:
      control.button = std::make_unique<GraphicalButton>(parent, classes_.button.c_str(),
                                                         control_layout, id, events_);
      control.hwnd = control.button->hwnd();
      break;
    case forms::ControlKind::Browser:
      // No hwnd is kept for a browser, so controls placed on it are not made.
      control.browser = create_browser(parent, control_layout);
      break;
  }
}

// The dialog keys step through siblings in z-order, so the z-order follows the tab order.
void Win32Window::order_tab_stops(const forms::FormLayout& layout) {
  std::vector<std::size_t> order(controls_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so controls with equal tab indexes keep their layout order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return layout.controls[a].tab_index < layout.controls[b].tab_index;
  });
  // Each is moved to the bottom in turn, so the first in tab order ends on top. Tab indexes 2, 0,
  // 1 give the order 1, 2, 0, and top to bottom the z-order becomes 1, 2, 0. Negative tab indexes
  // are not moved and stay above.
  for (std::size_t i : order)
    if (layout.controls[i].tab_index >= 0 && controls_[i].hwnd)
      SetWindowPos(controls_[i].hwnd, HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::show(bool modal) {
  // The other forms are disabled before this one appears, so they cannot take input while it is
  // up.
  if (modal) disabled_by_modal_ = registry_.disable_all_but(hwnd_);
  ShowWindow(hwnd_, SW_SHOW);
  if (!shown_) {
    shown_ = true;
    events_.resized();
  }
}

// The close box only asks: the form decides, and unloading it destroys this object.
LRESULT Win32Window::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      // Returning 0 keeps DefWindowProcW from destroying the window.
      events_.close_box();
      return 0;
    case WM_SIZE:
      if (shown_) events_.resized();
      return 0;
    case WM_ACTIVATE:
      // The focused child is remembered on deactivation, so that WM_SETFOCUS can give the focus
      // back to it.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) last_focus_ = focus;
      }
      break;
    case WM_SETFOCUS: {
      // Back to the control that had the focus, else to the first tab stop that takes it.
      HWND target = last_focus_ && IsWindow(last_focus_) && IsWindowEnabled(last_focus_)
                        ? last_focus_
                        : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
      if (target) SetFocus(target);
      return 0;
    }
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace

void WindowRegistry::remove(HWND window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

// Skips the modal window and any window already disabled; only the windows it disabled are
// returned for the caller to enable again.
std::vector<HWND> WindowRegistry::disable_all_but(HWND modal) const {
  std::vector<HWND> disabled;
  for (HWND window : windows_) {
    if (window != modal && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled.push_back(window);
    }
  }
  return disabled;
}

std::unique_ptr<forms::NativeWindow> create_native_window(const forms::FormLayout& layout,
                                                          forms::WindowEvents& events,
                                                          WindowRegistry& registry,
                                                          const WindowClasses& classes) {
  auto window = std::make_unique<Win32Window>(layout, events, registry, classes);
  // The failed object's destructor finds hwnd_ null and touches nothing.
  if (!window->created()) return nullptr;
  return window;
}

}  // namespace win32
