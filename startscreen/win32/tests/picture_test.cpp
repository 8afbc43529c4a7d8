// Pictures of the Win32 backend: which bitmap files load, and how a picture is drawn onto
// a face, read back pixel by pixel from a bitmap in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "bmp.h"
#include "win32_internal.h"

namespace {

using bmp::Bytes;
using bmp::put16;
using bmp::put32;
using bmp::rows24;

// The colour of every picture file that loads, of 0 and 255 only, which every bit count
// holds exactly; as the file stores it, 0xRRGGBB.
constexpr COLORREF kShown = RGB(0xFF, 0xFF, 0x00);
constexpr std::uint32_t kShownRgb = 0xFFFF00;

// Where a file with an info header keeps its fields.
constexpr std::size_t kOffBits = 10, kWidth = 18, kHeight = 22, kPlanes = 26, kBitCount = 28,
                      kCompression = 30, kImageSize = 34, kColorsUsed = 46;

// An info header of `size` bytes, the later versions' fields left zero, then `colors`
// colours of which the second is kShown.
Bytes info_header(std::int32_t width, std::int32_t height, std::uint32_t bits,
                  std::uint32_t compression, std::uint32_t colors, std::uint32_t size = 40) {
  Bytes header = bmp::info_header(width, height, bits, compression, colors, size);
  for (std::uint32_t color = 0; color < colors; ++color) put32(header, color == 1 ? kShownRgb : 0);
  return header;
}

// Rows of pixels that all hold `value` (a colour index, or the colour as the bit count
// stores it), each row padded to four bytes.
Bytes rows(int width, int height, int bits, std::uint32_t value) {
  const auto stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  Bytes pixels(stride * static_cast<std::size_t>(height), 0);
  for (int row = 0; row < height; ++row) {
    unsigned char* line = pixels.data() + stride * static_cast<std::size_t>(row);
    for (int x = 0; x < width; ++x) {
      if (bits >= 8) {
        for (int byte = 0; byte < bits / 8; ++byte)
          line[x * bits / 8 + byte] = static_cast<unsigned char>(value >> (8 * byte));
      } else {
        const int bit = x * bits;
        line[bit / 8] |= static_cast<unsigned char>(value << (8 - bits - bit % 8));
      }
    }
  }
  return pixels;
}

// kShown as an uncompressed pixel: colour 1 up to 8 bits, 5-5-5 at 16.
std::uint32_t shown_pixel(int bits) { return bits <= 8 ? 1 : bits == 16 ? 0x7FE0 : kShownRgb; }

constexpr int kSide = 4;

// kSide x kSide pixels of kShown, uncompressed, with two colours up to 8 bits.
Bytes plain(std::uint16_t bits, std::uint32_t header_size = 40) {
  return bmp::file(info_header(kSide, kSide, bits, BI_RGB, bits <= 8 ? 2 : 0, header_size),
                  rows(kSide, kSide, bits, shown_pixel(bits)));
}

// A complete, uncompressed 24-bit file; a negative height stores the rows top-down.
Bytes file24(std::int32_t width, std::int32_t height) {
  return bmp::file(info_header(width, height, 24, BI_RGB, 0),
                  rows(width, height < 0 ? -height : height, 24, kShownRgb));
}

// Bit fields of 5-6-5 or 8-8-8: after a plain info header, or inside the later versions.
Bytes bit_fields(std::uint16_t bits, std::uint32_t header_size = 40) {
  Bytes header = info_header(kSide, kSide, bits, BI_BITFIELDS, 0, header_size);
  Bytes masks;
  for (std::uint32_t mask : bits == 16 ? std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F}
                                       : std::vector<std::uint32_t>{0xFF0000, 0xFF00, 0xFF})
    put32(masks, mask);
  if (header_size == 40)
    header.insert(header.end(), masks.begin(), masks.end());
  else
    std::copy(masks.begin(), masks.end(), header.begin() + 40);
  return bmp::file(header, rows(kSide, kSide, bits, bits == 16 ? 0xFFE0 : kShownRgb));
}

