#pragma once
// The child windows of a form: the picture box and the graphical button. Each reports
// its mouse moves and clicks to the form's events under its own control id.

#include "win32_internal.h"
#include "win32_window_class.h"

namespace win32 {

// A bitmap painted at the box's top-left corner; a box with a picture takes its size.
class PictureBox {
 public:
  PictureBox(HWND parent, const wchar_t* class_name, const forms::ControlLayout& layout,
             forms::ControlId id, forms::WindowEvents& events);
  PictureBox(const PictureBox&) = delete;
  PictureBox& operator=(const PictureBox&) = delete;
  HWND hwnd() const { return hwnd_; }

 private:
  friend LRESULT CALLBACK window_proc<PictureBox>(HWND, UINT, WPARAM, LPARAM);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  void paint();

  std::shared_ptr<const Win32Picture> picture_;
  forms::ControlId id_;
  forms::WindowEvents& events_;
  HWND hwnd_ = nullptr;
};

// A button drawn from its normal, pressed and disabled pictures. Disabled, it takes no
// input, so the system hands its mouse moves to the window under it. While any mouse button
// that went down on it is held, it captures the mouse and gets every move. Only the left
// button pushes it, and only while the pointer is over it, as a standard button does; and
// as there, losing the focus ends any press. Its window is null when it could not be made.
class GraphicalButton {
 public:
  GraphicalButton(HWND parent, const wchar_t* class_name, const forms::ControlLayout& layout,
                  forms::ControlId id, forms::WindowEvents& events);
  GraphicalButton(const GraphicalButton&) = delete;
  GraphicalButton& operator=(const GraphicalButton&) = delete;
  HWND hwnd() const { return hwnd_; }
  void set_enabled(bool enabled);
  void set_picture(std::shared_ptr<const Win32Picture> normal);

 private:
  friend LRESULT CALLBACK window_proc<GraphicalButton>(HWND, UINT, WPARAM, LPARAM);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  const Win32Picture* face_picture() const;
  void paint();
  void set_pushed(bool pushed);
  void release_capture_when_no_button_is_held(WPARAM keys);

  std::shared_ptr<const Win32Picture> normal_, down_, disabled_;
  bool use_mask_color_;
  bool pushed_ = false;         // shows the pressed picture
  bool left_held_ = false;      // the left mouse button went down on this button
  bool key_held_ = false;       // the space bar went down on this button
  forms::ControlId id_;
  forms::WindowEvents& events_;
  HWND hwnd_ = nullptr;
};

}  // namespace win32
