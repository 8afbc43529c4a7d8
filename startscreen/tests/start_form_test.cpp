// The start form's load: its folder texts and the file checks that enable its buttons.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/folders.h"
#include "medium.h"

namespace {

using namespace startscreen::welcome_panel;
using forms::EntryKind;

// A program folder, with the sAppPath and sParentPath the form must derive from it: the folder
// with one trailing backslash, and the folder above it.
struct FolderCase {
  const char* program_folder;
  const char* app_path;
  const char* parent_path;
};

// The cases include a UNC share, a trailing backslash that must not be doubled, the characters #
// and % taken literally, and a last folder name with a non-ASCII character in UTF-8.
TEST(start_form, works_out_its_folder_and_the_folder_above) {
  const FolderCase cases[] = {
      {"D:\\Start", "D:\\Start\\", "D:\\"},
      {"D:\\Install\\Start", "D:\\Install\\Start\\", "D:\\Install\\"},
      {"E:\\Setup\\Tools\\Start", "E:\\Setup\\Tools\\Start\\", "E:\\Setup\\Tools\\"},
      {"\\\\server\\share\\Start", "\\\\server\\share\\Start\\", "\\\\server\\share\\"},
      {"D:\\Start\\", "D:\\Start\\", "D:\\"},
      {"D:\\Mein Ordner #1 100%\\Start", "D:\\Mein Ordner #1 100%\\Start\\",
       "D:\\Mein Ordner #1 100%\\"},
      {"D:\\Install\\St\xC3\xA4rt", "D:\\Install\\St\xC3\xA4rt\\", "D:\\Install\\"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.program_folder);
    medium::StartScreen screen;
    // lay_out puts the documents and bitmaps in the case's folder and Setup.exe in the expected
    // parent, so all four buttons must come up enabled.
    medium::lay_out(screen.platform, c.program_folder, c.parent_path);
    headless::WindowRecord& window = screen.open();
    EXPECT_EQ(screen.form->sAppPath, c.app_path);
    EXPECT_EQ(screen.form->sParentPath, c.parent_path);
    for (const ButtonBitmaps& bitmaps : kButtonBitmaps)
      EXPECT_TRUE(window.enabled(bitmaps.button)) << bitmaps.button;
  }
}

// A drive root, and a share root with and without its trailing backslash, have no folder above.
// sParentPath stays empty and the install button stays disabled and starts nothing, while both
// document buttons still work.
TEST(start_form, in_a_root_folder_has_no_folder_above_and_no_setup_to_start) {
  for (const char* root : {"D:\\", "\\\\server\\share\\", "\\\\server\\share"}) {
    SCOPED_TRACE(root);
    medium::StartScreen screen;
    screen.platform.set_program_folder(root);
    const std::string folder = startscreen::folder_text(root);
    for (const char* file : {"VorInst.pdf", "NachInst.pdf", "Setup.exe"})
      screen.platform.add_file(folder + file);
    // A "Setup.exe" of the current folder must never stand in for the missing one above.
    screen.platform.add_file("Setup.exe");
    // The server-level path one step above a share root must not count as the folder above either.
    screen.platform.add_file("\\\\server\\Setup.exe");
    headless::WindowRecord& window = screen.open();
    // sAppPath must equal folder_text of the root, the same text the files were added under,
    // including for the share given without a trailing backslash.
    EXPECT_EQ(screen.form->sAppPath, folder);
    EXPECT_EQ(screen.form->sParentPath, "");
    EXPECT_FALSE(window.enabled(cmd_Inst));
    EXPECT_TRUE(window.enabled(cmd_VorInst));
    EXPECT_TRUE(window.enabled(cmd_NachInst));
    EXPECT_FALSE(window.click(cmd_Inst));
    EXPECT_TRUE(screen.platform.started_programs().empty());
  }
}

// A named scenario: each change adds an entry of the given kind at the path, or removes the path
// when the kind is nullopt. Then come the expected enabled states of the three buttons that need a
// file.
struct FileCase {
  const char* what;
  std::vector<std::pair<const char*, std::optional<EntryKind>>> changes;  // none: removed
  bool vor_inst, inst, nach_inst;
};

// Only a plain file counts. A folder or volume label with the file's name disables its button, a
// Setup.exe beside the program does not stand in for the one above, and a missing Images folder
// changes no button.
TEST(start_form, disables_each_button_whose_file_is_missing) {
  const char* vor = "D:\\Medium\\Start\\VorInst.pdf";
  const char* nach = "D:\\Medium\\Start\\NachInst.pdf";
  const char* setup = "D:\\Medium\\Setup.exe";
  const FileCase cases[] = {
      {"all present", {}, true, true, true},
      {"VorInst.pdf missing", {{vor, std::nullopt}}, false, true, true},
      {"NachInst.pdf missing", {{nach, std::nullopt}}, true, true, false},
      {"Setup.exe missing", {{setup, std::nullopt}}, true, false, true},
      {"none present", {{vor, std::nullopt}, {nach, std::nullopt}, {setup, std::nullopt}}, false,
       false, false},
      {"folders named like the files",
       {{vor, EntryKind::Folder}, {nach, EntryKind::Folder}, {setup, EntryKind::Folder}}, false,
       false, false},
      {"volume labels named like the files",
       {{vor, EntryKind::VolumeLabel}, {setup, EntryKind::VolumeLabel}}, false, false, true},
      {"Setup.exe beside the program, not above",
       {{setup, std::nullopt}, {"D:\\Medium\\Start\\Setup.exe", EntryKind::File}}, true, false,
       true},
      {"Images missing", {{"D:\\Medium\\Start\\Images", std::nullopt}}, true, true, true},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    medium::StartScreen screen;
    // The changes are applied before open, since the form checks the files only while it loads.
    for (const auto& [path, kind] : c.changes) {
      if (kind) screen.platform.add_entry(path, *kind);
      else screen.platform.remove(path);
    }
    headless::WindowRecord& window = screen.open();
    EXPECT_EQ(window.enabled(cmd_VorInst), c.vor_inst);
    EXPECT_EQ(window.enabled(cmd_Inst), c.inst);
    EXPECT_EQ(window.enabled(cmd_NachInst), c.nach_inst);
    EXPECT_TRUE(window.enabled(cmd_Beenden));
    // An enabled button shows its _normal picture and a disabled one its _disabled picture, so the
    // picture shown follows the state set at load.
    EXPECT_EQ(window.shown_picture(cmd_VorInst),
              c.vor_inst ? "embedded:vor_inst_normal" : "embedded:vor_inst_disabled");
    EXPECT_EQ(window.shown_picture(cmd_Inst),
              c.inst ? "embedded:inst_normal" : "embedded:inst_disabled");
    EXPECT_EQ(window.shown_picture(cmd_NachInst),
              c.nach_inst ? "embedded:nach_inst_normal" : "embedded:nach_inst_disabled");
  }
}

// Opening loads exactly one form and shows it modeless and borderless, with the background in
// Picture1 and the caption read as it stood when shown.
TEST(start_form, shows_the_window_once_loaded_with_its_layout) {
  medium::StartScreen screen;
  headless::WindowRecord& window = screen.open();
  EXPECT_TRUE(window.visible());
  EXPECT_FALSE(window.modal());
  EXPECT_EQ(window.caption_when_shown(), "Installation");
  EXPECT_EQ(window.layout().style, forms::WindowStyle::Borderless);
  EXPECT_EQ(window.outer_width(), 9585.0f);
  EXPECT_EQ(window.outer_height(), 7185.0f);
  EXPECT_EQ(window.shown_picture(Picture1), "embedded:background");
  EXPECT_EQ(screen.program.loaded_forms(), 1);
}

}  // namespace
