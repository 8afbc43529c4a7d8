// The buttons' pictures under the mouse, read back from the screen.

#include <gtest/gtest.h>

#include "driver.h"

namespace {

using namespace driver;

class Hover : public ::testing::Test {
 protected:
  Picture bitmap(const char* name) {
    return read_bmp(medium_->program_folder() / L"Images" / name);
  }
  void start(const MediumOptions& options = {}) {
    medium_ = std::make_unique<Medium>(options);
    panel_ = std::make_unique<Panel>(*medium_);
    ASSERT_NE(panel_->form(), nullptr);
    default_ = {bitmap("button_vor_inst_default.bmp"), bitmap("button_addn_inst_default.bmp"),
                bitmap("button_nach_inst_default.bmp"), bitmap("button_beenden_default.bmp")};
    hover_ = {bitmap("button_vor_inst_mouseover.bmp"), bitmap("button_addn_inst_mouseover.bmp"),
              bitmap("button_nach_inst_mouseover.bmp"), bitmap("button_beenden_mouseover.bmp")};
  }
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
    move_mouse(background());
    for (Button each : {VorInst, Inst, NachInst, Beenden})
      EXPECT_TRUE(shows(each, default_[each])) << each;
    move_mouse(centre_of(panel_->button(b)));
    EXPECT_TRUE(shows(b, hover_[b]));
  }
}

TEST_F(Hover, MovesOverADisabledButtonReachTheBackground) {
  start({/*vor_inst=*/false});
  move_mouse(centre_of(panel_->button(Inst)));
  ASSERT_TRUE(shows(Inst, hover_[Inst]));
  move_mouse(centre_of(panel_->button(VorInst)));
  EXPECT_TRUE(shows(Inst, default_[Inst]));
}

TEST_F(Hover, AHeldButtonGetsTheMovesUntilReleased) {
  start();
  move_mouse(centre_of(panel_->button(NachInst)));
  press_mouse(centre_of(panel_->button(NachInst)));
  move_mouse(background());
  move_mouse(client_point(panel_->form(), 90, 110));
  // Outside its face the held button shows its normal picture, the hover bitmap.
  EXPECT_TRUE(shows(NachInst, hover_[NachInst]));
  EXPECT_FALSE(panel_->shows(NachInst, default_[NachInst]));
  release_mouse(client_point(panel_->form(), 90, 110));
  EXPECT_EQ(panel_->find_window(L"Nach der Installation - [NachInst.pdf]"), nullptr)
      << "released outside: no click";
  move_mouse(background());
  EXPECT_TRUE(shows(NachInst, default_[NachInst]));
}

}  // namespace
