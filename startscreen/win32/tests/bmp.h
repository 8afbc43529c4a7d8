#pragma once
// BMP files made in memory, for the backend's tests and its benchmark: the fields as the
// format stores them, little-endian, with nothing checked, so that a test can also make the
// damaged files that the loader must refuse.

#include <windows.h>

#include <cstdint>
#include <vector>

namespace bmp {

using Bytes = std::vector<unsigned char>;

inline void put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

inline void put32(Bytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// A BMP file: the file header, `header` (the info header and its colour table), then `pixels`.
inline Bytes file(const Bytes& header, const Bytes& pixels) {
  constexpr std::uint32_t kFileHeader = 14;
  const auto offset = static_cast<std::uint32_t>(kFileHeader + header.size());
  Bytes out;
  out.reserve(offset + pixels.size());
  put16(out, 0x4D42);
  put32(out, static_cast<std::uint32_t>(offset + pixels.size()));
  put32(out, 0);
  put32(out, offset);
  out.insert(out.end(), header.begin(), header.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// An info header of `size` bytes that declares `colors` colours, the later versions' fields
// left zero; the colour table, if any, is the caller's to append.
inline Bytes info_header(std::int32_t width, std::int32_t height, std::uint32_t bits,
                         std::uint32_t compression, std::uint32_t colors,
                         std::uint32_t size = 40) {
  Bytes header;
  put32(header, size);
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  put16(header, 1);
  put16(header, bits);
  put32(header, compression);
  for (int unused = 0; unused < 3; ++unused) put32(header, 0);  // image size, resolution
  put32(header, colors);
  put32(header, 0);
  header.resize(size, 0);
  return header;
}

// Rows of 24-bit pixels, each padded to four bytes; color(column, row) in file order.
template <class Color>
Bytes rows24(int width, int rows, Color color) {
  Bytes pixels;
  const auto stride = static_cast<std::size_t>((width * 3 + 3) / 4 * 4);
  pixels.reserve(stride * static_cast<std::size_t>(rows));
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

}  // namespace bmp
