// The pictures compiled into the start form: each a complete BMP file in one fixed layout,
// checked field by field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/layouts.h"
#include "pictures/pictures.h"

namespace {

// Reads a little-endian 32-bit field at byte offset `at`, the byte order BMP headers use; for
// example, the bytes 36 10 0E 00 give 0x000E1036, which is 921654.
std::uint32_t u32(const forms::EmbeddedBitmap& bmp, std::size_t at) {
  return static_cast<std::uint32_t>(bmp.data[at]) | static_cast<std::uint32_t>(bmp.data[at + 1]) << 8 |
         static_cast<std::uint32_t>(bmp.data[at + 2]) << 16 |
         static_cast<std::uint32_t>(bmp.data[at + 3]) << 24;
}

// The 16-bit counterpart of u32; each byte is promoted to int before the shift, so the high byte
// is kept until the final cast.
std::uint16_t u16(const forms::EmbeddedBitmap& bmp, std::size_t at) {
  return static_cast<std::uint16_t>(bmp.data[at] | bmp.data[at + 1] << 8);
}

// The header values one picture must carry, listed in the same order as pictures::all so that the
// tests below can pair the two by index.
struct Expected {
  std::string_view name;
  std::uint32_t width, height, file_size, image_size, resolution;
};

// Resolution fields are in pixels per metre, the unit BMP uses: 200 per inch comes to 7874 per
// metre and 300 per inch to 11811.
constexpr std::uint32_t k200 = 7874, k300 = 11811;

// The sizes follow from 24-bit rows padded to four bytes, plus a 54-byte header. For a button, 250
// pixels take 750 bytes, padded to 752, times 32 rows is 24064, plus 54 is 24118. For the
// background, 640 x 480 gives 1920 x 480 = 921600.
const Expected kPictures[] = {
    {"background", 640, 480, 921654, 921600, k200},
    {"vor_inst_normal", 250, 32, 24118, 24064, k300},
    {"vor_inst_disabled", 250, 32, 24118, 24064, k300},
    {"vor_inst_pressed", 250, 32, 24118, 24064, k300},
    {"inst_normal", 250, 32, 24118, 24064, k300},
    {"inst_disabled", 250, 32, 24118, 24064, k200},
    {"inst_pressed", 250, 32, 24118, 24064, k300},
    {"nach_inst_normal", 250, 32, 24118, 24064, k300},
    {"nach_inst_disabled", 250, 32, 24118, 24064, k300},
    {"nach_inst_pressed", 250, 32, 24118, 24064, k300},
    {"beenden_normal", 250, 32, 24118, 24064, k300},
    {"beenden_pressed", 250, 32, 24118, 24064, k300},
};

// Names are compared in order, so a picture that is added, dropped or moved in pictures::all fails
// here, which keeps the index pairing of the next test meaningful.
TEST(pictures, the_program_holds_exactly_the_forms_pictures) {
  std::vector<std::string_view> held, expected;
  for (const forms::EmbeddedBitmap* bmp : pictures::all) held.push_back(bmp->name);
  for (const Expected& e : kPictures) expected.push_back(e.name);
  EXPECT_EQ(held, expected);
}

// The count is asserted rather than expected, because the loop indexes pictures::all by the
// positions of kPictures and would otherwise read past its end.
TEST(pictures, every_header_field_matches_the_fixed_layout) {
  ASSERT_EQ(std::size(pictures::all), std::size(kPictures));
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    const Expected& e = kPictures[i];
    const forms::EmbeddedBitmap& bmp = *pictures::all[i];
    SCOPED_TRACE(std::string(bmp.name));
    // The size must match before any field is read, since the reads reach byte 53 and the
    // file-size field is only meaningful for a complete file.
    ASSERT_EQ(bmp.size, e.file_size);
    EXPECT_EQ(0, std::memcmp(bmp.data, "BM", 2));
    EXPECT_EQ(u32(bmp, 2), e.file_size);
    EXPECT_EQ(u16(bmp, 6), 0);
    EXPECT_EQ(u16(bmp, 8), 0);
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixels start right after
    // the two headers.
    EXPECT_EQ(u32(bmp, 10), 54u);
    EXPECT_EQ(u32(bmp, 14), 40u);
    EXPECT_EQ(u32(bmp, 18), e.width);
    EXPECT_EQ(u32(bmp, 22), e.height);  // positive: bottom row first
    EXPECT_EQ(u16(bmp, 26), 1);
    EXPECT_EQ(u16(bmp, 28), 24);
    EXPECT_EQ(u32(bmp, 30), 0u);
    EXPECT_EQ(u32(bmp, 34), e.image_size);
    EXPECT_EQ(u32(bmp, 38), e.resolution);
    EXPECT_EQ(u32(bmp, 42), e.resolution);
    EXPECT_EQ(u32(bmp, 46), 0u);  // no colour table
    EXPECT_EQ(u32(bmp, 50), 0u);
    // Recomputes the image size from the width and height: (width*3+3)/4*4 rounds each row up to a
    // multiple of four bytes, as in the figures above.
    EXPECT_EQ(e.image_size, (e.width * 3 + 3) / 4 * 4 * e.height);
  }
}

