// One repaint of a masked 253 x 33 button face, with a picture of the face's size and with
// one of the largest size a picture file may have: a repaint should cost the same for both,
// since it copies only what the face shows. Also one load of each picture from its file,
// which is read whole before it is decoded.
//
//   wine picture_bench.exe

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp.h"
#include "win32_internal.h"

namespace {

constexpr int kFaceWidth = 253, kFaceHeight = 33;

// A 24-bit BMP file in memory, striped with the mask colour as the button pictures are.
bmp::Bytes striped_bmp(int width, int height) {
  constexpr COLORREF kMask = RGB((forms::kDefaultMaskColor >> 16) & 0xFF,
                                 (forms::kDefaultMaskColor >> 8) & 0xFF,
                                 forms::kDefaultMaskColor & 0xFF);
  return bmp::file(bmp::info_header(width, height, 24, BI_RGB, 0),
                   bmp::rows24(width, height, [&](int x, int) {
                     return (x / 8) % 2 == 0 ? kMask : RGB(0x20, 0x50, 0xA0);
                   }));
}

double microseconds_per_repaint(const win32::Win32Picture& picture, HDC face_dc) {
  const RECT face{0, 0, kFaceWidth, kFaceHeight};
  const int x = std::max(0, (kFaceWidth - picture.width()) / 2);
  const int y = std::max(0, (kFaceHeight - picture.height()) / 2);
  const auto repaint = [&] { win32::draw_picture(face_dc, picture, x, y, face, true); };
  for (int warm_up = 0; warm_up < 20; ++warm_up) repaint();
  GdiFlush();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long repaints = 0;
  // At least half a second and a thousand repaints, whichever lasts longer.
  while (repaints < 1000 || Clock::now() - start < std::chrono::milliseconds(500)) {
    for (int i = 0; i < 100; ++i) repaint();
    GdiFlush();
    repaints += 100;
  }
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  return spent.count() / static_cast<double>(repaints);
}

// The mean of a few loads, after one that fills the file cache; 0 when it does not load.
double milliseconds_per_load(const bmp::Bytes& file) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("picture_bench_" + std::to_string(GetCurrentProcessId()));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  using Clock = std::chrono::steady_clock;
  constexpr int kLoads = 5;
  bool loaded = win32::picture_from_file(path.wstring()) != nullptr;
  const auto start = Clock::now();
  for (int i = 0; i < kLoads; ++i) loaded = loaded && win32::picture_from_file(path.wstring());
  const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
  std::filesystem::remove(path);
  return loaded ? spent.count() / kLoads : 0;
}

}  // namespace

int main() {
  HDC screen = GetDC(nullptr);
  win32::UniqueDc face_dc(CreateCompatibleDC(screen));
  win32::UniqueBitmap face(CreateCompatibleBitmap(screen, kFaceWidth, kFaceHeight));
  ReleaseDC(nullptr, screen);
  if (!face_dc || !face) {
    std::fprintf(stderr, "picture_bench: no face to draw on\n");
    return 1;
  }
  const HGDIOBJ old = SelectObject(face_dc.get(), face.get());
  std::printf("one masked repaint of a %d x %d face\n", kFaceWidth, kFaceHeight);
  const int sides[][2] = {{250, 32}, {win32::kMaxPictureSide, win32::kMaxPictureSide}};
  int status = 0;
  for (const auto& side : sides) {
    const bmp::Bytes file = striped_bmp(side[0], side[1]);
    const auto picture = win32::picture_from_memory({"bench", file.data(), file.size()});
    if (!picture) {
      std::fprintf(stderr, "picture_bench: the %d x %d picture does not load\n", side[0],
                   side[1]);
      status = 1;
      continue;
    }
    std::printf("  picture %4d x %-4d  %8.2f us   load from its file %8.2f ms\n", side[0], side[1],
                microseconds_per_repaint(*picture, face_dc.get()), milliseconds_per_load(file));
  }
  SelectObject(face_dc.get(), old);
  return status;
}
