#include <cstring>

#include "win32_internal.h"

namespace win32 {
namespace {

// Selects an object into a DC for one scope, so that a shared bitmap is free again
// for the next DC that draws it.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() { SelectObject(dc_, old_); }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

std::shared_ptr<const Win32Picture> adopt(HBITMAP handle) {
  UniqueBitmap bitmap(handle);
  BITMAP info{};
  if (!bitmap || GetObjectW(bitmap.get(), sizeof info, &info) != sizeof info) return nullptr;
  return std::make_shared<const Win32Picture>(std::move(bitmap), info.bmWidth, info.bmHeight);
}

COLORREF to_colorref(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

std::shared_ptr<const Win32Picture> picture_from_memory(const forms::EmbeddedBitmap& bmp) {
  BITMAPFILEHEADER file{};
  if (bmp.size < sizeof file + sizeof(BITMAPINFOHEADER)) return nullptr;
  std::memcpy(&file, bmp.data, sizeof file);
  if (file.bfType != 0x4D42 || file.bfOffBits < sizeof file + sizeof(BITMAPINFOHEADER) ||
      file.bfOffBits >= bmp.size)
    return nullptr;
  // The header may sit at any alignment in the embedded data; GDI wants it aligned.
  std::vector<unsigned char> info(bmp.data + sizeof file, bmp.data + file.bfOffBits);
  const auto* header = reinterpret_cast<const BITMAPINFO*>(info.data());
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateDIBitmap(screen, &header->bmiHeader, CBM_INIT,
                                  bmp.data + file.bfOffBits, header, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return adopt(bitmap);
}

std::shared_ptr<const Win32Picture> picture_from_file(const std::wstring& path) {
  return adopt(static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
}

void draw_picture(HDC dc, const Win32Picture& picture, int x, int y, bool use_mask_color) {
  const int w = picture.width(), h = picture.height();
  UniqueDc source(CreateCompatibleDC(dc));
  Selection picture_selected(source.get(), picture.bitmap());
  if (!use_mask_color) {
    BitBlt(dc, x, y, w, h, source.get(), 0, 0, SRCCOPY);
    return;
  }
  // A monochrome copy marks the mask-coloured pixels with 1; XOR the picture in, clear
  // the opaque pixels, XOR it in again: the marked pixels come back as they were.
  UniqueDc mask_dc(CreateCompatibleDC(dc));
  UniqueBitmap mask(CreateBitmap(w, h, 1, 1, nullptr));
  Selection mask_selected(mask_dc.get(), mask.get());
  SetBkColor(source.get(), to_colorref(forms::kDefaultMaskColor));
  BitBlt(mask_dc.get(), 0, 0, w, h, source.get(), 0, 0, SRCCOPY);
  const COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF old_back = SetBkColor(dc, RGB(255, 255, 255));
  BitBlt(dc, x, y, w, h, source.get(), 0, 0, SRCINVERT);
  BitBlt(dc, x, y, w, h, mask_dc.get(), 0, 0, SRCAND);
  BitBlt(dc, x, y, w, h, source.get(), 0, 0, SRCINVERT);
  SetTextColor(dc, old_text);
  SetBkColor(dc, old_back);
}

}  // namespace win32
