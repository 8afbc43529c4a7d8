/*
 * A child window that shows one picture and reports mouse movement over it to the form's events
 * under its control id. The constructor registers the class, then creates the window with this
 * object as the creation parameter, so that window_proc routes its messages to handle().
 */
#include "win32_controls.h"

namespace win32 {

PictureBox::PictureBox(HWND parent, const wchar_t* class_name, const forms::ControlLayout& layout,
                       forms::ControlId id, forms::WindowEvents& events)
    : id_(id), events_(events) {
  register_window_class(class_name, window_proc<PictureBox>, GetSysColorBrush(COLOR_BTNFACE));
  if (layout.picture) picture_ = picture_from_memory(*layout.picture);
  // The loaded picture's own pixel size wins; the layout rectangle, converted from twips, is used
  // only when no picture came out of the layout.
  const int width = picture_ ? picture_->width() : twips_to_pixels(layout.rect.width);
  const int height = picture_ ? picture_->height() : twips_to_pixels(layout.rect.height);
  // WS_EX_CONTROLPARENT lets the dialog keys reach the buttons that lie on the box.
  hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, class_name, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                          twips_to_pixels(layout.rect.left), twips_to_pixels(layout.rect.top),
                          width, height, parent, nullptr, GetModuleHandleW(nullptr), this);
}

LRESULT PictureBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE:
      events_.mouse_move(id_);
      return 0;
    case WM_PAINT:
      paint();
      return 0;
  }
  // Erasing with the class brush and all other messages are left to the default procedure.
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void PictureBox::paint() {
  PAINTSTRUCT ps;
  // A handled WM_PAINT must go through BeginPaint, which validates the update region; without it
  // the system keeps sending WM_PAINT.
  HDC dc = BeginPaint(hwnd_, &ps);
  if (picture_) draw_picture(dc, *picture_, 0, 0, ps.rcPaint, false);
  EndPaint(hwnd_, &ps);
}

}  // namespace win32
