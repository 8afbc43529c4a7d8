#include "win32_platform.h"

#include "win32_internal.h"
#include "win32_process.h"

namespace win32 {
namespace {

class Win32Platform final : public forms::Platform {
 public:
  explicit Win32Platform(const ProgramIdentity& program)
      : classes_{program.class_prefix + L"Form", program.class_prefix + L"Button",
                 program.class_prefix + L"PictureBox",
                 LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(program.icon_id))} {}
  std::string program_folder() override;
  std::optional<forms::EntryKind> entry_kind(const std::string& path) override;
  forms::PicturePtr load_picture(const std::string& path) override {
    return picture_from_file(widen(path));
  }
  bool start_program(const std::string& path, forms::StartWindow window) override;
  std::unique_ptr<forms::NativeWindow> create_window(const forms::FormLayout& layout,
                                                     forms::WindowEvents& events) override {
    return create_native_window(layout, events, windows_, classes_);
  }
  void run_until(const std::function<bool()>& done) override;

 private:
  WindowRegistry windows_;
  WindowClasses classes_;
};

// The module's own path, not the command line or the current folder: the medium may
// be started from anywhere. A drive's root keeps its backslash ("D:\").
std::string Win32Platform::program_folder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::size_t cut = path.rfind(L'\\');
  if (cut == std::wstring::npos) return {};
  if (cut > 0 && path[cut - 1] == L':') ++cut;
  path.resize(cut);
  return narrow(path);
}

std::optional<forms::EntryKind> Win32Platform::entry_kind(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return entry_kind_of(attributes);
}

bool Win32Platform::start_program(const std::string& path, forms::StartWindow window) {
  return win32::start_program(widen(path), show_command(window));
}

void Win32Platform::run_until(const std::function<bool()>& done) {
  MSG message;
  while (!done()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // Nothing of ours quits; if someone does, let every nested loop see it too.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // Tab, arrows, Enter and Space for windows that hold tab stops.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && (GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
        IsDialogMessageW(root, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

// Looked up at run time: Windows 7 without its loader update lacks the function, and an
// import of it would stop the program from starting there. Without it, the current folder
// at least leaves the search.
void restrict_dll_search() {
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  const auto set_default_dll_directories = module_function<SetDefaultDllDirectoriesFunction>(
      GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (set_default_dll_directories)
    set_default_dll_directories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  else
    SetDllDirectoryW(L"");
}

forms::EntryKind entry_kind_of(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return forms::EntryKind::Folder;
  // FILE_ATTRIBUTE_VOLUME_LABEL: no longer named by the headers, still set by old media.
  if (attributes & 0x08) return forms::EntryKind::VolumeLabel;
  return forms::EntryKind::File;
}

int show_command(forms::StartWindow window) {
  switch (window) {
    case forms::StartWindow::NormalActive: return SW_SHOWNORMAL;
    case forms::StartWindow::MinimizedActive: return SW_SHOWMINIMIZED;
  }
  return SW_SHOWNORMAL;
}

std::unique_ptr<forms::Platform> create_platform(const ProgramIdentity& program) {
  return std::make_unique<Win32Platform>(program);
}

}  // namespace win32
