// The start form on screen: its window, its controls, and which buttons the files of
// the medium enable.

#include <gtest/gtest.h>

#include "driver.h"
#include "pictures/pictures.h"

namespace {

using namespace driver;

// Maps a window's screen rectangle into the client coordinates of `parent`; a RECT is two POINTs
// in a row, so both corners map at once.
RECT rect_in(HWND window, HWND parent) {
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST(StartForm, IsABorderlessCentredWindowWithoutTaskbarButton) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  HWND form = panel.form();

  RECT client, outer;
  GetClientRect(form, &client);
  GetWindowRect(form, &outer);
  // A client area of 639 by 479 pixels, and an outer size equal to it, so no border or caption
  // adds to the window.
  EXPECT_EQ(client.right, 639);
  EXPECT_EQ(client.bottom, 479);
  EXPECT_EQ(outer.right - outer.left, 639) << "no frame";
  EXPECT_EQ(outer.bottom - outer.top, 479) << "no title bar";
  // Centred by integer division: on a 1920-pixel-wide screen the left edge is at (1920 - 639) / 2
  // = 640.
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 639) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 479) / 2);

  const LONG style = GetWindowLongW(form, GWL_STYLE);
  const LONG ex_style = GetWindowLongW(form, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
  EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW) << "a tool window gets no taskbar button";
  EXPECT_FALSE(ex_style & WS_EX_APPWINDOW);
}

TEST(StartForm, HoldsThePictureBoxWithTheFourButtonsInTabOrder) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  ASSERT_NE(panel.picture_box(), nullptr);

  const RECT box = rect_in(panel.picture_box(), panel.form());
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 640) << "one column more than the window shows";
  EXPECT_EQ(box.bottom, 480);

  // Each button's rectangle in the picture box's client coordinates, as left, top, right, bottom;
  // the last button is four pixels narrower than the other three.
  const struct {
    Button button;
    RECT rect;
  } expected[] = {
      {VorInst, {372, 152, 372 + 253, 152 + 33}},
      {Inst, {372, 192, 372 + 253, 192 + 33}},
      {NachInst, {372, 232, 372 + 253, 232 + 33}},
      {Beenden, {372, 404, 372 + 249, 404 + 33}},
  };
  for (const auto& e : expected) {
    ASSERT_NE(panel.button(e.button), nullptr) << e.button;
    const RECT r = rect_in(panel.button(e.button), panel.picture_box());
    EXPECT_EQ(r.left, e.rect.left) << e.button;
    EXPECT_EQ(r.top, e.rect.top) << e.button;
    EXPECT_EQ(r.right, e.rect.right) << e.button;
    EXPECT_EQ(r.bottom, e.rect.bottom) << e.button;
    // A button gets WS_TABSTOP when its layout has a tab index of zero or more, so each of these
    // four must have one.
    EXPECT_TRUE(GetWindowLongW(panel.button(e.button), GWL_STYLE) & WS_TABSTOP) << e.button;
  }
  // The dialog keys step through the buttons in z-order.
  EXPECT_EQ(GetWindow(panel.button(VorInst), GW_HWNDNEXT), panel.button(Inst));
  EXPECT_EQ(GetWindow(panel.button(Inst), GW_HWNDNEXT), panel.button(NachInst));
  EXPECT_EQ(GetWindow(panel.button(NachInst), GW_HWNDNEXT), panel.button(Beenden));
}

// Without the folder "Images" no mouse move finds a bitmap to show: every button keeps
// the picture stored with the form.
TEST(StartForm, ShowsTheEmbeddedPicturesWhenTheImagesFolderIsMissing) {
  MediumOptions options;
  // Without VorInst.pdf the first button is disabled, so it is the one whose disabled picture is
  // expected.
  options.vor_inst = false;
  options.images = false;
  Medium medium(options);
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  // Moving off the buttons, onto Inst and off again raises the mouse moves that would load a
  // picture from the folder if it were there.
  move_mouse(client_point(panel.form(), 100, 100));
  move_mouse(centre_of(panel.button(Inst)));
  move_mouse(client_point(panel.form(), 100, 100));
  EXPECT_TRUE(panel.comes_to_show(VorInst, read_bmp(pictures::vor_inst_disabled)));
  EXPECT_TRUE(panel.comes_to_show(Inst, read_bmp(pictures::inst_normal)));
  EXPECT_TRUE(panel.comes_to_show(NachInst, read_bmp(pictures::nach_inst_normal)));
  EXPECT_TRUE(panel.comes_to_show(Beenden, read_bmp(pictures::beenden_normal)));
}

TEST(StartForm, EnablesEachButtonWhoseFileIsOnTheMedium) {
  const struct {
    const char* name;
    MediumOptions medium;
    // The first three medium flags stand for VorInst.pdf, NachInst.pdf and Setup.exe, as the case
    // names show; the expected enables are for VorInst, Inst and NachInst.
    bool vor_inst, inst, nach_inst;
  } cases[] = {
      {"all files", {}, true, true, true},
      {"no VorInst.pdf", {false, true, true}, false, true, true},
      {"no NachInst.pdf", {true, false, true}, true, true, false},
      {"no Setup.exe", {true, true, false}, true, false, true},
      {"no file at all", {false, false, false}, false, false, false},
      {"folders named like the files", {false, false, false, false, true}, false, false, false},
      {"Setup.exe beside the program", {true, true, false, true}, true, false, true},
      {"hidden read-only system Setup.exe",
       {true, true, true, false, false,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM},
       true, true, true},
      {"program on a drive root", {true, true, true, false, false, FILE_ATTRIBUTE_NORMAL, true},
       true, false, true},
  };
  // A hidden, read-only system Setup.exe still counts, as those bits make a file; a program on a
  // drive root leaves Inst disabled even with Setup.exe present.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium(c.medium);
    Panel panel(medium);
    ASSERT_NE(panel.form(), nullptr);
    // IsWindowEnabled returns a BOOL, so it is compared with FALSE to get a bool.
    EXPECT_EQ(IsWindowEnabled(panel.button(VorInst)) != FALSE, c.vor_inst);
    EXPECT_EQ(IsWindowEnabled(panel.button(Inst)) != FALSE, c.inst);
    EXPECT_EQ(IsWindowEnabled(panel.button(NachInst)) != FALSE, c.nach_inst);
    // Beenden is enabled whatever the medium holds.
    EXPECT_TRUE(IsWindowEnabled(panel.button(Beenden)));
  }
}

}  // namespace
