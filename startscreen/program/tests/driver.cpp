/*
 * Builds the test driver declared in the header. Medium copies the build's sample medium into a
 * fresh temporary folder, or into a test drive's root, and clears it again on destruction. Panel
 * starts WelcomePanel.exe from the program folder. When a fault is asked for, the program starts
 * suspended so that a CBT hook from window_faults.dll sits on its main thread first. Panel then
 * polls for the top-level window captioned "Installation" and matches each button child to a
 * layout id by its top-left corner. Input goes through SendInput with a pause after each event,
 * pictures are checked by copying screen pixels into a DIB, and every wait polls through
 * eventually.
 */
#include "driver.h"

#include "app/layouts.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace driver {
namespace {

// The Win32 waits take a DWORD of milliseconds, so the 60-second patience becomes 60000 here.
constexpr DWORD kPatienceMs =
    static_cast<DWORD>(std::chrono::milliseconds(kPatience).count());

// The build tree is a Unix path; Wine shows the Unix root as drive Z:.
fs::path build_medium() {
  // A Unix build path gains the drive letter and backslashes, so "/b/medium" becomes
  // "Z:\b\medium"; any other path is returned unchanged.
  std::string path = WELCOMEPANEL_BUILD_MEDIUM;
  if (!path.empty() && path.front() == '/') {
    std::replace(path.begin(), path.end(), '/', '\\');
    path.insert(0, "Z:");
  }
  return fs::path(path);
}

// The process id keeps parallel test processes apart, and the static counter gives each Medium in
// one process its own folder.
std::wstring unique_name() {
  static int count = 0;
  // Blanks and letters beyond ASCII: the program must take wide paths throughout.
  return L"Medium \u00dcbersicht " + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(++count);
}

// fs::copy_file with default options throws if a target already exists or a source is missing, so
// the target folder must be fresh.
void copy_program_files(const fs::path& from, const fs::path& to, const MediumOptions& options) {
  fs::create_directories(to);
  fs::copy_file(from / L"WelcomePanel.exe", to / L"WelcomePanel.exe");
  if (options.images) {
    fs::create_directory(to / L"Images");
    for (const auto& entry : fs::directory_iterator(from / L"Images"))
      fs::copy_file(entry.path(), to / L"Images" / entry.path().filename());
  }
  // A document left out can be replaced by a directory of the same name, so the name exists but is
  // not a file.
  const std::pair<bool, const wchar_t*> documents[] = {{options.vor_inst, L"VorInst.pdf"},
                                                       {options.nach_inst, L"NachInst.pdf"}};
  for (const auto& [present, name] : documents) {
    if (present)
      fs::copy_file(from / name, to / name);
    else if (options.folders_named_like_files)
      fs::create_directory(to / name);
  }
}

DWORD process_of(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

// The buffer holds 255 characters and the terminator, so longer captions come back cut short; a
// failed call gives an empty string.
std::wstring text_of(HWND window) {
  wchar_t text[256];
  const int length = GetWindowTextW(window, text, 256);
  return std::wstring(text, static_cast<std::size_t>(std::max(length, 0)));
}

std::wstring class_of(HWND window) {
  wchar_t name[128];
  const int length = GetClassNameW(window, name, 128);
  return std::wstring(name, static_cast<std::size_t>(std::max(length, 0)));
}

// Carries the wanted process id into EnumWindows through its LPARAM, and the matching windows back
// out.
struct WindowSearch {
  DWORD pid;
  std::vector<HWND> found;
};

// A named function, not a lambda: 32-bit callbacks use the system's calling convention.
BOOL CALLBACK collect_visible_window(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  // Returning TRUE keeps the enumeration going, so every top-level window of the desktop is looked
  // at.
  if (process_of(window) == search->pid && IsWindowVisible(window)) search->found.push_back(window);
  return TRUE;
}

// The windows come in EnumWindows' order, which find_window relies on when it takes the first
// caption match.
std::vector<HWND> top_level_windows(DWORD pid) {
  WindowSearch search{pid, {}};
  EnumWindows(collect_visible_window, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The pause after each event gives the program time to handle it before the next one arrives.
void send(INPUT input) {
  SendInput(1, &input, sizeof input);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The screen's pixels in `area`, top row first.
std::vector<COLORREF> screen_pixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  // A 32-bit BI_RGB section has rows without padding, so pixel i lies at byte 4*i, ordered blue,
  // green, red, unused.
  HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // BitBlt may still be queued; flushing GDI makes the copied bits readable through the pointer.
  GdiFlush();
  std::vector<COLORREF> pixels;
  const auto* bgra = static_cast<const unsigned char*>(bits);
  for (int i = 0; i < width * height; ++i, bgra += 4) pixels.push_back(RGB(bgra[2], bgra[1], bgra[0]));
  // The old bitmap goes back into the memory DC before the section is deleted, since a selected
  // bitmap cannot be deleted.
  SelectObject(memory, old);
  DeleteObject(copy);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The dotted rectangle that the focused button draws 3 pixels inside its face.
bool on_focus_rectangle(int x, int y, int width, int height) {
  // For a 20 x 10 face, right is 16 and bottom is 6, so the rectangle covers rows 3 and 6 from x 3
  // to 16, and columns 3 and 16 from y 3 to 6.
  const int right = width - 4, bottom = height - 4;
  const bool across = (y == 3 || y == bottom) && x >= 3 && x <= right;
  const bool down = (x == 3 || x == right) && y >= 3 && y <= bottom;
  return across || down;
}

// The test program's own folder, which holds window_faults.dll.
fs::path test_folder() {
  std::wstring path(MAX_PATH, L'\0');
  // The buffer is trimmed to the length that GetModuleFileNameW reports.
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return fs::path(path).parent_path();
}

// A CBT hook sees every window of the thread as it is made, before its first message.
HHOOK install(WindowFault fault, DWORD thread) {
  // WindowFault::None installs nothing. Any other fault names the exported hook procedure that
  // window_faults.dll provides for it.
  const char* procedure = nullptr;
  switch (fault) {
    case WindowFault::None: return nullptr;
    case WindowFault::StartFormCreateFails: procedure = "start_form_create_fails"; break;
    case WindowFault::DocumentWindowCreateFails: procedure = "document_window_create_fails"; break;
    case WindowFault::ButtonsCreateFail: procedure = "buttons_create_fails"; break;
    case WindowFault::ButtonsRefused: procedure = "buttons_refused"; break;
  }
  // The library is loaded on the first call that needs a hook and is then kept for the life of the
  // test process, so hook procedures stay mapped for every later Panel.
  static const HMODULE library =
      LoadLibraryExW((test_folder() / L"window_faults.dll").c_str(), nullptr, 0);
  if (!library) return nullptr;
  // Through the generic function pointer type, which every function pointer converts to.
  const auto hook = reinterpret_cast<HOOKPROC>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, procedure)));
  // A missing library or export yields null, which fault_in_place reports. A hook on another
  // process's thread needs the module handle so the system can load the DLL there.
  return hook ? SetWindowsHookExW(WH_CBT, hook, library, thread) : nullptr;
}

GUITHREADINFO thread_info(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetGUIThreadInfo reads the thread's state without asking it anything, so capture() and focus()
  // answer while the program sits in a modal loop.
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info;
}

INPUT key_input(WORD virtual_key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = flags;
  return input;
}

INPUT mouse_input(POINT screen, DWORD flags) {
  // Absolute coordinates run from 0 to 65535 across the primary screen.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // The rounding picks the nearest absolute unit. On a 1024-pixel-wide screen, x 512 gives
  // (512*65536+512)/1024 = 32768. MOUSEEVENTF_MOVE makes each press or release also move the
  // pointer there.
  input.mi.dx = (screen.x * 65536 + width / 2) / width;
  input.mi.dy = (screen.y * 65536 + height / 2) / height;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace

std::vector<Button> buttons() {
  std::vector<Button> ids;
  // The ids come in the order of kButtonBitmaps.
  for (const auto& bitmaps : startscreen::welcome_panel::kButtonBitmaps) ids.push_back(bitmaps.button);
  return ids;
}

Picture pressed_picture(Button b) {
  // down_picture is dereferenced as it stands, so b must name a control whose layout has a pressed
  // picture.
  return read_bmp(*startscreen::welcome_panel::layout().controls[static_cast<std::size_t>(b)]
                       .down_picture);
}

Medium::Medium(const MediumOptions& options) {
  const fs::path source = build_medium();
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // On a drive root only the program files are copied, with no Setup.exe whatever the options say,
  // and setup_folder_ stays empty.
  if (options.on_drive_root) {
    root_ = WELCOMEPANEL_TEST_DRIVE L":\\";
    program_folder_ = root_;
    copy_program_files(source / L"Start", root_, options);
    return;
  }
  // Otherwise the setup folder is the new root itself and the program lies one level below it.
  root_ = fs::path(temp) / unique_name();
  setup_folder_ = root_;
  program_folder_ = root_ / L"Start \u00e4";
  copy_program_files(source / L"Start", program_folder_, options);
  if (options.setup) {
    fs::copy_file(source / L"Setup.exe", setup_folder_ / L"Setup.exe");
    // The attributes are set after the copy. The destructor resets them before removing anything.
    SetFileAttributesW((setup_folder_ / L"Setup.exe").c_str(), options.setup_attributes);
  } else if (options.folders_named_like_files) {
    fs::create_directory(setup_folder_ / L"Setup.exe");
  }
  // This is independent of options.setup, so both copies of Setup.exe can exist together.
  if (options.setup_beside) fs::copy_file(source / L"Setup.exe", program_folder_ / L"Setup.exe");
}

// A drive's root stays; what lies in it goes.
Medium::~Medium() {
  // Attributes go back to normal first so that read-only files can be removed. The error_code
  // overloads keep failures from throwing out of the destructor.
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
    SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
  for (const auto& entry : fs::directory_iterator(root_, ignored))
    fs::remove_all(entry.path(), ignored);
  fs::remove(root_, ignored);
}

// Reads Setup.log as raw bytes; a missing log gives an empty stream and no records.
std::vector<std::string> Medium::setup_records() const {
  std::ifstream log(setup_folder_ / L"Setup.log", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  std::vector<std::string> records;
  for (std::size_t start = 0; start < text.size();) {
    // Records end with an empty line. For example, "a\r\nb\r\n\r\nc\r\n\r\n" yields "a\r\nb\r\n"
    // and "c\r\n", and trailing text without an empty line after it is dropped.
    const std::size_t end = text.find("\r\n\r\n", start);
    if (end == std::string::npos) break;
    records.push_back(text.substr(start, end + 2 - start));  // each line with its CR LF
    start = end + 4;
  }
  return records;
}

Picture read_bmp(const unsigned char* data, std::size_t size) {
  Picture picture;
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
  if (size < sizeof file + sizeof info) return picture;
  std::memcpy(&file, data, sizeof file);
  std::memcpy(&info, data + sizeof file, sizeof info);
  // Only 24-bit uncompressed bottom-up bitmaps are read; anything else gives an empty picture of
  // width 0.
  if (info.biBitCount != 24 || info.biCompression != BI_RGB || info.biHeight <= 0) return picture;
  // Each row is padded to 4 bytes: a width of 5 gives 15 bytes and a stride of 16.
  const int stride = (info.biWidth * 3 + 3) / 4 * 4;
  if (file.bfOffBits + static_cast<std::size_t>(stride) * static_cast<std::size_t>(info.biHeight) >
      size)
    return picture;
  picture.width = info.biWidth;
  picture.height = info.biHeight;
  for (int y = 0; y < picture.height; ++y) {
    // The file stores the bottom row first, so picture row y comes from file row height-1-y.
    const unsigned char* row = data + file.bfOffBits + (picture.height - 1 - y) * stride;
    for (int x = 0; x < picture.width; ++x)
      picture.pixels.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
  }
  return picture;
}

Picture read_bmp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  // A missing file gives no bytes, which fails the size check and yields an empty picture.
  return read_bmp(bytes.data(), bytes.size());
}

Panel::Panel(const Medium& medium, WindowFault fault) : fault_(fault) {
  const std::wstring program = (medium.program_folder() / L"WelcomePanel.exe").wstring();
  // The path holds blanks, so it is quoted. CreateProcessW may write into the command line, so a
  // mutable buffer is passed.
  std::wstring command_line = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Held until the hook is in place: the program makes its windows as soon as it runs.
  const DWORD flags = fault == WindowFault::None ? 0 : CREATE_SUSPENDED;
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, flags,
                      nullptr, nullptr, &startup, &process_))
    return;
  if (fault != WindowFault::None) {
    hook_ = install(fault, process_.dwThreadId);
    ResumeThread(process_.hThread);
  }
  // A program that has ended shows no form any more.
  eventually([&] {
    // Polling stops at whichever comes first, the start form or the end of the program.
    return (form_ = find_window(L"Installation")) != nullptr ||
           WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
  });
  if (!form_) return;
  // Waits until the program's thread is idle for input, so its child windows exist before they are
  // enumerated.
  WaitForInputIdle(process_.hProcess, kPatienceMs);
  for (HWND child = GetWindow(form_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (class_of(child) == L"WelcomePanelPictureBox") picture_box_ = child;
  // Each button window is the layout's button whose top-left corner it has.
  const auto& controls = startscreen::welcome_panel::layout().controls;
  // The buttons are children of the picture box, not of the form. A button whose corner matches no
  // layout entry is not recorded, and button() returns null for it.
  for (HWND child = GetWindow(picture_box_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (class_of(child) != L"WelcomePanelButton") continue;
    RECT r;
    GetWindowRect(child, &r);
    // The screen rectangle becomes picture-box client pixels, which are scaled to twips for
    // comparison with the layout.
    MapWindowPoints(nullptr, picture_box_, reinterpret_cast<POINT*>(&r), 2);
    for (Button b : buttons()) {
      const forms::Rect& place = controls[static_cast<std::size_t>(b)].rect;
      if (place.left == r.left * forms::kTwipsPerPixel && place.top == r.top * forms::kTwipsPerPixel)
        buttons_[b] = child;
    }
  }
}

Panel::~Panel() {
  if (!process_.hProcess) return;
  // The document window first: the start form waits for it.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    for (HWND window : top_level_windows(process_.dwProcessId))
      if (window != form_) PostMessageW(window, WM_CLOSE, 0, 0);
    // Waits until at most the start form is left, then closes that too.
    eventually([&] { return top_level_windows(process_.dwProcessId).size() <= 1; });
    if (form_) PostMessageW(form_, WM_CLOSE, 0, 0);
  }
  // A program that has not ended within the patience is terminated with exit code 1. The hook is
  // removed only after that.
  if (WaitForSingleObject(process_.hProcess, kPatienceMs) == WAIT_TIMEOUT)
    TerminateProcess(process_.hProcess, 1);
  if (hook_) UnhookWindowsHookEx(hook_);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND Panel::find_window(const std::wstring& caption) const {
  // Only visible windows are listed, and the caption must match exactly.
  for (HWND window : top_level_windows(process_.dwProcessId))
    if (text_of(window) == caption) return window;
  return nullptr;
}

bool Panel::wait_for_exit(DWORD* exit_code) {
  // On a timeout the function returns false and leaves exit_code untouched.
  if (WaitForSingleObject(process_.hProcess, kPatienceMs) != WAIT_OBJECT_0) return false;
  GetExitCodeProcess(process_.hProcess, exit_code);
  return true;
}

HWND Panel::capture() const { return thread_info(form_).hwndCapture; }

HWND Panel::focus() const { return thread_info(form_).hwndFocus; }

HWND Panel::button(Button b) const {
  const auto found = buttons_.find(b);
  return found == buttons_.end() ? nullptr : found->second;
}

bool Panel::shows(Button b, const Picture& picture) const {
  RECT face;
  if (!GetWindowRect(button(b), &face)) return false;
  const int width = face.right - face.left, height = face.bottom - face.top;
  // The picture is centred and clamped at 0. A 40 x 30 face with a 32 x 20 picture gives left 4
  // and top 5, so picture pixel (0,0) is compared with face pixel (4,5).
  const int left = std::max(0, (width - picture.width) / 2);
  const int top = std::max(0, (height - picture.height) / 2);
  // These are the pixels actually on screen, so anything covering the button makes the check fail.
  const std::vector<COLORREF> screen = screen_pixels(face);
  const COLORREF face_color = GetSysColor(COLOR_BTNFACE);
  const bool masked =
      startscreen::welcome_panel::layout().controls[static_cast<std::size_t>(b)].use_mask_color;
  // Parts of the picture beyond the face are not compared.
  for (int y = 0; y < std::min(picture.height, height - top); ++y) {
    for (int x = 0; x < std::min(picture.width, width - left); ++x) {
      const int face_x = left + x, face_y = top + y;
      // The focus rectangle is skipped whether or not the button has the focus.
      if (on_focus_rectangle(face_x, face_y, width, height)) continue;
      COLORREF expected = picture.at(x, y);
      if (expected == kMaskColor && masked) expected = face_color;
      if (screen[static_cast<std::size_t>(face_y * width + face_x)] != expected) return false;
    }
  }
  return true;
}

bool Panel::comes_to_show(Button b, const Picture& picture) const {
  return eventually([&] { return shows(b, picture); });
}

void move_mouse(POINT screen) { send(mouse_input(screen, 0)); }

void press_mouse(POINT screen, DWORD down) { send(mouse_input(screen, down)); }

void release_mouse(POINT screen, DWORD up) { send(mouse_input(screen, up)); }

// The pointer moves first, then presses and releases at the same point, with the pause of send
// after each step.
void click_at(POINT screen) {
  move_mouse(screen);
  press_mouse(screen);
  release_mouse(screen);
}

void press_key(WORD virtual_key) {
  key_down(virtual_key);
  key_up(virtual_key);
}

void key_down(WORD virtual_key) { send(key_input(virtual_key, 0)); }

void key_up(WORD virtual_key) { send(key_input(virtual_key, KEYEVENTF_KEYUP)); }

// This is the centre of the whole window rectangle, frame included, in screen coordinates.
POINT centre_of(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT client_point(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return point;
}

OwnWindow::OwnWindow() {
  constexpr wchar_t kClassName[] = L"WindowTestsOwnWindow";
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpfnWndProc = DefWindowProcW;
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  wc.lpszClassName = kClassName;
  // A second OwnWindow reuses the class that the first registered; the failure of the repeated
  // registration is ignored.
  RegisterClassExW(&wc);
  window_ = CreateWindowExW(0, kClassName, L"Own window of the tests", WS_POPUP | WS_BORDER, 0, 0,
                            100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The window is shown without activation, so the program keeps the foreground. UpdateWindow
  // paints once through DefWindowProcW, and ValidateRect clears any remainder, so invalidated()
  // starts out false.
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  ValidateRect(window_, nullptr);
}

OwnWindow::~OwnWindow() { DestroyWindow(window_); }

void OwnWindow::take_focus() {
  SetForegroundWindow(window_);
  SetFocus(window_);
}

// With a null rectangle, GetUpdateRect only reports whether the update region is non-empty.
bool OwnWindow::invalidated() const { return GetUpdateRect(window_, nullptr, FALSE) != FALSE; }

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // The condition runs at least once, even with a zero timeout, and returns at once if it already
  // holds. Once the deadline has passed, the function returns false without checking again.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace driver
