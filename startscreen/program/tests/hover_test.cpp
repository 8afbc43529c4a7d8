// The buttons' pictures under the mouse, read back from the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/layouts.h"
#include "driver.h"

namespace {

using namespace driver;
using namespace startscreen::welcome_panel;

class hover : public ::testing::Test {
 protected:
  void start(const MediumOptions& options = {}) {
    medium_ = std::make_unique<Medium>(options);
    panel_ = std::make_unique<Panel>(*medium_);
    ASSERT_NE(panel_->form(), nullptr);
    for (const ButtonBitmaps& bitmaps : kButtonBitmaps) {
      default_[bitmaps.button] = read_bmp(medium_->program_folder() / bitmaps.by_default);
      hover_[bitmaps.button] = read_bmp(medium_->program_folder() / bitmaps.hover);
    }
  }
  POINT background() const { return client_point(panel_->form(), 100, 100); }
  bool shows(Button b, const Picture& p) const { return panel_->comes_to_show(b, p); }
  // Whether the start form is still there and takes input, with no document window: a move
  // over the background resets the buttons. Input is handled in order, so a click before
  // the move has shown its effect once the buttons are reset, or instead of it.
  bool takes_the_next_move_as_before() const {
    const auto document_open = [&] {
      return panel_->find_window(L"Vor der Installation - [VorInst.pdf]") ||
             panel_->find_window(L"Nach der Installation - [NachInst.pdf]");
    };
    const auto reset = [&] {
      for (Button b : buttons())
        if (!panel_->shows(b, default_.at(b))) return false;
      return true;
    };
    move_mouse(client_point(panel_->form(), 90, 110));
    eventually([&] { return !IsWindow(panel_->form()) || document_open() || reset(); });
    return IsWindow(panel_->form()) && !document_open() && reset();
  }

  std::unique_ptr<Medium> medium_;
  std::unique_ptr<Panel> panel_;
  std::map<Button, Picture> default_, hover_;
};

// The medium's bitmaps are drawn by a script of their own: it must write the form's names.
TEST(sample_medium, holds_the_forms_bitmaps_and_no_others) {
  const Medium medium;
  std::set<fs::path> expected, found;
  for (const ButtonBitmaps& bitmaps : kButtonBitmaps)
    for (const char* name : {bitmaps.hover, bitmaps.by_default})
      expected.insert(medium.program_folder() / name);
  for (const auto& entry : fs::directory_iterator(medium.program_folder() / L"Images"))
    found.insert(entry.path());
  EXPECT_EQ(found, expected);
}

TEST_F(hover, a_button_shows_its_hover_bitmap_and_the_background_resets_every_button) {
  start();
  for (Button b : buttons()) {
    SCOPED_TRACE(b);
    move_mouse(background());
    for (Button each : buttons())
      EXPECT_TRUE(shows(each, default_.at(each))) << each;
    move_mouse(centre_of(panel_->button(b)));
    EXPECT_TRUE(shows(b, hover_.at(b)));
  }
}

// Every medium bitmap has the mask colour in its corners: cmd_VorInst and cmd_Beenden show
// their face there, cmd_Inst and cmd_NachInst draw the grey.
TEST_F(hover, only_the_masked_buttons_leave_the_mask_color_transparent) {
  start();
  ASSERT_NE(GetSysColor(COLOR_BTNFACE), kMaskColor) << "the face would not show";
  move_mouse(background());
  for (Button b : buttons()) {
    SCOPED_TRACE(b);
    const auto& pixels = default_.at(b).pixels;
    ASSERT_NE(std::count(pixels.begin(), pixels.end(), kMaskColor), 0);
    EXPECT_TRUE(shows(b, default_.at(b)));
  }
}

TEST_F(hover, moves_over_a_disabled_button_reach_the_background) {
  start({.vor_inst = false});
  move_mouse(centre_of(panel_->button(cmd_Inst)));
  ASSERT_TRUE(shows(cmd_Inst, hover_.at(cmd_Inst)));
  move_mouse(centre_of(panel_->button(cmd_VorInst)));
  EXPECT_TRUE(shows(cmd_Inst, default_.at(cmd_Inst)));
}

TEST_F(hover, a_held_button_gets_the_moves_until_released) {
  start();
  move_mouse(centre_of(panel_->button(cmd_NachInst)));
  press_mouse(centre_of(panel_->button(cmd_NachInst)));
  move_mouse(background());
  move_mouse(client_point(panel_->form(), 90, 110));
  // Outside its face the held button shows its normal picture, the hover bitmap.
  EXPECT_TRUE(shows(cmd_NachInst, hover_.at(cmd_NachInst)));
  EXPECT_FALSE(panel_->shows(cmd_NachInst, default_.at(cmd_NachInst)));
  release_mouse(client_point(panel_->form(), 90, 110));
  EXPECT_EQ(panel_->find_window(L"Nach der Installation - [NachInst.pdf]"), nullptr)
      << "released outside: no click";
  move_mouse(background());
  EXPECT_TRUE(shows(cmd_NachInst, default_.at(cmd_NachInst)));
}

TEST_F(hover, the_left_button_shows_the_pressed_picture_only_over_the_held_button) {
  start();
  for (Button b : buttons()) {
    SCOPED_TRACE(b);
    move_mouse(centre_of(panel_->button(b)));
    press_mouse(centre_of(panel_->button(b)));
    EXPECT_TRUE(shows(b, pressed_picture(b)));
    move_mouse(background());
    // Dragged off, the held button shows its normal picture, the hover bitmap.
    EXPECT_TRUE(shows(b, hover_.at(b)));
    release_mouse(background());
    EXPECT_TRUE(takes_the_next_move_as_before()) << "released off the button: no click";
  }
  EXPECT_TRUE(medium_->setup_records().empty());
}

TEST_F(hover, the_right_and_middle_mouse_buttons_hold_a_button_too) {
  start();
  const struct {
    DWORD down, up;
  } mouse_buttons[] = {{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                 {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
  for (const auto& held : mouse_buttons) {
    SCOPED_TRACE(held.down);
    move_mouse(centre_of(panel_->button(cmd_Inst)));
    press_mouse(centre_of(panel_->button(cmd_Inst)), held.down);
    move_mouse(background());
    move_mouse(client_point(panel_->form(), 90, 110));
    EXPECT_TRUE(shows(cmd_Inst, hover_.at(cmd_Inst)));
    EXPECT_FALSE(panel_->shows(cmd_Inst, default_.at(cmd_Inst)));
    release_mouse(client_point(panel_->form(), 90, 110), held.up);
    move_mouse(background());
    EXPECT_TRUE(shows(cmd_Inst, default_.at(cmd_Inst)));
  }
  // Neither button clicked: no setup program was started.
  EXPECT_TRUE(medium_->setup_records().empty());
}

}  // namespace
