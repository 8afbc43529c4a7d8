#pragma once
// What the files of the Win32 backend share: text conversion, pictures, and the windows
// that the platform keeps track of; the owners of system resources are in win32_scoped.h.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/platform.h"
#include "win32_scoped.h"

namespace win32 {

// The platform's typed values as Windows gives and takes them.
forms::EntryKind entry_kind_of(DWORD attributes);
int show_command(forms::StartWindow window);

// Texts are UTF-8 inside the program and UTF-16 at every Windows call.
std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// A device-dependent bitmap with its size and its mask: one bit a pixel, set where the
// picture has forms::kDefaultMaskColor. The mask is made once, at loading, not at every repaint.
class Win32Picture final : public forms::Picture {
 public:
  Win32Picture(UniqueBitmap bitmap, UniqueBitmap mask, int width, int height)
      : bitmap_(std::move(bitmap)), mask_(std::move(mask)), width_(width), height_(height) {}
  HBITMAP bitmap() const { return bitmap_.get(); }
  HBITMAP mask() const { return mask_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  UniqueBitmap bitmap_, mask_;
  int width_, height_;
};

// Larger than any screen the start screen is shown on: a picture file that declares more
// pixels a side is refused before the system allocates and decodes it.
inline constexpr int kMaxPictureSide = 4096;

// The largest file that a picture within kMaxPictureSide can need, every part at its largest:
// the file header, a V5 header, the masks that follow a plain info header, a table of 256
// colours, and rows of 32 bits a pixel, which no lesser bit count outgrows with its padding.
// Sensibly encoded RLE takes at most two bytes a pixel, and so less.
inline constexpr std::uint64_t kMaxPictureFileSize =
    sizeof(BITMAPFILEHEADER) + sizeof(BITMAPV5HEADER) + 3 * sizeof(DWORD) + 256 * sizeof(RGBQUAD) +
    std::uint64_t{4} * kMaxPictureSide * kMaxPictureSide;

// Null when the data is no BMP file whose whole header the system can read and whose pixels
// it holds, or when it declares a side longer than kMaxPictureSide; a file also when it is no
// disk file or is longer than kMaxPictureFileSize.
std::shared_ptr<const Win32Picture> picture_from_memory(const forms::EmbeddedBitmap& bmp);
std::shared_ptr<const Win32Picture> picture_from_file(const std::wstring& path);

// Draws `picture` with its top-left corner at x, y, touching only the pixels inside `clip`;
// with `use_mask_color` the pixels of forms::kDefaultMaskColor are left out, so that
// whatever `dc` holds there shows through.
void draw_picture(HDC dc, const Win32Picture& picture, int x, int y, const RECT& clip,
                  bool use_mask_color);

inline int twips_to_pixels(double twips) {
  return static_cast<int>(twips / forms::kTwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}

// The top-level windows of the program, so that a modal window can disable the others.
class WindowRegistry {
 public:
  void add(HWND window) { windows_.push_back(window); }
  void remove(HWND window);
  // Disables every enabled window but `modal`; returns those it disabled.
  std::vector<HWND> disable_all_but(HWND modal) const;

 private:
  std::vector<HWND> windows_;
};

// The browser control hosted in a child window; null when it cannot be created.
std::unique_ptr<forms::Browser> create_browser(HWND parent, const forms::ControlLayout& layout);

// The program's window classes and the icon that its forms show.
struct WindowClasses {
  std::wstring form, button, picture_box;
  HICON icon;
};

std::unique_ptr<forms::NativeWindow> create_native_window(const forms::FormLayout& layout,
                                                          forms::WindowEvents& events,
                                                          WindowRegistry& registry,
                                                          const WindowClasses& classes);

}  // namespace win32