// Each row one run of colour 1, and the end of the picture; the image size is the stream's.
Bytes rle(std::uint16_t bits) {
  Bytes stream;
  for (int row = 0; row < kSide; ++row) {
    for (const int byte : {kSide, bits == 8 ? 0x01 : 0x11, 0, 0})
      stream.push_back(static_cast<unsigned char>(byte));
  }
  stream.push_back(0);
  stream.push_back(1);
  Bytes file = bmp::file(info_header(kSide, kSide, bits, bits == 8 ? BI_RLE8 : BI_RLE4, 2), stream);
  file[kImageSize] = static_cast<unsigned char>(stream.size());
  return file;
}

Bytes core_file(std::uint16_t width, std::uint16_t height, std::uint16_t bits) {
  Bytes header;
  put32(header, 12);
  put16(header, width);
  put16(header, height);
  put16(header, 1);
  put16(header, bits);
  for (unsigned color = 0; bits <= 8 && color < (1u << bits); ++color) {  // RGBTRIPLE
    for (int byte = 0; byte < 3; ++byte)
      header.push_back(color == 1 ? static_cast<unsigned char>(kShownRgb >> (8 * byte)) : 0);
  }
  return bmp::file(header, rows(width, height, bits, shown_pixel(bits)));
}

// 64 bytes: two colours and an RLE stream that ends the picture at once.
Bytes tiny_rle8(std::int32_t width, std::int32_t height) {
  return bmp::file(info_header(width, height, 8, BI_RLE8, 2), {0x00, 0x01});
}

Bytes set16(Bytes bytes, std::size_t at, std::uint32_t value) {
  Bytes field;
  put16(field, value);
  std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

Bytes set32(Bytes bytes, std::size_t at, std::uint32_t value) {
  bytes = set16(std::move(bytes), at, value & 0xFFFF);
  return set16(std::move(bytes), at + 2, value >> 16);
}

Bytes with_first_byte(Bytes bytes, unsigned char first) {
  bytes[0] = first;
  return bytes;
}

Bytes first_bytes(const Bytes& bytes, std::size_t count) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

Bytes but_last(const Bytes& bytes) { return first_bytes(bytes, bytes.size() - 1); }

Bytes with_zeros(Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() + count, 0);
  return bytes;
}

Bytes offset_past_the_end(const Bytes& bytes) {
  return set32(bytes, kOffBits, static_cast<std::uint32_t>(bytes.size() + 1));
}

Bytes image_size_past_the_end(const Bytes& rle_file) {
  const std::uint32_t offset = rle_file[kOffBits];
  return set32(rle_file, kImageSize, static_cast<std::uint32_t>(rle_file.size() - offset + 1));
}

// The largest picture within the bound, as a header of its own: the file is then made as
// long as its pixels need, left black.
Bytes largest_header() {
  constexpr int kMax = win32::kMaxPictureSide;
  return bmp::file(info_header(kMax, kMax, 32, BI_RGB, 0, sizeof(BITMAPV5HEADER)), {});
}
constexpr std::uint64_t kLargestFile =
    14 + sizeof(BITMAPV5HEADER) +
    std::uint64_t{4} * win32::kMaxPictureSide * win32::kMaxPictureSide;