// Only pictures of equal size are compared, and only from byte 54 on, so two pictures with the
// same pixels still fail even when their headers differ, for example in resolution.
TEST(pictures, each_picture_differs_from_the_others) {
  for (const forms::EmbeddedBitmap* a : pictures::all) {
    for (const forms::EmbeddedBitmap* b : pictures::all) {
      if (a == b || a->size != b->size) continue;
      EXPECT_NE(0, std::memcmp(a->data + 54, b->data + 54, a->size - 54))
          << a->name << " " << b->name;
    }
  }
}

// The pixel at column x of row y, counted from the top, as 0xRRGGBB.
std::uint32_t pixel(const forms::EmbeddedBitmap& bmp, std::uint32_t x, std::uint32_t y) {
  // Rows are stored bottom first, so row y counted from the top sits at stored row height-1-y; in
  // a 32-row button, y=0 is stored row 31, at byte 54 + 31*752 + x*3.
  const std::uint32_t width = u32(bmp, 18), height = u32(bmp, 22);
  const std::size_t at = 54 + (height - 1 - y) * ((width * 3 + 3) / 4 * 4) + x * 3;
  // Each pixel is stored as blue, green, red, so the three bytes are put back in reverse order to
  // give 0xRRGGBB.
  return static_cast<std::uint32_t>(bmp.data[at + 2]) << 16 |
         static_cast<std::uint32_t>(bmp.data[at + 1]) << 8 | bmp.data[at];
}

// For every picture of a GraphicalButton, the four corners of the 250 x 32 face hold the mask
// colour exactly when the button sets use_mask_color. The centre pixel must never hold it.
TEST(pictures, only_buttons_that_use_the_mask_color_have_it_in_their_corners) {
  for (const forms::ControlLayout& button : startscreen::welcome_panel::layout().controls) {
    for (const forms::EmbeddedBitmap* bmp :
         {button.picture, button.down_picture, button.disabled_picture}) {
      // Pictures that are null are skipped, and so are the pictures of controls that are not
      // graphical buttons.
      if (bmp == nullptr || button.kind != forms::ControlKind::GraphicalButton) continue;
      SCOPED_TRACE(std::string(bmp->name));
      for (auto [x, y] : {std::pair{0u, 0u}, {249u, 0u}, {0u, 31u}, {249u, 31u}})
        EXPECT_EQ(pixel(*bmp, x, y) == forms::kDefaultMaskColor, button.use_mask_color);
      EXPECT_NE(pixel(*bmp, 125, 16), forms::kDefaultMaskColor);
    }
  }
}

}  // namespace
