// Hover pictures: a button shows its hover bitmap after a mouse move over it, and every
// button its default bitmap after a move over the background.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "medium.h"

namespace {

using namespace startscreen::welcome_panel;

// What each button is expected to show: its normal picture compiled into the program, and
// its two bitmaps in the folder "Images". The buttons come from the form's table; one that
// is missing here fails every test that looks at it.
struct ExpectedPictures {
  forms::ControlId button;
  const char* normal;
  const char* hover;
  const char* by_default;
};
constexpr ExpectedPictures kExpected[] = {
    {cmd_VorInst, "vor_inst_normal", "button_vor_inst_mouseover.bmp",
     "button_vor_inst_default.bmp"},
    {cmd_Inst, "inst_normal", "button_addn_inst_mouseover.bmp", "button_addn_inst_default.bmp"},
    {cmd_NachInst, "nach_inst_normal", "button_nach_inst_mouseover.bmp",
     "button_nach_inst_default.bmp"},
    {cmd_Beenden, "beenden_normal", "button_beenden_mouseover.bmp",
     "button_beenden_default.bmp"},
};

const ExpectedPictures& expected(forms::ControlId button) {
  for (const ExpectedPictures& pictures : kExpected)
    if (pictures.button == button) return pictures;
  throw std::logic_error("no expected pictures for button " + std::to_string(button));
}

std::string embedded(const char* name) { return std::string("embedded:") + name; }
std::string image(const char* name) { return std::string(medium::StartScreen::kImages) + name; }

std::string normal_picture(forms::ControlId button) { return embedded(expected(button).normal); }
std::string hover_bitmap(forms::ControlId button) { return image(expected(button).hover); }
std::string default_bitmap(forms::ControlId button) { return image(expected(button).by_default); }
using PictureOf = std::string (*)(forms::ControlId);

std::vector<forms::ControlId> buttons() {
  std::vector<forms::ControlId> ids;
  for (const ButtonBitmaps& bitmaps : kButtonBitmaps) ids.push_back(bitmaps.button);
  return ids;
}

// The picture of each button, by its id.
using Shown = std::map<forms::ControlId, std::string>;

Shown shown(headless::WindowRecord& window) {
  Shown pictures;
  for (forms::ControlId button : buttons()) pictures[button] = window.shown_picture(button);
  return pictures;
}

Shown all(PictureOf picture) {
  Shown pictures;
  for (forms::ControlId button : buttons()) pictures[button] = picture(button);
  return pictures;
}

std::vector<forms::ControlId> sorted(std::vector<forms::ControlId> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The table names every button of the form once, and each button's pictures are expected here.
TEST(hover, every_button_of_the_form_has_its_bitmaps) {
  std::vector<forms::ControlId> in_layout, in_expected;
  const std::vector<forms::ControlLayout>& controls = layout().controls;
  for (std::size_t id = 0; id < controls.size(); ++id)
    if (controls[id].kind == forms::ControlKind::GraphicalButton)
      in_layout.push_back(static_cast<forms::ControlId>(id));
  for (const ExpectedPictures& pictures : kExpected) in_expected.push_back(pictures.button);
  EXPECT_EQ(sorted(buttons()), in_layout);
  EXPECT_EQ(sorted(buttons()), sorted(in_expected));
}

// After the moves, each button listed in `except` shows the picture given there, and every
// other button the picture that `rest` gives it.
struct MoveCase {
  std::vector<forms::ControlId> moves;
  PictureOf rest;
  std::vector<std::pair<forms::ControlId, PictureOf>> except;
};

TEST(hover, the_latest_move_decides_each_buttons_picture) {
  const MoveCase cases[] = {
      {{}, normal_picture, {}},
      {{cmd_VorInst}, normal_picture, {{cmd_VorInst, hover_bitmap}}},
      {{Picture1}, default_bitmap, {}},
      {{cmd_VorInst, Picture1}, default_bitmap, {}},
      // From one button onto its neighbour without a move over the strip between them.
      {{cmd_VorInst, cmd_Inst},
       normal_picture,
       {{cmd_VorInst, hover_bitmap}, {cmd_Inst, hover_bitmap}}},
      {{Picture1, cmd_NachInst, cmd_Beenden},
       default_bitmap,
       {{cmd_NachInst, hover_bitmap}, {cmd_Beenden, hover_bitmap}}},
      {{cmd_Beenden, Picture1, cmd_Inst, cmd_Inst}, default_bitmap, {{cmd_Inst, hover_bitmap}}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.moves));
    medium::StartScreen screen;
    headless::WindowRecord& window = screen.open();
    for (forms::ControlId control : c.moves) EXPECT_TRUE(window.mouse_move(control));
    Shown expected = all(c.rest);
    for (const auto& [button, picture] : c.except) expected[button] = picture(button);
    EXPECT_EQ(shown(window), expected);
  }
}

TEST(hover, a_disabled_buttons_moves_reset_every_button_through_the_background) {
  medium::StartScreen screen;
  screen.platform.remove("D:\\Medium\\Start\\VorInst.pdf");
  headless::WindowRecord& window = screen.open();
  window.mouse_move(cmd_Inst);
  window.mouse_move(cmd_VorInst);
  EXPECT_EQ(screen.platform.load_count(hover_bitmap(cmd_VorInst)), 0);
  Shown expected = all(default_bitmap);
  expected[cmd_VorInst] = embedded("vor_inst_disabled");
  EXPECT_EQ(shown(window), expected);
  // The normal picture is set behind the disabled one all the same.
  EXPECT_EQ(window.picture_sets(cmd_VorInst), 1);
}

TEST(hover, a_button_held_with_any_mouse_button_takes_every_move_until_released) {
  for (headless::MouseButton held : {headless::MouseButton::Left, headless::MouseButton::Right,
                                     headless::MouseButton::Middle}) {
    SCOPED_TRACE(static_cast<int>(held));
    medium::StartScreen screen;
    headless::WindowRecord& window = screen.open();
    ASSERT_TRUE(window.press(cmd_NachInst, held));
    window.mouse_move(Picture1);
    window.mouse_move(cmd_Beenden);
    for (forms::ControlId button : buttons())
      EXPECT_EQ(screen.platform.load_count(default_bitmap(button)), 0) << button;
    EXPECT_EQ(screen.platform.load_count(hover_bitmap(cmd_Beenden)), 0);
    EXPECT_EQ(screen.platform.load_count(hover_bitmap(cmd_NachInst)), 1);

    // Released away from the button: no click, and the background has its moves back.
    window.release(Picture1, held);
    EXPECT_EQ(window.shown_picture(cmd_NachInst), hover_bitmap(cmd_NachInst));
    EXPECT_EQ(screen.platform.window_count(), 1u);
    window.mouse_move(Picture1);
    EXPECT_EQ(shown(window), all(default_bitmap));
  }
}

TEST(hover, the_capture_lasts_until_the_last_held_mouse_button_is_released) {
  medium::StartScreen screen;
  headless::WindowRecord& window = screen.open();
  ASSERT_TRUE(window.press(cmd_Inst, headless::MouseButton::Right));
  ASSERT_TRUE(window.press(Picture1, headless::MouseButton::Middle));
  window.release(Picture1, headless::MouseButton::Right);
  window.mouse_move(Picture1);
  EXPECT_EQ(screen.platform.load_count(default_bitmap(cmd_Inst)), 0)
      << "the middle button still holds it";
  window.release(Picture1, headless::MouseButton::Middle);
  window.mouse_move(Picture1);
  EXPECT_EQ(screen.platform.load_count(default_bitmap(cmd_Inst)), 1);
}

// As a standard button: pushed only by the left mouse button, and only while the pointer is
// over it; the right and middle buttons never click.
TEST(hover, a_held_button_shows_its_pressed_picture_only_while_the_pointer_is_over_it) {
  medium::StartScreen screen;
  headless::WindowRecord& window = screen.open();
  const std::string pressed = embedded("nach_inst_pressed");
  ASSERT_TRUE(window.press(cmd_NachInst));
  EXPECT_EQ(window.shown_picture(cmd_NachInst), pressed);
  window.mouse_move(Picture1);
  EXPECT_EQ(window.shown_picture(cmd_NachInst), hover_bitmap(cmd_NachInst));
  window.mouse_move(cmd_NachInst);
  EXPECT_EQ(window.shown_picture(cmd_NachInst), pressed);
  window.release(Picture1);

  for (headless::MouseButton other :
       {headless::MouseButton::Right, headless::MouseButton::Middle}) {
    ASSERT_TRUE(window.press(cmd_NachInst, other));
    EXPECT_EQ(window.shown_picture(cmd_NachInst), hover_bitmap(cmd_NachInst));
    window.release(cmd_NachInst, other);
  }
  EXPECT_EQ(screen.platform.window_count(), 1u) << "no document window: nothing clicked";
}

TEST(hover, a_missing_or_unreadable_bitmap_leaves_only_its_button_as_it_was) {
  medium::StartScreen screen;
  screen.platform.remove(default_bitmap(cmd_VorInst));
  screen.platform.add_unreadable_file(default_bitmap(cmd_NachInst));
  headless::WindowRecord& window = screen.open();
  window.mouse_move(cmd_VorInst);
  window.mouse_move(Picture1);
  Shown expected = all(default_bitmap);
  expected[cmd_VorInst] = hover_bitmap(cmd_VorInst);
  expected[cmd_NachInst] = normal_picture(cmd_NachInst);
  EXPECT_EQ(shown(window), expected);
}

TEST(hover, each_bitmap_is_read_once_and_set_only_when_it_changes) {
  medium::StartScreen screen;
  headless::WindowRecord& window = screen.open();
  for (int i = 0; i < 3; ++i) {
    window.mouse_move(cmd_VorInst);
    window.mouse_move(cmd_VorInst);
    window.mouse_move(Picture1);
    window.mouse_move(Picture1);
  }
  EXPECT_EQ(screen.platform.load_count(hover_bitmap(cmd_VorInst)), 1);
  for (forms::ControlId button : buttons())
    EXPECT_EQ(screen.platform.load_count(default_bitmap(button)), 1) << button;
  EXPECT_EQ(window.picture_sets(cmd_VorInst), 6);  // hover and default, three times
  for (forms::ControlId button : buttons()) {
    if (button != cmd_VorInst) {
      EXPECT_EQ(window.picture_sets(button), 1) << button;
    }
  }
  EXPECT_EQ(shown(window), all(default_bitmap));
}

TEST(hover, a_bitmap_that_failed_is_tried_again) {
  medium::StartScreen screen;
  screen.platform.remove(hover_bitmap(cmd_Inst));
  headless::WindowRecord& window = screen.open();
  window.mouse_move(cmd_Inst);
  EXPECT_EQ(window.shown_picture(cmd_Inst), normal_picture(cmd_Inst));
  screen.platform.add_file(hover_bitmap(cmd_Inst));
  window.mouse_move(cmd_Inst);
  EXPECT_EQ(window.shown_picture(cmd_Inst), hover_bitmap(cmd_Inst));
  EXPECT_EQ(screen.platform.load_count(hover_bitmap(cmd_Inst)), 2);
}

}  // namespace
