// Pictures of the Win32 backend: which bitmap files load, and how a picture is drawn onto
// a face, read back pixel by pixel from a bitmap in memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "win32_internal.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// A BMP file: file header, `header` (the info header and its colour table), then `pixels`.
Bytes bmp_file(const Bytes& header, const Bytes& pixels) {
  constexpr std::uint32_t kFileHeader = 14;
  const auto offset = static_cast<std::uint32_t>(kFileHeader + header.size());
  Bytes file;
  put16(file, 0x4D42);
  put32(file, static_cast<std::uint32_t>(offset + pixels.size()));
  put32(file, 0);
  put32(file, offset);
  file.insert(file.end(), header.begin(), header.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

Bytes info_header(std::int32_t width, std::int32_t height, std::uint32_t bits,
                  std::uint32_t compression, std::uint32_t colors) {
  Bytes header;
  put32(header, 40);
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  put16(header, 1);
  put16(header, bits);
  put32(header, compression);
  for (int unused = 0; unused < 3; ++unused) put32(header, 0);  // image size, resolution
  put32(header, colors);
  put32(header, 0);
  for (std::uint32_t color = 0; color < colors; ++color) put32(header, color * 0x00FFFFFF);
  return header;
}

// Rows of 24-bit pixels, each padded to four bytes; colour(column, row) in file order.
template <class Color>
Bytes rows24(int width, int rows, Color color) {
  Bytes pixels;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < width; ++column) {
      const COLORREF c = color(column, row);
      pixels.push_back(GetBValue(c));
      pixels.push_back(GetGValue(c));
      pixels.push_back(GetRValue(c));
    }
    while (pixels.size() % 4 != 0) pixels.push_back(0);
  }
  return pixels;
}

COLORREF grey(int, int) { return RGB(0x40, 0x40, 0x40); }

// A complete, uncompressed 24-bit file; a negative height stores the rows top-down.
Bytes file24(std::int32_t width, std::int32_t height) {
  return bmp_file(info_header(width, height, 24, BI_RGB, 0),
                  rows24(width, height < 0 ? -height : height, grey));
}

Bytes core_file24(std::uint16_t width, std::uint16_t height) {
  Bytes header;
  put32(header, 12);
  put16(header, width);
  put16(header, height);
  put16(header, 1);
  put16(header, 24);
  return bmp_file(header, rows24(width, height, grey));
}

// 64 bytes: two colours and an RLE stream that ends the picture at once.
Bytes tiny_rle8(std::int32_t width, std::int32_t height) {
  return bmp_file(info_header(width, height, 8, BI_RLE8, 2), {0x00, 0x01});
}

Bytes with_first_byte(Bytes bytes, unsigned char first) {
  bytes[0] = first;
  return bytes;
}

Bytes first_bytes(const Bytes& bytes, std::size_t count) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

struct FileCase {
  std::string name;
  Bytes bytes;
  int width, height;  // 0, 0: refused
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

std::vector<FileCase> file_cases() {
  constexpr int kMax = win32::kMaxPictureSide;
  return {
      {"normal24_bit", file24(250, 32), 250, 32},
      {"core_header", core_file24(40, 20), 40, 20},
      {"width_at_the_bound", file24(kMax, 1), kMax, 1},
      {"top_down_height_at_the_bound", file24(1, -kMax), 1, kMax},
      {"width_beyond_the_bound", file24(kMax + 1, 1), 0, 0},
      {"top_down_height_beyond_the_bound", file24(1, -(kMax + 1)), 0, 0},
      {"core_header_beyond_the_bound", core_file24(kMax + 1, 1), 0, 0},
      {"tiny_rle8_declaring_huge", tiny_rle8(16000, 16000), 0, 0},
      {"tiny24_bit_declaring_huge", bmp_file(info_header(16000, 16000, 24, BI_RGB, 0), {}), 0, 0},
      {"height_of_the_smallest_int",
       bmp_file(info_header(1, std::numeric_limits<std::int32_t>::min(), 24, BI_RGB, 0), {}), 0,
       0},
      {"not_bm", with_first_byte(file24(4, 4), 'X'), 0, 0},
      {"header_cut_short", first_bytes(file24(4, 4), 24), 0, 0},
  };
}

class picture_file : public testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("picture_tests_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(const Bytes& bytes) const {
    const std::filesystem::path path = folder_ / "picture.bmp";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::filesystem::path folder_;
};

TEST_P(picture_file, loads_with_its_size_or_is_refused) {
  const FileCase& c = GetParam();
  const auto picture = win32::picture_from_file(write(c.bytes).wstring());
  if (c.width == 0) {
    EXPECT_EQ(picture, nullptr);
  } else {
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), c.width);
    EXPECT_EQ(picture->height(), c.height);
  }
}