struct FileCase {
  std::string name;
  Bytes bytes;
  int width, height;         // 0, 0: refused
  std::uint64_t length = 0;  // made this long, when longer than the bytes
  COLORREF color = kShown;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

std::vector<FileCase> file_cases() {
  constexpr int kMax = win32::kMaxPictureSide;
  return {
      // Files that load, in each layout that the header check lets through.
      {"normal24_bit", file24(250, 32), 250, 32},
      {"one_bit", plain(1), kSide, kSide},
      {"four_bit", plain(4), kSide, kSide},
      {"eight_bit", plain(8), kSide, kSide},
      {"sixteen_bit", plain(16), kSide, kSide},
      {"thirty_two_bit", plain(32), kSide, kSide},
      {"bit_fields16", bit_fields(16), kSide, kSide},
      {"bit_fields32", bit_fields(32), kSide, kSide},
      {"header_v4", bit_fields(32, 108), kSide, kSide},
      {"header_v5", bit_fields(16, 124), kSide, kSide},
      {"header_v5_without_masks", plain(8, 124), kSide, kSide},
      {"rle8", rle(8), kSide, kSide},
      {"rle4", rle(4), kSide, kSide},
      {"core_header", core_file(40, 20, 24), 40, 20},
      {"core_header_with_colors", core_file(kSide, kSide, 8), kSide, kSide},
      {"width_at_the_bound", file24(kMax, 1), kMax, 1},
      {"top_down_height_at_the_bound", file24(1, -kMax), 1, kMax},
      {"largest_picture_within_the_bound", largest_header(), kMax, kMax, kLargestFile, 0},
      // Sides.
      {"width_beyond_the_bound", file24(kMax + 1, 1), 0, 0},
      {"top_down_height_beyond_the_bound", file24(1, -(kMax + 1)), 0, 0},
      {"core_header_beyond_the_bound", core_file(kMax + 1, 1, 24), 0, 0},
      {"tiny_rle8_declaring_huge", tiny_rle8(16000, 16000), 0, 0},
      {"tiny24_bit_declaring_huge", bmp::file(info_header(16000, 16000, 24, BI_RGB, 0), {}), 0, 0},
      {"height_of_the_smallest_int",
       bmp::file(info_header(1, std::numeric_limits<std::int32_t>::min(), 24, BI_RGB, 0), {}), 0, 0},
      {"width_zero", set32(plain(24), kWidth, 0), 0, 0},
      {"height_zero", set32(plain(24), kHeight, 0), 0, 0},
      {"width_negative", set32(plain(24), kWidth, static_cast<std::uint32_t>(-kSide)), 0, 0},
      {"core_height_zero", set16(core_file(kSide, kSide, 24), 20, 0), 0, 0},
      // The header's kind, layers and depth.
      {"not_bm", with_first_byte(file24(4, 4), 'X'), 0, 0},
      {"header_cut_short", first_bytes(file24(4, 4), 24), 0, 0},
      {"header_of_52_bytes", bit_fields(32, 52), 0, 0},
      {"header_of_56_bytes", bit_fields(16, 56), 0, 0},
      {"header_of_64_bytes", plain(24, 64), 0, 0},
      {"header_v5_cut_short", first_bytes(bit_fields(32, 124), 14 + 100), 0, 0},
      {"no_planes", set16(plain(24), kPlanes, 0), 0, 0},
      {"two_planes", set16(plain(24), kPlanes, 2), 0, 0},
      {"core_two_planes", set16(core_file(kSide, kSide, 24), 22, 2), 0, 0},
      {"bit_count_0", set16(plain(24), kBitCount, 0), 0, 0},
      {"bit_count_2", set16(plain(1), kBitCount, 2), 0, 0},
      {"bit_count_64", set16(with_zeros(plain(32), 64), kBitCount, 64), 0, 0},
      {"core_bit_count_2", set16(core_file(kSide, kSide, 8), 24, 2), 0, 0},
      // Compressions, and what each fits.
      {"compression_99", set32(plain(24), kCompression, 99), 0, 0},
      {"compression_jpeg", set32(plain(24), kCompression, BI_JPEG), 0, 0},
      {"compression_png", set32(plain(24), kCompression, BI_PNG), 0, 0},
      {"rle8_of_4_bits", set16(rle(8), kBitCount, 4), 0, 0},
      {"rle4_of_8_bits", set16(rle(4), kBitCount, 8), 0, 0},
      {"rle8_of_24_bits", set16(rle(8), kBitCount, 24), 0, 0},
      {"rle_top_down", set32(rle(8), kHeight, static_cast<std::uint32_t>(-kSide)), 0, 0},
      {"bit_fields_of_24_bits", set16(bit_fields(32), kBitCount, 24), 0, 0},
      {"bit_fields_of_8_bits", set32(plain(8), kCompression, BI_BITFIELDS), 0, 0},
      // Colours, masks and pixels inside the file.
      {"colors_cut_short",
       first_bytes(bmp::file(info_header(kSide, kSide, 8, BI_RGB, 256), {}), 14 + 40 + 512), 0, 0},
      {"colors_over_the_pixels", set32(plain(8), kColorsUsed, 0), 0, 0},
      {"masks_cut_short", first_bytes(bit_fields(16), 14 + 40 + 8), 0, 0},
      {"pixel_offset_past_the_end", offset_past_the_end(plain(24)), 0, 0},
      {"pixel_offset_in_the_header", set32(plain(24), kOffBits, 14 + 20), 0, 0},
      {"pixels_cut_short", but_last(plain(24)), 0, 0},
      {"one_bit_pixels_cut_short", but_last(plain(1)), 0, 0},
      {"rle_size_past_the_end", image_size_past_the_end(rle(8)), 0, 0},
      {"rle_size_zero", set32(rle(4), kImageSize, 0), 0, 0},
      // Longer than the largest picture needs, though it begins with a good one.
      {"longer_than_any_picture_within_the_bound", plain(24), 0, 0, win32::kMaxPictureFileSize + 1},
  };
}

COLORREF pixel_of(const win32::Win32Picture& picture, int x, int y) {
  win32::UniqueDc dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ old = SelectObject(dc.get(), picture.bitmap());
  const COLORREF color = GetPixel(dc.get(), x, y);
  SelectObject(dc.get(), old);
  return color;
}

class picture_folder : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("picture_tests_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // `length`, when longer than the bytes, is reached by a hole that costs no disk.
  std::filesystem::path write(const Bytes& bytes, const std::wstring& name = L"picture.bmp",
                              std::uint64_t length = 0) const {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (length > bytes.size()) {
      const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
      LARGE_INTEGER end{};
      end.QuadPart = static_cast<LONGLONG>(length);
      EXPECT_TRUE(file != INVALID_HANDLE_VALUE &&
                  SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file));
      CloseHandle(file);
    }
    return path;
  }

