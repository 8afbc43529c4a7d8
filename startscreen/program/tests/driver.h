#pragma once
// Drives WelcomePanel.exe from outside, as a user would: a medium laid out in a fresh
// folder, the program started from it, its windows found and read through ordinary
// window calls, real input through SendInput, and the screen read back pixel by pixel.
// Nothing is ever sent to the program, which may sit in a modal loop: only posted.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/platform.h"

namespace driver {

namespace fs = std::filesystem;

// A path as UTF-8 text, as the programs of the medium write it.
inline std::string utf8(const fs::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

// What a test leaves out of the sample medium or adds to it.
struct MediumOptions {
  bool vor_inst = true;
  bool nach_inst = true;
  bool setup = true;                // Setup.exe in the folder above the program
  bool setup_beside = false;        // Setup.exe in the program's own folder
  bool folders_named_like_files = false;  // folders in place of the files that the buttons check
  DWORD setup_attributes = FILE_ATTRIBUTE_NORMAL;
  bool on_drive_root = false;       // the program in the root folder of the test drive
  bool images = true;               // the folder "Images" with the button bitmaps
};

// The build's sample medium copied into a new folder whose names hold blanks and
// non-ASCII letters; removed again at the end.
class Medium {
 public:
  explicit Medium(const MediumOptions& options = {});
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;
  ~Medium();
  const fs::path& program_folder() const { return program_folder_; }
  const fs::path& setup_folder() const { return setup_folder_; }
  // The records that the stand-in setup program wrote, one per start.
  std::vector<std::string> setup_records() const;

 private:
  fs::path root_, setup_folder_, program_folder_;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;  // top row first
  COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
Picture read_bmp(const unsigned char* data, std::size_t size);
Picture read_bmp(const fs::path& file);
inline Picture read_bmp(const forms::EmbeddedBitmap& bmp) { return read_bmp(bmp.data, bmp.size); }

// The start form's buttons, by their ids in its layout.
using Button = forms::ControlId;
std::vector<Button> buttons();
// The picture that the form shows on the button while it is pushed.
Picture pressed_picture(Button b);

// The toolkit's default mask colour, which some buttons leave transparent.
inline constexpr COLORREF kMaskColor = RGB(0xC0, 0xC0, 0xC0);

// A fault put into the unchanged program from outside: a window hook of window_faults.dll,
// installed on the program's window thread before it runs, makes the creation of some of
// its windows fail.
enum class WindowFault {
  None,
  StartFormCreateFails,       // WM_CREATE fails, after the window's first message
  DocumentWindowCreateFails,  // the same for the document window
  ButtonsCreateFail,          // the same for every button of the start form
  ButtonsRefused,             // every button refused before its first message
};

// WelcomePanel.exe started from a medium, and its start form once it is on screen.
class Panel {
 public:
  explicit Panel(const Medium& medium, WindowFault fault = WindowFault::None);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;
  ~Panel();  // closes what is left of the program

  // Whether the program runs with the fault that it was started with.
  bool fault_in_place() const { return fault_ == WindowFault::None || hook_ != nullptr; }
  // Null when the program ended without showing its start form.
  HWND form() const { return form_; }
  HWND picture_box() const { return picture_box_; }
  HWND button(Button b) const;
  // The program's visible top-level window with this caption; null if none.
  HWND find_window(const std::wstring& caption) const;
  // True once the program has ended, with its exit code.
  bool wait_for_exit(DWORD* exit_code);
  // The window that holds the program's mouse capture, and the one that has its keyboard
  // focus; null for none.
  HWND capture() const;
  HWND focus() const;
  // Whether the button's face shows `picture`, centred on the face as the program draws it,
  // every pixel that the face holds but its focus rectangle: where a masked button's picture
  // has the mask colour, the face's own colour.
  bool shows(Button b, const Picture& picture) const;
  // The same, polled for a while: drawing follows input and start-up with a delay.
  bool comes_to_show(Button b, const Picture& picture) const;

 private:
  PROCESS_INFORMATION process_{};
  WindowFault fault_;
  HHOOK hook_ = nullptr;
  HWND form_ = nullptr;
  HWND picture_box_ = nullptr;
  std::map<Button, HWND> buttons_;
};

// Real input at screen coordinates.
void move_mouse(POINT screen);
void click_at(POINT screen);
// The left button, or the one that the MOUSEEVENTF_*DOWN and *UP flags name.
void press_mouse(POINT screen, DWORD down = MOUSEEVENTF_LEFTDOWN);
void release_mouse(POINT screen, DWORD up = MOUSEEVENTF_LEFTUP);
void press_key(WORD virtual_key);
void key_down(WORD virtual_key);
void key_up(WORD virtual_key);
POINT centre_of(HWND window);
POINT client_point(HWND window, int x, int y);

// A top-level window of the test's own in the screen's top-left corner, away from the
// program's windows. The test's thread never handles its messages, so whatever asks for it
// to be painted again stays on record, and a program that sends it a message waits.
class OwnWindow {
 public:
  OwnWindow();  // shown and painted
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;
  ~OwnWindow();
  // Takes the foreground and the keyboard focus from the program, as another program can.
  void take_focus();
  // Whether any part of it is to be painted again.
  bool invalidated() const;

 private:
  HWND window_ = nullptr;
};

// How long a test waits for the program to reach a state before it fails. Generous: it
// only runs out when something is wrong, and a new Wine prefix on a busy two-core machine
// starts programs and COM servers slowly.
inline constexpr std::chrono::seconds kPatience{60};

// Polls `condition` until it holds or the time is up.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = kPatience);

}  // namespace driver
