// The buttons' pictures under the mouse, read back from the screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"

namespace {

using namespace driver;

// Fixture whose start() must run first: until then medium_ and panel_ are null, so bitmap(),
// background() and shows() cannot be used, and default_ and hover_ are empty.
class Hover : public ::testing::Test {
 protected:
  Picture bitmap(const char* name) {
    // Reads the bitmap files that the medium holds under its program folder's Images subfolder.
    return read_bmp(medium_->program_folder() / L"Images" / name);
  }
  // Options let a test start from a different medium, such as one with the setup step before
  // installation switched off.
  void start(const MediumOptions& options = {}) {
    medium_ = std::make_unique<Medium>(options);
    panel_ = std::make_unique<Panel>(*medium_);
    ASSERT_NE(panel_->form(), nullptr);
    // Both vectors are indexed by a Button, filled in the order VorInst, Inst, NachInst, Beenden.
    default_ = {bitmap("button_vor_inst_default.bmp"), bitmap("button_addn_inst_default.bmp"),
                bitmap("button_nach_inst_default.bmp"), bitmap("button_beenden_default.bmp")};
    hover_ = {bitmap("button_vor_inst_mouseover.bmp"), bitmap("button_addn_inst_mouseover.bmp"),
              bitmap("button_nach_inst_mouseover.bmp"), bitmap("button_beenden_mouseover.bmp")};
  }
  // The tests take client point 100, 100 as lying on the form's background, away from every
  // button.
  POINT background() const { return client_point(panel_->form(), 100, 100); }
  bool shows(Button b, const Picture& p) const { return panel_->comes_to_show(b, p); }

  std::unique_ptr<Medium> medium_;
  std::unique_ptr<Panel> panel_;
  std::vector<Picture> default_, hover_;
};

TEST_F(Hover, AButtonShowsItsHoverBitmapAndTheBackgroundResetsAllFour) {
  start();
  for (Button b : {VorInst, Inst, NachInst, Beenden}) {
    SCOPED_TRACE(b);
    // Each round starts from the background, so all four buttons must be back on their default
    // picture before the next one is entered.
    move_mouse(background());
    for (Button each : {VorInst, Inst, NachInst, Beenden})
      EXPECT_TRUE(shows(each, default_[each])) << each;
    move_mouse(centre_of(panel_->button(b)));
    EXPECT_TRUE(shows(b, hover_[b]));
  }
}

// Every medium bitmap has the mask colour in its corners: cmd_VorInst and cmd_Beenden show
// their face there, cmd_Inst and cmd_NachInst draw the grey.
TEST_F(Hover, OnlyTheMaskedButtonsLeaveTheMaskColourTransparent) {
  start();
  // If the button face colour equalled the mask colour, a transparent corner and a painted one
  // would look the same, and the check would prove nothing.
  ASSERT_NE(GetSysColor(COLOR_BTNFACE), kMaskColour) << "the face would not show";
  move_mouse(background());
  for (Button b : {VorInst, Inst, NachInst, Beenden}) {
    SCOPED_TRACE(b);
    const auto& pixels = default_[b].pixels;
    // A bitmap without the mask colour would pass without testing transparency.
    ASSERT_NE(std::count(pixels.begin(), pixels.end(), kMaskColour), 0);
    EXPECT_TRUE(shows(b, default_[b]));
  }
}

TEST_F(Hover, MovesOverADisabledButtonReachTheBackground) {
  start({/*vor_inst=*/false});
  move_mouse(centre_of(panel_->button(Inst)));
  ASSERT_TRUE(shows(Inst, hover_[Inst]));
  // Moving straight from Inst onto the disabled button must reset Inst, as a move onto the
  // background would.
  move_mouse(centre_of(panel_->button(VorInst)));
  EXPECT_TRUE(shows(Inst, default_[Inst]));
}

TEST_F(Hover, AHeldButtonGetsTheMovesUntilReleased) {
  start();
  move_mouse(centre_of(panel_->button(NachInst)));
  press_mouse(centre_of(panel_->button(NachInst)));
  move_mouse(background());
  // A second move while held, so the held button must have kept the mouse rather than reacting to
  // one move.
  move_mouse(client_point(panel_->form(), 90, 110));
  // Outside its face the held button shows its normal picture, the hover bitmap.
  EXPECT_TRUE(shows(NachInst, hover_[NachInst]));
  EXPECT_FALSE(panel_->shows(NachInst, default_[NachInst]));
  // Releasing away from the face must not count as a click, so no document window may open.
  release_mouse(client_point(panel_->form(), 90, 110));
  EXPECT_EQ(panel_->find_window(L"Nach der Installation - [NachInst.pdf]"), nullptr)
      << "released outside: no click";
  move_mouse(background());
  EXPECT_TRUE(shows(NachInst, default_[NachInst]));
}

TEST_F(Hover, TheRightAndMiddleMouseButtonsHoldAButtonToo) {
  start();
  const struct {
    DWORD down, up;
  } buttons[] = {{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                 {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
  for (const auto& held : buttons) {
    SCOPED_TRACE(held.down);
    move_mouse(centre_of(panel_->button(Inst)));
    press_mouse(centre_of(panel_->button(Inst)), held.down);
    move_mouse(background());
    move_mouse(client_point(panel_->form(), 90, 110));
    EXPECT_TRUE(shows(Inst, hover_[Inst]));
    EXPECT_FALSE(panel_->shows(Inst, default_[Inst]));
    release_mouse(client_point(panel_->form(), 90, 110), held.up);
    move_mouse(background());
    EXPECT_TRUE(shows(Inst, default_[Inst]));
  }
  // Neither button clicked: no setup program was started.
  EXPECT_TRUE(medium_->setup_records().empty());
}

}  // namespace