INSTANTIATE_TEST_SUITE_P(files, picture_file, testing::ValuesIn(file_cases()),
                         [](const testing::TestParamInfo<FileCase>& info) {
                           return info.param.name;
                         });

TEST_F(picture_file, a_missing_file_is_refused) {
  EXPECT_EQ(win32::picture_from_file((folder_ / "missing.bmp").wstring()), nullptr);
}

// Drawing: a 12 x 10 picture whose pixels all differ, every third one of the mask colour,
// onto a 20 x 16 canvas of one colour.
constexpr int kPictureWidth = 12, kPictureHeight = 10, kCanvasWidth = 20, kCanvasHeight = 16;
constexpr COLORREF kCanvasColor = RGB(0x00, 0x00, 0xFF);
constexpr COLORREF kMaskColor = RGB((forms::kDefaultMaskColor >> 16) & 0xFF,
                                    (forms::kDefaultMaskColor >> 8) & 0xFF,
                                    forms::kDefaultMaskColor & 0xFF);

COLORREF picture_pixel(int x, int y) {
  if ((x + y) % 3 == 0) return kMaskColor;
  return RGB(0x10 * x + 0x08, 0x10 * y + 0x08, 0x80);
}

struct DrawCase {
  std::string name;
  int x, y;
  RECT clip;
  bool use_mask_color;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

const RECT kWholeCanvas{0, 0, kCanvasWidth, kCanvasHeight};

class draw_picture : public testing::TestWithParam<DrawCase> {};

TEST_P(draw_picture, touches_only_the_clip_and_leaves_the_mask_colour_out) {
  const DrawCase& c = GetParam();
  // Stored bottom-up, as BMP files mostly are.
  const Bytes file = bmp_file(info_header(kPictureWidth, kPictureHeight, 24, BI_RGB, 0),
                              rows24(kPictureWidth, kPictureHeight, [](int x, int row) {
                                return picture_pixel(x, kPictureHeight - 1 - row);
                              }));
  const forms::EmbeddedBitmap embedded{"test", file.data(), file.size()};
  const auto picture = win32::picture_from_memory(embedded);
  ASSERT_NE(picture, nullptr);

  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kCanvasWidth, -kCanvasHeight, 1, 32, BI_RGB,
                    0, 0, 0, 0, 0};
  void* bits = nullptr;
  win32::UniqueBitmap canvas(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  win32::UniqueDc dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(canvas && dc);
  const HGDIOBJ old = SelectObject(dc.get(), canvas.get());
  const HBRUSH brush = CreateSolidBrush(kCanvasColor);
  FillRect(dc.get(), &kWholeCanvas, brush);
  DeleteObject(brush);
  win32::draw_picture(dc.get(), *picture, c.x, c.y, c.clip, c.use_mask_color);
  GdiFlush();
  SelectObject(dc.get(), old);

  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  int wrong = 0;
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      const POINT point{x, y};
      const int px = x - c.x, py = y - c.y;
      COLORREF expected = kCanvasColor;
      if (PtInRect(&c.clip, point) && px >= 0 && px < kPictureWidth && py >= 0 &&
          py < kPictureHeight) {
        const COLORREF shown = picture_pixel(px, py);
        if (!(c.use_mask_color && shown == kMaskColor)) expected = shown;
      }
      const std::uint32_t got = pixels[y * kCanvasWidth + x] & 0xFFFFFF;  // 0xRRGGBB
      const COLORREF actual = RGB(got >> 16, (got >> 8) & 0xFF, got & 0xFF);
      if (actual != expected && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << actual
                      << " instead of " << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    cases, draw_picture,
    testing::Values(DrawCase{"opaque_whole", 2, 3, kWholeCanvas, false},
                    DrawCase{"masked_whole", 2, 3, kWholeCanvas, true},
                    // A face smaller than the picture, lying inside the canvas.
                    DrawCase{"masked_larger_than_the_face", 2, 3, RECT{5, 4, 11, 9}, true},
                    DrawCase{"opaque_larger_than_the_face", 2, 3, RECT{5, 4, 11, 9}, false},
                    // The picture begins left of and above the face.
                    DrawCase{"masked_starting_before_the_face", -4, -2, RECT{1, 1, 7, 6}, true},
                    DrawCase{"clip_beside_the_picture", 2, 3, RECT{15, 0, 20, 16}, true}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

}  // namespace
