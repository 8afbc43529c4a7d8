// Hover pictures: a button shows its hover bitmap after a mouse move over it, and every
// button its default bitmap after a move over the background.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "medium.h"

namespace {

using namespace startscreen::welcome_panel;

constexpr forms::ControlId kButtons[] = {cmd_VorInst, cmd_Inst, cmd_NachInst, cmd_Beenden};

std::string embedded(const char* name) { return std::string("embedded:") + name; }
std::string image(const char* name) { return std::string(medium::StartScreen::kImages) + name; }

const std::string kNormal[] = {embedded("vor_inst_normal"), embedded("inst_normal"),
                               embedded("nach_inst_normal"), embedded("beenden_normal")};
const std::string kHover[] = {image("button_vor_inst_mouseover.bmp"),
                              image("button_addn_inst_mouseover.bmp"),
                              image("button_nach_inst_mouseover.bmp"),
                              image("button_beenden_mouseover.bmp")};
const std::string kDefault[] = {image("button_vor_inst_default.bmp"),
                                image("button_addn_inst_default.bmp"),
                                image("button_nach_inst_default.bmp"),
                                image("button_beenden_default.bmp")};

std::vector<std::string> shown(headless::WindowRecord& window) {
  std::vector<std::string> pictures;
  for (forms::ControlId button : kButtons) pictures.push_back(window.shown_picture(button));
  return pictures;
}

struct MoveCase {
  std::vector<forms::ControlId> moves;
  std::vector<std::string> expected;
};

TEST(hover, the_latest_move_decides_each_buttons_picture) {
  const auto& n = kNormal;
  const auto& h = kHover;
  const auto& d = kDefault;
  const MoveCase cases[] = {
      {{}, {n[0], n[1], n[2], n[3]}},
      {{cmd_VorInst}, {h[0], n[1], n[2], n[3]}},
      {{Picture1}, {d[0], d[1], d[2], d[3]}},
      {{cmd_VorInst, Picture1}, {d[0], d[1], d[2], d[3]}},
      // From one button onto its neighbour without a move over the strip between them.
      {{cmd_VorInst, cmd_Inst}, {h[0], h[1], n[2], n[3]}},
      {{Picture1, cmd_NachInst, cmd_Beenden}, {d[0], d[1], h[2], h[3]}},
      {{cmd_Beenden, Picture1, cmd_Inst, cmd_Inst}, {d[0], h[1], d[2], d[3]}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.moves));
    medium::StartScreen screen;
    headless::WindowRecord& window = screen.open();
    for (forms::ControlId control : c.moves) EXPECT_TRUE(window.mouse_move(control));
    EXPECT_EQ(shown(window), c.expected);
  }
}

TEST(hover, a_disabled_buttons_moves_reset_all_four_through_the_background) {
  medium::StartScreen screen;
  screen.platform.remove("D:\\Medium\\Start\\VorInst.pdf");
  headless::WindowRecord& window = screen.open();
  window.mouse_move(cmd_Inst);
  window.mouse_move(cmd_VorInst);
  EXPECT_EQ(screen.platform.load_count(kHover[0]), 0);
  EXPECT_EQ(shown(window),
            (std::vector<std::string>{embedded("vor_inst_disabled"), kDefault[1], kDefault[2],
                                      kDefault[3]}));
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
    for (const std::string& path : kDefault) EXPECT_EQ(screen.platform.load_count(path), 0);
    EXPECT_EQ(screen.platform.load_count(kHover[3]), 0);
    EXPECT_EQ(screen.platform.load_count(kHover[2]), 1);

    // Released away from the button: no click, and the background has its moves back.
    window.release(Picture1, held);
    EXPECT_EQ(window.shown_picture(cmd_NachInst), kHover[2]);
    EXPECT_EQ(screen.platform.window_count(), 1u);
    window.mouse_move(Picture1);
    EXPECT_EQ(shown(window), (std::vector<std::string>(std::begin(kDefault), std::end(kDefault))));
  }
}

TEST(hover, the_capture_lasts_until_the_last_held_mouse_button_is_released) {
  medium::StartScreen screen;
  headless::WindowRecord& window = screen.open();
  ASSERT_TRUE(window.press(cmd_Inst, headless::MouseButton::Right));
  ASSERT_TRUE(window.press(Picture1, headless::MouseButton::Middle));
  window.release(Picture1, headless::MouseButton::Right);
  window.mouse_move(Picture1);
  EXPECT_EQ(screen.platform.load_count(kDefault[1]), 0) << "the middle button still holds it";
  window.release(Picture1, headless::MouseButton::Middle);
  window.mouse_move(Picture1);
  EXPECT_EQ(screen.platform.load_count(kDefault[1]), 1);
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
  EXPECT_EQ(window.shown_picture(cmd_NachInst), kHover[2]);
  window.mouse_move(cmd_NachInst);
  EXPECT_EQ(window.shown_picture(cmd_NachInst), pressed);
  window.release(Picture1);

  for (headless::MouseButton other :
       {headless::MouseButton::Right, headless::MouseButton::Middle}) {
    ASSERT_TRUE(window.press(cmd_NachInst, other));
    EXPECT_EQ(window.shown_picture(cmd_NachInst), kHover[2]);
    window.release(cmd_NachInst, other);
  }
  EXPECT_EQ(screen.platform.window_count(), 1u) << "no document window: nothing clicked";
}

TEST(hover, a_missing_or_unreadable_bitmap_leaves_only_its_button_as_it_was) {
  medium::StartScreen screen;
  screen.platform.remove(kDefault[0]);
  screen.platform.add_unreadable_file(kDefault[2]);
  headless::WindowRecord& window = screen.open();
  window.mouse_move(cmd_VorInst);
  window.mouse_move(Picture1);
  EXPECT_EQ(shown(window),
            (std::vector<std::string>{kHover[0], kDefault[1], kNormal[2], kDefault[3]}));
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
  EXPECT_EQ(screen.platform.load_count(kHover[0]), 1);
  for (const std::string& path : kDefault) EXPECT_EQ(screen.platform.load_count(path), 1);
  EXPECT_EQ(window.picture_sets(cmd_VorInst), 6);  // hover and default, three times
  EXPECT_EQ(window.picture_sets(cmd_Inst), 1);
  EXPECT_EQ(shown(window), (std::vector<std::string>(std::begin(kDefault), std::end(kDefault))));
}

TEST(hover, a_bitmap_that_failed_is_tried_again) {
  medium::StartScreen screen;
  screen.platform.remove(kHover[1]);
  headless::WindowRecord& window = screen.open();
  window.mouse_move(cmd_Inst);
  EXPECT_EQ(window.shown_picture(cmd_Inst), kNormal[1]);
  screen.platform.add_file(kHover[1]);
  window.mouse_move(cmd_Inst);
  EXPECT_EQ(window.shown_picture(cmd_Inst), kHover[1]);
  EXPECT_EQ(screen.platform.load_count(kHover[1]), 2);
}

}  // namespace
