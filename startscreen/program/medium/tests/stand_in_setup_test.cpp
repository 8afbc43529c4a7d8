// The stand-in setup program's log is what the start screen's tests read, so its
// record must be exact: started from a folder with a blank and non-ASCII letters in
// its name, from another working folder, with and without a show-window request.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
  const int wide = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), length, nullptr, nullptr);
  return out;
}

class stand_in_setup : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    // The process id keeps concurrently running test processes in separate folders.
    medium_ = std::wstring(temp) + L"Medium \u00c4\u00f6\u00df " + std::to_wstring(GetCurrentProcessId());
    work_ = medium_ + L"\\work";
    setup_ = medium_ + L"\\Setup.exe";
    ASSERT_TRUE(CreateDirectoryW(medium_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(work_.c_str(), nullptr));
    // STAND_IN_SETUP is a narrow string literal; adjoining L"" makes the whole a wide literal.
    ASSERT_TRUE(CopyFileW(L"" STAND_IN_SETUP, setup_.c_str(), TRUE));
  }

  void TearDown() override {
    // RemoveDirectoryW only removes empty folders, so the log and the copy go first.
    DeleteFileW((medium_ + L"\\Setup.log").c_str());
    DeleteFileW(setup_.c_str());
    RemoveDirectoryW(work_.c_str());
    RemoveDirectoryW(medium_.c_str());
  }

  // Starts the copy the way the start screen does and waits for its end.
  DWORD start(std::optional<WORD> show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (show) {
      startup.dwFlags = STARTF_USESHOWWINDOW;
      startup.wShowWindow = *show;
    }
    // The quotes are needed for the blank in the path, and the record's cmdline must match this
    // exact text.
    std::wstring command_line = L"\"" + setup_ + L"\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(setup_.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        work_.c_str(), &startup, &process)) {
      // A failure code is nonzero, so the caller's check for exit code 0 fails instead of passing.
      return GetLastError();
    }
    // If the program is still running after 30 seconds, the exit code stays STILL_ACTIVE and the
    // test fails instead of hanging.
    WaitForSingleObject(process.hProcess, 30000);
    DWORD exit_code = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exit_code;
  }

  std::string log() const {
    const HANDLE file = CreateFileW((medium_ + L"\\Setup.log").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(no log)";
    std::string text(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    return text;
  }

  std::string record(const std::wstring& show) const {
    return utf8(L"path=" + setup_ + L"\r\ncmdline=\"" + setup_ + L"\"\r\ncwd=" + work_ + L"\r\nshow=" + show +
                L"\r\n\r\n");
  }

  std::wstring medium_, work_, setup_;
};

TEST_F(stand_in_setup, records_its_path_command_line_working_folder_and_show_request) {
  // SW_SHOWMINIMIZED is 2, so the record's show line reads "2".
  ASSERT_EQ(start(SW_SHOWMINIMIZED), 0u);
  EXPECT_EQ(log(), record(L"2"));
}

TEST_F(stand_in_setup, appends_one_record_per_start_and_none_without_show_request) {
  ASSERT_EQ(start(SW_SHOWMINIMIZED), 0u);
  // The second start carries no STARTF_USESHOWWINDOW, so its record, appended after the first,
  // reads "none".
  ASSERT_EQ(start(std::nullopt), 0u);
  EXPECT_EQ(log(), record(L"2") + record(L"none"));
}

}  // namespace