  std::filesystem::path folder_;
};

class picture_file : public picture_folder, public testing::WithParamInterface<FileCase> {};

TEST_P(picture_file, loads_with_its_size_or_is_refused) {
  const FileCase& c = GetParam();
  const auto picture = win32::picture_from_file(write(c.bytes, L"picture.bmp", c.length).wstring());
  if (c.width == 0) {
    EXPECT_EQ(picture, nullptr);
  } else {
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), c.width);
    EXPECT_EQ(picture->height(), c.height);
    EXPECT_EQ(pixel_of(*picture, 0, 0), c.color);
    EXPECT_EQ(pixel_of(*picture, c.width - 1, c.height - 1), c.color);
  }
}

INSTANTIATE_TEST_SUITE_P(files, picture_file, testing::ValuesIn(file_cases()),
                         [](const testing::TestParamInfo<FileCase>& info) {
                           return info.param.name;
                         });

TEST_F(picture_folder, a_missing_file_is_refused) {
  EXPECT_EQ(win32::picture_from_file((folder_ / "missing.bmp").wstring()), nullptr);
}

// Whether the folder lists `path`: Wine can neither read the attributes of a FIFO nor
// delete it, but lists it.
bool listed(const std::filesystem::path& path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

bool wait_until(const std::function<bool()>& done) {
  for (int wait = 0; wait < 1000 && !done(); ++wait) Sleep(10);
  return done();
}

// Under Wine, a shell script in a Unix process of its own, for what a Windows program cannot
// do: make a FIFO, or rename a file over one that is open (Wine holds Windows programs to the
// share modes of the open handles). The script gets the folder as $1 and runs while the file
// "hold" in it exists, a minute at most; then the FIFOs in the folder, which Wine cannot
// delete, are removed, and last the file "running".
class UnixScript {
 public:
  explicit UnixScript(std::filesystem::path folder)
      : folder_(std::move(folder)), hold_(folder_ / "hold"), running_(folder_ / "running") {}
  UnixScript(const UnixScript&) = delete;
  UnixScript& operator=(const UnixScript&) = delete;
  ~UnixScript() { stop(); }

  // False where there is no Wine to run it.
  bool start(std::string script) {
    using Spawn = LONG(CDECL*)(char* const argv[], int wait);
    using UnixName = char*(CDECL*)(const wchar_t* path);
    const auto spawn =
        win32::module_function<Spawn>(GetModuleHandleW(L"ntdll"), "__wine_unix_spawnvp");
    const auto unix_name =
        win32::module_function<UnixName>(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name");
    if (!spawn || !unix_name) return false;
    char* name = unix_name(folder_.c_str());
    if (!name) return false;
    std::string folder = name;
    HeapFree(GetProcessHeap(), 0, name);
    std::ofstream(hold_).put('\n');
    std::ofstream(running_).put('\n');
    std::string runner =
        "exec </dev/null >/dev/null 2>&1; timeout 60 sh -c \"$2\" sh \"$1\"; "
        "find \"$1\" -type p -delete; rm -f \"$1/running\"";
    std::string shell = "/bin/sh", command = "-c", zero = "sh";
    char* argv[] = {shell.data(),  command.data(), runner.data(), zero.data(),
                    folder.data(), script.data(),  nullptr};
    started_ = spawn(argv, 0) == 0;
    return started_;
  }

  void stop() {
    DeleteFileW(hold_.c_str());
    if (started_) {
      EXPECT_TRUE(wait_until([&] { return !listed(running_); })) << "the script runs on";
    }
    started_ = false;
  }

 private:
  std::filesystem::path folder_, hold_, running_;
  bool started_ = false;
};

// The name is switched between a good picture and one beyond the bound, as fast as a Unix
// process renames, while the picture is loaded again and again. Whatever loads must be the
// good one whole: a size checked in one file and pixels decoded from the other would show as
// a picture beyond the bound.
TEST_F(picture_folder, a_file_replaced_while_loading_is_read_as_one_file) {
  write(file24(40, 40), L"good.bmp");
  write(file24(win32::kMaxPictureSide + 1, 1), L"wide.bmp");
  const std::filesystem::path name = write(file24(40, 40));
  UnixScript switcher(folder_);
  if (!switcher.start("touch \"$1/switching\"; while [ -e \"$1/hold\" ]; do "
                      "ln -f \"$1/wide.bmp\" \"$1/next\"; mv -f \"$1/next\" \"$1/picture.bmp\"; "
                      "ln -f \"$1/good.bmp\" \"$1/next\"; mv -f \"$1/next\" \"$1/picture.bmp\"; "
                      "done"))
    GTEST_SKIP() << "no Unix process here to rename an open file";
  ASSERT_TRUE(wait_until([&] { return listed(folder_ / "switching"); }));
  int loaded = 0, refused = 0;
  for (int load = 0; load < 2000; ++load) {
    const auto picture = win32::picture_from_file(name.wstring());
    if (!picture) {
      ++refused;
      continue;
    }
    ++loaded;
    if (picture->width() != 40 || picture->height() != 40 || pixel_of(*picture, 39, 39) != kShown) {
      ADD_FAILURE() << "load " << load << " gave a " << picture->width() << " x "
                    << picture->height() << " picture";
      break;
    }
  }
  switcher.stop();
  // Both files were seen, or the switching proved nothing.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

// Loads `path` on a thread of its own, since a load that waits on the writer would hang the
// test; `release` makes the writer let go, so that such a load ends.
void expect_refused_at_once(const std::filesystem::path& path,
                            const std::function<void()>& release) {
  auto load =
      std::async(std::launch::async, [&] { return win32::picture_from_file(path.wstring()); });
  const bool done = load.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  release();
  EXPECT_TRUE(done) << "the load waited on the writer";
  EXPECT_EQ(load.get(), nullptr);
}

// A pipe held open by a writer that writes nothing: a read from it waits for as long as the
// writer holds it.
TEST_F(picture_folder, a_named_pipe_is_refused_at_once) {
  const std::wstring path = L"\\\\.\\pipe\\picture_tests_" + std::to_wstring(GetCurrentProcessId());
  HANDLE writer =
      CreateNamedPipeW(path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  expect_refused_at_once(path, [&] { CloseHandle(writer); });
}

// Under Wine, the same with a FIFO named like a bitmap: it opens as a pipe. It gets its name
// once the writer holds it.
TEST_F(picture_folder, a_fifo_is_refused_at_once) {
  const std::filesystem::path path = folder_ / "fifo.bmp";
  UnixScript writer(folder_);
  if (!writer.start("mkfifo \"$1/new\" && exec 3<>\"$1/new\" && mv \"$1/new\" \"$1/fifo.bmp\" && "
                    "while [ -e \"$1/hold\" ]; do sleep 0.1; done"))
    GTEST_SKIP() << "no Unix process here to make a FIFO";
  ASSERT_TRUE(wait_until([&] { return listed(path); })) << "no FIFO made";
  expect_refused_at_once(path, [&] { writer.stop(); });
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

TEST_P(draw_picture, touches_only_the_clip_and_leaves_the_mask_color_out) {
  const DrawCase& c = GetParam();
  // Stored bottom-up, as BMP files mostly are.
  const Bytes file = bmp::file(info_header(kPictureWidth, kPictureHeight, 24, BI_RGB, 0),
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
