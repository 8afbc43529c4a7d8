// Windows of the program whose creation fails: the program goes on as its failure policy
// says, and never takes a window for made that the system did not make.

#include <gtest/gtest.h>

#include "app/layouts.h"
#include "driver.h"

namespace {

using namespace driver;
using namespace startscreen::welcome_panel;

TEST(failed_window, without_its_start_form_the_program_ends) {
  Medium medium;
  Panel panel(medium, WindowFault::StartFormCreateFails);
  ASSERT_TRUE(panel.fault_in_place());
  DWORD exit_code = 1;
  ASSERT_TRUE(panel.wait_for_exit(&exit_code)) << "the program waits without a window";
  EXPECT_EQ(exit_code, 0u);
  EXPECT_EQ(panel.form(), nullptr);
}

TEST(failed_window, without_its_document_window_the_start_form_stays_usable) {
  Medium medium;
  Panel panel(medium, WindowFault::DocumentWindowCreateFails);
  ASSERT_TRUE(panel.fault_in_place());
  ASSERT_NE(panel.form(), nullptr);
  click_at(centre_of(panel.button(cmd_VorInst)));
  click_at(centre_of(panel.button(cmd_NachInst)));
  // The program handles input in order: once the setup program starts, both clicks on the
  // document buttons have been handled.
  click_at(centre_of(panel.button(cmd_Inst)));
  ASSERT_TRUE(eventually([&] { return medium.setup_records().size() == 1; }))
      << "the start form takes no input";
  EXPECT_TRUE(IsWindowVisible(panel.form()));
  EXPECT_TRUE(IsWindowEnabled(panel.form()));
  for (Button b : buttons())
    EXPECT_TRUE(IsWindowEnabled(panel.button(b))) << b;

  click_at(centre_of(panel.button(cmd_Beenden)));
  DWORD exit_code = 1;
  ASSERT_TRUE(panel.wait_for_exit(&exit_code)) << "the close button does not end the program";
  EXPECT_EQ(exit_code, 0u);
}

// The medium lacks the files that the buttons check, so that loading the start form
// disables them: a button without a window must not pass that on to a null window, which stands for
// the whole desktop. Under Wine, a repaint of the whole desktop also waits until every
// window on it, the test's own among them, has handled its part.
TEST(failed_window, a_button_without_its_window_asks_no_other_window_to_be_painted) {
  const struct {
    const char* name;
    WindowFault fault;
  } cases[] = {
      {"WM_CREATE fails", WindowFault::ButtonsCreateFail},
      {"refused before its first message", WindowFault::ButtonsRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnWindow own;
    ASSERT_FALSE(own.invalidated());
    Medium medium({.vor_inst = false, .nach_inst = false, .setup = false});
    Panel panel(medium, c.fault);
    ASSERT_TRUE(panel.fault_in_place());
    ASSERT_NE(panel.form(), nullptr) << "the start form does not come";
    for (Button b : buttons())
      EXPECT_EQ(panel.button(b), nullptr) << b;
    EXPECT_FALSE(own.invalidated());
    PostMessageW(panel.form(), WM_CLOSE, 0, 0);
    DWORD exit_code = 1;
    ASSERT_TRUE(panel.wait_for_exit(&exit_code));
    EXPECT_EQ(exit_code, 0u);
  }
}

}  // namespace
