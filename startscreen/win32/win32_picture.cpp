#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>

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

constexpr std::size_t kFileHeader = sizeof(BITMAPFILEHEADER);
constexpr std::size_t kMasks = 3 * sizeof(DWORD);
// The most that any header the system knows, with its masks and colour table, takes.
constexpr std::size_t kLargestInfo = sizeof(BITMAPV5HEADER) + kMasks + 256 * sizeof(RGBQUAD);

// The headers that the system defines: core, info, V4 and V5. Each begins as the one before
// it, so the fields read here lie where the info header has them. The system's own loader
// reads no file with a header of another size, such as the 52 and 56 bytes of some writers.
bool is_known_header_size(DWORD size) {
  switch (size) {
    case sizeof(BITMAPCOREHEADER):
    case sizeof(BITMAPINFOHEADER):
    case sizeof(BITMAPV4HEADER):
    case sizeof(BITMAPV5HEADER):
      return true;
    default:
      return false;
  }
}

bool fits_bit_count(DWORD compression, unsigned bits, std::int64_t height) {
  switch (compression) {
    case BI_RGB:
      return true;
    case BI_RLE8:  // RLE rows run bottom-up only
      return bits == 8 && height > 0;
    case BI_RLE4:
      return bits == 4 && height > 0;
    case BI_BITFIELDS:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

// Where a BMP file's parts lie, once the whole header has been found sound.
struct Layout {
  std::size_t info_size;    // header, masks and colour table: what the system reads of them
  std::size_t bits_offset;  // from the start of the file
};

// Every field that decides how much the system reads or allocates is checked here, against
// the data at hand: a header of a few bytes can declare a picture of gigabytes, or pixels
// that the data does not hold, and the system would allocate, paint or read past the end
// before it found out, or make a bitmap it never filled.
std::optional<Layout> check_bmp(const unsigned char* data, std::size_t size) {
  if (size < kFileHeader + sizeof(DWORD) || read_at<WORD>(data, 0) != 0x4D42) return {};
  const auto file = read_at<BITMAPFILEHEADER>(data, 0);
  const auto header_size = read_at<DWORD>(data, kFileHeader);
  if (!is_known_header_size(header_size) || size - kFileHeader < header_size) return {};
  const unsigned char* header = data + kFileHeader;
  std::int64_t width = 0, height = 0;
  unsigned planes = 0, bits = 0;
  DWORD compression = BI_RGB, colors_used = 0, image_size = 0;
  std::size_t color_size = sizeof(RGBQUAD);
  if (header_size == sizeof(BITMAPCOREHEADER)) {
    const auto core = read_at<BITMAPCOREHEADER>(header, 0);
    width = core.bcWidth;
    height = core.bcHeight;
    planes = core.bcPlanes;
    bits = core.bcBitCount;
    color_size = sizeof(RGBTRIPLE);
  } else {
    const auto info = read_at<BITMAPINFOHEADER>(header, 0);
    width = info.biWidth;
    height = info.biHeight;  // negative: the rows run top-down
    planes = info.biPlanes;
    bits = info.biBitCount;
    compression = info.biCompression;
    colors_used = info.biClrUsed;
    image_size = info.biSizeImage;
  }
  const std::int64_t rows = height < 0 ? -height : height;  // 64 bits: INT32_MIN negates too
  if (width <= 0 || width > kMaxPictureSide || rows == 0 || rows > kMaxPictureSide) return {};
  if (planes != 1) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};
  if (!fits_bit_count(compression, bits, height)) return {};

  // The masks follow a plain info header; the later versions hold them. Pictures of up to
  // 8 bits have a table of biClrUsed colours, at most one for each value a pixel can take,
  // which is what the system reads; deeper ones need none.
  std::size_t info_size = header_size;
  if (compression == BI_BITFIELDS)
    info_size = std::max<std::size_t>(header_size, sizeof(BITMAPINFOHEADER) + kMasks);
  if (bits <= 8) {
    const std::size_t values = std::size_t{1} << bits;
    const std::size_t colors =
        colors_used == 0 ? values : std::min<std::size_t>(colors_used, values);
    info_size += colors * color_size;
  }
  if (file.bfOffBits < kFileHeader + info_size || file.bfOffBits > size) return {};
  const std::size_t pixel_bytes = size - file.bfOffBits;
  if (compression == BI_RLE8 || compression == BI_RLE4) {
    // The system decodes no further than the declared size.
    if (image_size == 0 || image_size > pixel_bytes) return {};
  } else {
    const auto stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
    if (stride * static_cast<std::size_t>(rows) > pixel_bytes) return {};
  }
  return Layout{info_size, file.bfOffBits};
}

std::shared_ptr<const Win32Picture> picture_from_bytes(const unsigned char* data,
                                                       std::size_t size) {
  const std::optional<Layout> layout = check_bmp(data, size);
  if (!layout) return nullptr;
  // GDI wants the header aligned, and the data may hold it at any alignment. Padded to the
  // largest table, so that the system reads inside the copy however it counts the colours.
  std::vector<DWORD> info((std::max(layout->info_size, kLargestInfo) + 3) / sizeof(DWORD));
  std::memcpy(info.data(), data + kFileHeader, layout->info_size);
  const auto* header = reinterpret_cast<const BITMAPINFO*>(info.data());
  const ScreenDc screen;
  return adopt(CreateDIBitmap(screen.get(), &header->bmiHeader, CBM_INIT,
                              data + layout->bits_offset, header, DIB_RGB_COLORS));
}

}  // namespace

std::shared_ptr<const Win32Picture> picture_from_memory(const forms::EmbeddedBitmap& bmp) {
  return picture_from_bytes(bmp.data, bmp.size);
}

// One handle, one read, and every decision taken from what was read: a file opened again by
// name, or read twice, may have been replaced in between. A pipe or a device could make the
// read wait for ever, and a disk file larger than any picture within the bound is refused
// unread.
std::shared_ptr<const Win32Picture> picture_from_file(const std::wstring& path) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const UniqueHandle file(handle);
  LARGE_INTEGER length{};
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &length) ||
      static_cast<std::uint64_t>(length.QuadPart) > kMaxPictureFileSize)
    return nullptr;
  const auto size = static_cast<std::size_t>(length.QuadPart);
  const std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size]);
  if (!bytes) return nullptr;
  std::size_t got = 0;
  while (got < size) {
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.get() + got, static_cast<DWORD>(size - got), &read, nullptr))
      return nullptr;
    if (read == 0) break;  // shorter now than when its size was taken
    got += read;
  }
  return picture_from_bytes(bytes.get(), got);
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
