// The Win32 backend's translation between Windows values and the platform's typed ones.

#include <gtest/gtest.h>

#include "win32_internal.h"

namespace {

// Checks the two translations that win32_internal.h declares: entry_kind_of turns a file's
// attribute bits into an entry kind, and show_command turns the platform's start-window choice
// into a ShowWindow command.
TEST(win32_platform, only_the_folder_and_volume_label_bits_make_a_path_no_file) {
  const struct {
    DWORD attributes;
    forms::EntryKind kind;
  } cases[] = {
      {FILE_ATTRIBUTE_NORMAL, forms::EntryKind::File},
      {FILE_ATTRIBUTE_ARCHIVE, forms::EntryKind::File},
      {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
       forms::EntryKind::File},
      {FILE_ATTRIBUTE_DIRECTORY, forms::EntryKind::Folder},
      {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, forms::EntryKind::Folder},
      {0x08, forms::EntryKind::VolumeLabel},
      {0x08 | FILE_ATTRIBUTE_ARCHIVE, forms::EntryKind::VolumeLabel},
  };
  // On a mismatch the attribute value is printed in hex, so the failing bit combination can be
  // read off.
  for (const auto& c : cases)
    EXPECT_EQ(win32::entry_kind_of(c.attributes), c.kind) << std::hex << c.attributes;
}

TEST(win32_platform, a_started_program_shows_its_window_as_asked) {
  EXPECT_EQ(win32::show_command(forms::StartWindow::MinimizedActive), SW_SHOWMINIMIZED);
  EXPECT_EQ(win32::show_command(forms::StartWindow::NormalActive), SW_SHOWNORMAL);
}

}  // namespace
