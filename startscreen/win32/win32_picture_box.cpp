#include "win32_controls.h"

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"WelcomePanelPictureBox";

}  // namespace

PictureBox::PictureBox(HWND parent, const forms::ControlLayout& layout, forms::ControlId id,
                       forms::WindowEvents& events)
    : id_(id), events_(events) {
  static const ATOM registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc);
  }();
  (void)registered;
  if (layout.picture) picture_ = picture_from_memory(*layout.picture);
  const int width = picture_ ? picture_->width() : twips_to_pixels(layout.rect.width);
  const int height = picture_ ? picture_->height() : twips_to_pixels(layout.rect.height);
  // WS_EX_CONTROLPARENT lets the dialog keys reach the buttons that lie on the box.
  CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, L"",
                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                  twips_to_pixels(layout.rect.left), twips_to_pixels(layout.rect.top), width,
                  height, parent, nullptr, GetModuleHandleW(nullptr), this);
}

LRESULT CALLBACK PictureBox::window_proc(HWND hwnd, UINT message, WPARAM wparam,
                                         LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<PictureBox*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PictureBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self) {
    switch (message) {
      case WM_MOUSEMOVE:
        self->events_.mouse_move(self->id_);
        return 0;
      case WM_PAINT:
        self->paint();
        return 0;
      case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
    }
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void PictureBox::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  if (picture_) draw_picture(dc, *picture_, 0, 0, false);
  EndPaint(hwnd_, &ps);
}

}  // namespace win32
