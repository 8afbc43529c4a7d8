#include <cstddef>
#include <cstdint>
#include <cstring>

#include "win32_internal.h"

namespace win32 {
namespace {

COLORREF to_colorref(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Marks the mask-coloured pixels with 1: a copy to one bit a pixel turns the source's
// background colour into 1 and every other colour into 0.
UniqueBitmap make_mask(HBITMAP picture, int width, int height) {
  UniqueBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
  UniqueDc source(CreateCompatibleDC(nullptr));
  UniqueDc target(CreateCompatibleDC(nullptr));
  if (!mask || !source || !target) return nullptr;
  Selection picture_selected(source.get(), picture);
  Selection mask_selected(target.get(), mask.get());
  SetBkColor(source.get(), to_colorref(forms::kDefaultMaskColor));
  if (!BitBlt(target.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY)) return nullptr;
  return mask;
}

std::shared_ptr<const Win32Picture> adopt(HBITMAP handle) {
  UniqueBitmap bitmap(handle);
  BITMAP info{};
  if (!bitmap || GetObjectW(bitmap.get(), sizeof info, &info) != sizeof info) return nullptr;
  UniqueBitmap mask = make_mask(bitmap.get(), info.bmWidth, info.bmHeight);
  if (!mask) return nullptr;
  return std::make_shared<const Win32Picture>(std::move(bitmap), std::move(mask), info.bmWidth,
                                              info.bmHeight);
}

template <class T>
T read_at(const unsigned char* data, std::size_t offset) {
  T value;
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}

// Whether the start of a BMP file declares a size within kMaxPictureSide. Reads only the
// file header and the first fields of the info header, which come in two layouts: the core
// header's unsigned 16-bit sides, or a signed 32-bit width and a height whose sign only
// tells that the rows run top-down.
bool declares_sensible_size(const unsigned char* data, std::size_t size) {
  constexpr std::size_t kFileHeader = sizeof(BITMAPFILEHEADER);
  if (size < kFileHeader + sizeof(DWORD) || read_at<WORD>(data, 0) != 0x4D42) return false;
  const DWORD header_size = read_at<DWORD>(data, kFileHeader);
  std::int64_t width = 0, height = 0;
  if (header_size == sizeof(BITMAPCOREHEADER)) {
    if (size < kFileHeader + offsetof(BITMAPCOREHEADER, bcPlanes)) return false;
    width = read_at<WORD>(data, kFileHeader + offsetof(BITMAPCOREHEADER, bcWidth));
    height = read_at<WORD>(data, kFileHeader + offsetof(BITMAPCOREHEADER, bcHeight));
  } else if (header_size >= sizeof(BITMAPINFOHEADER)) {
    if (size < kFileHeader + offsetof(BITMAPINFOHEADER, biPlanes)) return false;
    width = read_at<std::int32_t>(data, kFileHeader + offsetof(BITMAPINFOHEADER, biWidth));
    height = read_at<std::int32_t>(data, kFileHeader + offsetof(BITMAPINFOHEADER, biHeight));
    if (height < 0) height = -height;  // 64 bits wide: INT32_MIN negates too
  } else {
    return false;
  }
  return width > 0 && width <= kMaxPictureSide && height > 0 && height <= kMaxPictureSide;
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

// The header is checked first: a file of a few bytes can declare a picture of gigabytes,
// which the system would allocate and paint before finding that the pixels are missing.
std::shared_ptr<const Win32Picture> picture_from_file(const std::wstring& path) {
  unsigned char start[sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biPlanes)];
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  DWORD got = 0;
  {
    const UniqueHandle file(handle);
    if (!ReadFile(file.get(), start, sizeof start, &got, nullptr)) return nullptr;
  }
  if (!declares_sensible_size(start, got)) return nullptr;
  return adopt(static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
}

void draw_picture(HDC dc, const Win32Picture& picture, int x, int y, const RECT& clip,
                  bool use_mask_color) {
  const RECT placed{x, y, x + picture.width(), y + picture.height()};
  RECT shown;
  if (!IntersectRect(&shown, &placed, &clip)) return;
  const int left = shown.left, top = shown.top;
  const int w = shown.right - shown.left, h = shown.bottom - shown.top;
  const int from_x = left - x, from_y = top - y;
  UniqueDc source(CreateCompatibleDC(dc));
  Selection picture_selected(source.get(), picture.bitmap());
  if (!use_mask_color) {
    BitBlt(dc, left, top, w, h, source.get(), from_x, from_y, SRCCOPY);
    return;
  }
  // XOR the picture in, clear where the mask has 0 (the opaque pixels), XOR it in again:
  // the masked pixels come back as they were, the opaque ones hold the picture.
  UniqueDc mask_dc(CreateCompatibleDC(dc));
  Selection mask_selected(mask_dc.get(), picture.mask());
  const COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF old_back = SetBkColor(dc, RGB(255, 255, 255));
  BitBlt(dc, left, top, w, h, source.get(), from_x, from_y, SRCINVERT);
  BitBlt(dc, left, top, w, h, mask_dc.get(), from_x, from_y, SRCAND);
  BitBlt(dc, left, top, w, h, source.get(), from_x, from_y, SRCINVERT);
  SetTextColor(dc, old_text);
  SetBkColor(dc, old_back);
}

}  // namespace win32
