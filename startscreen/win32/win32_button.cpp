#include <algorithm>

#include "win32_controls.h"

namespace win32 {
namespace {

std::shared_ptr<const Win32Picture> embedded(const forms::EmbeddedBitmap* bmp) {
  return bmp ? picture_from_memory(*bmp) : nullptr;
}

bool pointer_inside(HWND hwnd, LPARAM lparam) {
  RECT client;
  GetClientRect(hwnd, &client);
  const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  return PtInRect(&client, point) != FALSE;
}

}  // namespace

GraphicalButton::GraphicalButton(HWND parent, const wchar_t* class_name,
                                 const forms::ControlLayout& layout, forms::ControlId id,
                                 forms::WindowEvents& events)
    : normal_(embedded(layout.picture)),
      down_(embedded(layout.down_picture)),
      disabled_(embedded(layout.disabled_picture)),
      use_mask_color_(layout.use_mask_color),
      id_(id),
      events_(events) {
  // No background brush: the face is painted whole, off screen.
  register_window_class(class_name, window_proc<GraphicalButton>, nullptr);
  const DWORD tab_stop = layout.tab_index >= 0 ? WS_TABSTOP : 0;
  hwnd_ = CreateWindowExW(0, class_name, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | tab_stop,
                          twips_to_pixels(layout.rect.left), twips_to_pixels(layout.rect.top),
                          twips_to_pixels(layout.rect.width), twips_to_pixels(layout.rect.height),
                          parent, nullptr, GetModuleHandleW(nullptr), this);
}

// A button without its window changes nothing on screen: a null window would stand for the
// whole desktop.
void GraphicalButton::set_enabled(bool enabled) {
  if (!hwnd_) return;
  EnableWindow(hwnd_, enabled ? TRUE : FALSE);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void GraphicalButton::set_picture(std::shared_ptr<const Win32Picture> normal) {
  normal_ = std::move(normal);
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

// A click handler may unload the whole form, this button included: every path that
// raises a click does so last and touches nothing afterwards.
LRESULT GraphicalButton::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(hwnd_);
      SetCapture(hwnd_);
      left_held_ = true;
      set_pushed(pointer_inside(hwnd_, lparam));
      return 0;
    // Any other button held over the face also keeps every mouse move here, but neither
    // pushes the button nor clicks it.
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      SetCapture(hwnd_);
      return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_MOUSEMOVE:
      if (left_held_) set_pushed(pointer_inside(hwnd_, lparam));
      events_.mouse_move(id_);
      return 0;
    case WM_LBUTTONUP: {
      const bool click = left_held_ && pointer_inside(hwnd_, lparam);
      left_held_ = false;
      set_pushed(false);
      release_capture_when_no_button_is_held(wparam);
      if (click) events_.click(id_);
      return 0;
    }
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
      release_capture_when_no_button_is_held(wparam);
      return message == WM_XBUTTONUP ? TRUE : 0;
    case WM_CAPTURECHANGED:
      left_held_ = false;
      set_pushed(false);
      return 0;
    case WM_GETDLGCODE: {
      // Enter clicks the focused button instead of going to the dialog keys.
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      const bool enter = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
      return DLGC_BUTTON | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
      if (wparam == VK_SPACE && GetCapture() != hwnd_) {
        key_held_ = true;
        set_pushed(true);
      } else if (wparam == VK_RETURN) {
        events_.click(id_);
      }
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SPACE && key_held_) {
        key_held_ = false;
        set_pushed(false);
        events_.click(id_);
      }
      return 0;
    // A press ends with the focus, as a standard button's does, whichever mouse button or
    // key made it: a release after the focus has gone is no click.
    case WM_KILLFOCUS:
      key_held_ = false;
      left_held_ = false;
      set_pushed(false);
      if (GetCapture() == hwnd_) ReleaseCapture();
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
    case WM_ENABLE:
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint();
      return 0;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

// The key state of a button message: which mouse buttons are still down after it.
void GraphicalButton::release_capture_when_no_button_is_held(WPARAM keys) {
  constexpr WPARAM kMouseButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;
  if ((keys & kMouseButtons) == 0 && GetCapture() == hwnd_) ReleaseCapture();
}

void GraphicalButton::set_pushed(bool pushed) {
  if (pushed == pushed_) return;
  pushed_ = pushed;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

const Win32Picture* GraphicalButton::face_picture() const {
  if (!IsWindowEnabled(hwnd_) && disabled_) return disabled_.get();
  if (pushed_ && down_) return down_.get();
  return normal_.get();
}

// Drawn off screen first, so that the mask colour never flashes the face's grey.
void GraphicalButton::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT face;
  GetClientRect(hwnd_, &face);
  const int width = face.right, height = face.bottom;
  UniqueDc buffer(CreateCompatibleDC(dc));
  UniqueBitmap canvas(CreateCompatibleBitmap(dc, width, height));
  const HGDIOBJ old = SelectObject(buffer.get(), canvas.get());
  FillRect(buffer.get(), &face, GetSysColorBrush(COLOR_BTNFACE));
  if (const Win32Picture* picture = face_picture()) {
    // Centred on the face; a face narrower than the picture cuts off its right edge.
    const int x = std::max(0, (width - picture->width()) / 2);
    const int y = std::max(0, (height - picture->height()) / 2);
    draw_picture(buffer.get(), *picture, x, y, face, use_mask_color_);
  }
  if (GetFocus() == hwnd_) {
    RECT focus = face;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(buffer.get(), &focus);
  }
  BitBlt(dc, 0, 0, width, height, buffer.get(), 0, 0, SRCCOPY);
  SelectObject(buffer.get(), old);
  EndPaint(hwnd_, &ps);
}

}  // namespace win32
