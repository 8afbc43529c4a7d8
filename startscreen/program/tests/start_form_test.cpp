// The start form on screen: its window, its controls, and which buttons the files of
// the medium enable.

#include <gtest/gtest.h>

#include "app/layouts.h"
#include "driver.h"
#include "pictures/pictures.h"

namespace {

using namespace driver;
using namespace startscreen::welcome_panel;

// GetWindowRect gives screen coordinates; MapWindowPoints from the desktop (nullptr) into the
// parent converts both corners at once, because a RECT is laid out as two POINTs. For example, a
// parent at screen (100, 50) and a child at (472, 202) give left 372 and top 152.
RECT rect_in(HWND window, HWND parent) {
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The form must have no non-client area, so its client and outer sizes are both 639 x 479. It must
// also sit in the middle of the primary screen, with integer division: on a 1920-pixel-wide
// screen, (1920 - 639) / 2 = 640.
TEST(start_form, is_a_borderless_centred_window_without_taskbar_button) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  HWND form = panel.form();

  RECT client, outer;
  GetClientRect(form, &client);
  GetWindowRect(form, &outer);
  // A client rectangle always starts at (0, 0), so right and bottom are the width and height.
  EXPECT_EQ(client.right, 639);
  EXPECT_EQ(client.bottom, 479);
  EXPECT_EQ(outer.right - outer.left, 639) << "no frame";
  EXPECT_EQ(outer.bottom - outer.top, 479) << "no title bar";
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 639) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 479) / 2);

  // The style bits are read back from the live window, so these checks hold whatever way the form
  // chose to create it.
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  const LONG ex_style = GetWindowLongW(form, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
  EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW) << "a tool window gets no taskbar button";
  // WS_EX_APPWINDOW would give the window a taskbar button even as a tool window, so it must be
  // absent too.
  EXPECT_FALSE(ex_style & WS_EX_APPWINDOW);
}

TEST(start_form, holds_the_picture_box_with_the_buttons_in_tab_order) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  ASSERT_NE(panel.picture_box(), nullptr);

  // The picture box is measured in the form's client coordinates. At 640 x 480 it reaches one
  // column and one row past the 639 x 479 client area, so that edge is clipped.
  const RECT box = rect_in(panel.picture_box(), panel.form());
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 640) << "one column more than the window shows";
  EXPECT_EQ(box.bottom, 480);

  // The rectangles are in the picture box's coordinates. The three upper buttons are 253 wide at x
  // 372 and start 40 pixels apart, so 33-pixel-high faces leave 7-pixel gaps between them.
  // cmd_Beenden is 4 pixels narrower and sits lower, at y 404.
  const struct {
    Button button;
    RECT rect;
  } expected[] = {
      {cmd_VorInst, {372, 152, 372 + 253, 152 + 33}},
      {cmd_Inst, {372, 192, 372 + 253, 192 + 33}},
      {cmd_NachInst, {372, 232, 372 + 253, 232 + 33}},
      {cmd_Beenden, {372, 404, 372 + 249, 404 + 33}},
  };
  for (const auto& e : expected) {
    ASSERT_NE(panel.button(e.button), nullptr) << e.button;
    // Each button is measured against the picture box, not the form, so the check also pins which
    // window is its parent.
    const RECT r = rect_in(panel.button(e.button), panel.picture_box());
    EXPECT_EQ(r.left, e.rect.left) << e.button;
    EXPECT_EQ(r.top, e.rect.top) << e.button;
    EXPECT_EQ(r.right, e.rect.right) << e.button;
    EXPECT_EQ(r.bottom, e.rect.bottom) << e.button;
    EXPECT_TRUE(GetWindowLongW(panel.button(e.button), GWL_STYLE) & WS_TABSTOP) << e.button;
  }
  // The dialog keys step through the buttons in z-order.
  EXPECT_EQ(GetWindow(panel.button(cmd_VorInst), GW_HWNDNEXT), panel.button(cmd_Inst));
  // GW_HWNDNEXT is the next sibling below in z-order. These three links fix the whole chain from
  // cmd_VorInst to cmd_Beenden.
  EXPECT_EQ(GetWindow(panel.button(cmd_Inst), GW_HWNDNEXT), panel.button(cmd_NachInst));
  EXPECT_EQ(GetWindow(panel.button(cmd_NachInst), GW_HWNDNEXT), panel.button(cmd_Beenden));
}

// Without the folder "Images" no mouse move finds a bitmap to show: every button keeps
// the picture stored with the form.
TEST(start_form, shows_the_embedded_pictures_when_the_images_folder_is_missing) {
  // Leaving out VorInst.pdf makes cmd_VorInst disabled, so one button must show the embedded
  // disabled picture instead of its normal one.
  MediumOptions options;
  options.vor_inst = false;
  options.images = false;
  Medium medium(options);
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  // Background, then button, then background: each of these moves would swap a bitmap if the
  // folder existed, so they check that a missing folder changes nothing.
  move_mouse(client_point(panel.form(), 100, 100));
  move_mouse(centre_of(panel.button(cmd_Inst)));
  move_mouse(client_point(panel.form(), 100, 100));
  EXPECT_TRUE(panel.comes_to_show(cmd_VorInst, read_bmp(pictures::vor_inst_disabled)));
  EXPECT_TRUE(panel.comes_to_show(cmd_Inst, read_bmp(pictures::inst_normal)));
  EXPECT_TRUE(panel.comes_to_show(cmd_NachInst, read_bmp(pictures::nach_inst_normal)));
  EXPECT_TRUE(panel.comes_to_show(cmd_Beenden, read_bmp(pictures::beenden_normal)));
}

// Each case names the medium's files and whether each of the three file buttons should be enabled.
// A folder with a file's name does not count, and neither does a Setup.exe beside the program or a
// program on a drive root. File attributes do not disable anything. cmd_Beenden is enabled in
// every case.
TEST(start_form, enables_each_button_whose_file_is_on_the_medium) {
  const struct {
    const char* name;
    MediumOptions medium;
    bool vor_inst, inst, nach_inst;
  } cases[] = {
      {"all files", {}, true, true, true},
      {"no VorInst.pdf", {.vor_inst = false}, false, true, true},
      {"no NachInst.pdf", {.nach_inst = false}, true, true, false},
      {"no Setup.exe", {.setup = false}, true, false, true},
      {"no file at all", {.vor_inst = false, .nach_inst = false, .setup = false}, false, false,
       false},
      {"folders named like the files",
       {.vor_inst = false, .nach_inst = false, .setup = false, .folders_named_like_files = true},
       false, false, false},
      {"Setup.exe beside the program", {.setup = false, .setup_beside = true}, true, false, true},
      {"hidden read-only system Setup.exe",
       {.setup_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM},
       true, true, true},
      {"program on a drive root", {.on_drive_root = true}, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh medium and program, so no enabled state carries over from the case
    // before.
    Medium medium(c.medium);
    Panel panel(medium);
    ASSERT_NE(panel.form(), nullptr);
    // IsWindowEnabled returns a BOOL; comparing it with FALSE turns it into a bool that EXPECT_EQ
    // can match against the table.
    EXPECT_EQ(IsWindowEnabled(panel.button(cmd_VorInst)) != FALSE, c.vor_inst);
    EXPECT_EQ(IsWindowEnabled(panel.button(cmd_Inst)) != FALSE, c.inst);
    EXPECT_EQ(IsWindowEnabled(panel.button(cmd_NachInst)) != FALSE, c.nach_inst);
    EXPECT_TRUE(IsWindowEnabled(panel.button(cmd_Beenden)));
  }
}

}  // namespace
