// Starting the setup program, with the system calls stood in for: a process without
// administrator rights meets a setup program that needs them only on a real Windows system.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "win32_process.h"

namespace {

// What start_program handed to CreateProcessW, copied so that each test can look at it after the
// call has returned.
struct CreateCall {
  std::wstring application, command_line;
  bool inherit_handles;
  const wchar_t* folder;
  DWORD flags;
  WORD show_window;
};

// The whole structure is kept, and the file name is copied out as text, so the test compares the
// name itself and not a pointer.
struct ShellCall {
  SHELLEXECUTEINFOW info;
  std::wstring file;
};

// What the stand-ins saw and what they answer.
struct Calls {
  DWORD create_error = 0;  // 0: the process is created
  bool shell_succeeds = true;
  std::optional<CreateCall> created;
  std::optional<ShellCall> shell;
  HANDLE handed_out[3]{};  // thread and process from CreateProcessW, process from the shell
} calls;

// Events serve as real handles that start_program can close, so that closed() has something to
// test.
HANDLE new_handle() { return CreateEventW(nullptr, FALSE, FALSE, nullptr); }

// GetHandleInformation fails on a handle that is no longer open, so its failure counts as closed.
bool closed(HANDLE handle) {
  DWORD flags;
  return !GetHandleInformation(handle, &flags);
}

BOOL WINAPI fake_create_process(LPCWSTR application, LPWSTR command_line, LPSECURITY_ATTRIBUTES,
                                LPSECURITY_ATTRIBUTES, BOOL inherit_handles, DWORD flags,
                                LPVOID environment, LPCWSTR folder, LPSTARTUPINFOW startup,
                                LPPROCESS_INFORMATION process) {
  // start_program must pass no environment of its own and must set exactly STARTF_USESHOWWINDOW,
  // or the show command in wShowWindow would be ignored.
  EXPECT_EQ(environment, nullptr);
  EXPECT_EQ(startup->dwFlags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
  // Recorded before the error is answered, so that a failed start can be inspected too.
  calls.created = CreateCall{application, command_line, inherit_handles != FALSE, folder, flags,
                             startup->wShowWindow};
  if (calls.create_error != 0) {
    SetLastError(calls.create_error);
    return FALSE;
  }
  process->hThread = calls.handed_out[0] = new_handle();
  process->hProcess = calls.handed_out[1] = new_handle();
  return TRUE;
}

BOOL WINAPI fake_shell_execute(SHELLEXECUTEINFOW* info) {
  calls.shell = ShellCall{*info, info->lpFile ? info->lpFile : L""};
  if (!calls.shell_succeeds) {
    SetLastError(ERROR_CANCELLED);  // the user said no
    return FALSE;
  }
  if (info->fMask & SEE_MASK_NOCLOSEPROCESS) info->hProcess = calls.handed_out[2] = new_handle();
  return TRUE;
}

const win32::ProcessCalls kFakes{&fake_create_process, &fake_shell_execute};
// A space and a non-ASCII letter in the path check that the command line is quoted and that the
// UTF-16 text passes through unchanged.
const std::wstring kSetup = L"D:\\Medium \u00e4\\Setup.exe";

class start_program : public ::testing::Test {
 protected:
  void SetUp() override { calls = Calls{}; }
};

TEST_F(start_program, creates_the_process_by_its_full_path_and_closes_its_handles) {
  EXPECT_TRUE(win32::start_program(kSetup, SW_SHOWMINIMIZED, kFakes));

  ASSERT_TRUE(calls.created);
  EXPECT_EQ(calls.created->application, kSetup);
  // The program's own path, in quotes because it holds a space, is the whole command line: no
  // arguments follow.
  EXPECT_EQ(calls.created->command_line, L"\"" + kSetup + L"\"");
  EXPECT_FALSE(calls.created->inherit_handles);
  EXPECT_EQ(calls.created->folder, nullptr);
  EXPECT_EQ(calls.created->flags, 0u);
  EXPECT_EQ(calls.created->show_window, SW_SHOWMINIMIZED);
  EXPECT_FALSE(calls.shell);
  EXPECT_TRUE(closed(calls.handed_out[0]));
  EXPECT_TRUE(closed(calls.handed_out[1]));
}

TEST_F(start_program, a_setup_that_needs_elevation_is_started_through_the_shell) {
  // Only this error sends start_program on to the shell, as the test of the other errors shows.
  calls.create_error = win32::kErrorElevationRequired;

  EXPECT_TRUE(win32::start_program(kSetup, SW_SHOWMINIMIZED, kFakes));

  ASSERT_TRUE(calls.shell);
  const SHELLEXECUTEINFOW& info = calls.shell->info;
  EXPECT_EQ(info.cbSize, sizeof info);
  EXPECT_EQ(calls.shell->file, kSetup);
  EXPECT_EQ(info.lpVerb, nullptr);
  EXPECT_EQ(info.lpParameters, nullptr);
  EXPECT_EQ(info.lpDirectory, nullptr);
  EXPECT_EQ(info.nShow, SW_SHOWMINIMIZED);
  EXPECT_TRUE(closed(calls.handed_out[2])) << "the started process's handle is closed";
}

TEST_F(start_program, every_other_failure_ends_the_start) {
  for (DWORD error : {DWORD{ERROR_FILE_NOT_FOUND}, DWORD{ERROR_ACCESS_DENIED},
                      DWORD{ERROR_BAD_EXE_FORMAT}}) {
    SCOPED_TRACE(error);
    // SetUp runs once for the whole test, so the recorded calls are reset for each error.
    calls = Calls{};
    calls.create_error = error;
    EXPECT_FALSE(win32::start_program(kSetup, SW_SHOWMINIMIZED, kFakes));
    EXPECT_FALSE(calls.shell);
  }
}

TEST_F(start_program, an_elevation_that_the_user_refuses_is_a_failed_start) {
  calls.create_error = win32::kErrorElevationRequired;
  calls.shell_succeeds = false;
  EXPECT_FALSE(win32::start_program(kSetup, SW_SHOWMINIMIZED, kFakes));
}

}  // namespace
