// The setup and close buttons, by mouse and by keyboard; a press that loses the focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/layouts.h"
#include "driver.h"

namespace {

using namespace driver;
using namespace startscreen::welcome_panel;

// One record of the stand-in setup program, as it saw its own start: by its full path,
// without arguments, in the folder that the start screen inherited from this driver.
void expect_started_from_above(const Medium& medium, const std::string& record) {
  const std::string path = utf8(medium.setup_folder() / L"Setup.exe");
  const std::string folder = utf8(std::filesystem::current_path());
  EXPECT_NE(record.find("path=" + path + "\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("cmdline=\"" + path + "\"\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("cwd=" + folder + "\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("show=2\r\n"), std::string::npos) << record;
}

TEST(install_button, starts_setup_from_the_folder_above_minimized_each_click) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  click_at(centre_of(panel.button(cmd_Inst)));
  ASSERT_TRUE(eventually([&] { return medium.setup_records().size() == 1; }));
  click_at(centre_of(panel.button(cmd_Inst)));
  ASSERT_TRUE(eventually([&] { return medium.setup_records().size() == 2; }));
  for (const std::string& record : medium.setup_records())
    expect_started_from_above(medium, record);

  EXPECT_TRUE(IsWindowVisible(panel.form()));
  EXPECT_TRUE(IsWindowEnabled(panel.form()));
  for (Button b : buttons())
    EXPECT_TRUE(IsWindowEnabled(panel.button(b))) << b;
}

TEST(close_button, ends_the_program) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  click_at(centre_of(panel.button(cmd_Beenden)));
  DWORD exit_code = 1;
  ASSERT_TRUE(panel.wait_for_exit(&exit_code));
  EXPECT_EQ(exit_code, 0u);
}

// The start form in front after a click on its background, with the focus on its first
// button.
class keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(panel_.form(), nullptr);
    click_at(client_point(panel_.form(), 100, 100));
  }

  Medium medium_;
  Panel panel_{medium_};
};

TEST_F(keyboard, tab_moves_to_the_next_button_and_space_clicks_it) {
  // The tab key moves the focus on to the setup button.
  press_key(VK_TAB);
  press_key(VK_SPACE);
  ASSERT_TRUE(eventually([&] { return medium_.setup_records().size() == 1; }));
  expect_started_from_above(medium_, medium_.setup_records().front());
}

TEST_F(keyboard, reaches_the_start_form_again_after_the_document_window_closes) {
  press_key(VK_SPACE);
  HWND document = nullptr;
  ASSERT_TRUE(eventually([&] {
    return (document = panel_.find_window(L"Vor der Installation - [VorInst.pdf]")) != nullptr;
  }));
  PostMessageW(document, WM_CLOSE, 0, 0);
  ASSERT_TRUE(eventually([&] { return !IsWindow(document); }));
  press_key(VK_TAB);
  press_key(VK_SPACE);
  ASSERT_TRUE(eventually([&] { return medium_.setup_records().size() == 1; }));
}

// A press, by any mouse button or the space bar, ends when the button loses the focus to
// another program's window, as a standard button's does: the button lets go of the mouse
// and shows its picture, and a release over it afterwards is no click.
TEST(press, ends_when_another_window_takes_the_focus) {
  const struct {
    const char* name;
    DWORD down, up;  // mouse button flags; 0: the space bar
    bool pushes;     // the button shows its pressed picture
  } presses[] = {
      {"left button", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true},
      {"right button", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, false},
      {"middle button", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, false},
      {"space bar", 0, 0, true},
  };
  const ButtonBitmaps& bitmaps = *std::find_if(
      std::begin(kButtonBitmaps), std::end(kButtonBitmaps),
      [](const ButtonBitmaps& row) { return row.button == cmd_VorInst; });
  const Picture pressed = pressed_picture(cmd_VorInst);
  for (const auto& p : presses) {
    SCOPED_TRACE(p.name);
    Medium medium;
    Panel panel(medium);
    ASSERT_NE(panel.form(), nullptr);
    const Picture hover = read_bmp(medium.program_folder() / bitmaps.hover);
    const Picture by_default = read_bmp(medium.program_folder() / bitmaps.by_default);
    HWND button = panel.button(cmd_VorInst);
    // The form in front gives the focus to its first button.
    click_at(client_point(panel.form(), 100, 100));
    ASSERT_TRUE(eventually([&] { return panel.focus() == button; }));
    move_mouse(centre_of(button));
    ASSERT_TRUE(panel.comes_to_show(cmd_VorInst, hover));
    if (p.down) {
      press_mouse(centre_of(button), p.down);
      ASSERT_TRUE(eventually([&] { return panel.capture() == button; }));
    } else {
      key_down(VK_SPACE);
    }
    if (p.pushes) {
      ASSERT_TRUE(panel.comes_to_show(cmd_VorInst, pressed));
    }

    OwnWindow own;
    own.take_focus();
    ASSERT_TRUE(eventually([&] { return panel.focus() == nullptr; }));
    EXPECT_TRUE(eventually([&] { return panel.capture() == nullptr; }));
    EXPECT_TRUE(panel.comes_to_show(cmd_VorInst, hover));

    if (p.up)
      release_mouse(centre_of(button), p.up);
    else
      key_up(VK_SPACE);
    // Input is handled in order: once a move over the background has reset the button,
    // a click would have opened the document window.
    move_mouse(client_point(panel.form(), 100, 100));
    ASSERT_TRUE(eventually([&] {
      return panel.find_window(L"Vor der Installation - [VorInst.pdf]") != nullptr ||
             panel.shows(cmd_VorInst, by_default);
    }));
    EXPECT_EQ(panel.find_window(L"Vor der Installation - [VorInst.pdf]"), nullptr);
  }
}

}  // namespace
