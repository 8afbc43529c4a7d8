// The install and close buttons, and the program's start and end.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/start_screen.h"
#include "medium.h"

namespace {

using namespace startscreen::welcome_panel;

// A program folder, paired with the folder text, ending in a backslash, where lay_out puts
// Setup.exe and where the form must look for it.
struct SetupCase {
  const char* program_folder;
  const char* parent_folder;
};

// Covers a nested folder, a folder just under a drive, a trailing backslash, a UNC share and names
// with spaces. Each case must start exactly <parent>Setup.exe once, minimized and active.
TEST(install_button, starts_setup_from_the_folder_above_minimized) {
  const SetupCase cases[] = {
      {"D:\\Medium\\Start", "D:\\Medium\\"},
      {"D:\\Start", "D:\\"},
      {"D:\\Start\\", "D:\\"},
      {"\\\\server\\share\\Medium\\Start", "\\\\server\\share\\Medium\\"},
      {"C:\\Program Files\\Medium 1\\Start", "C:\\Program Files\\Medium 1\\"},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.program_folder);
    medium::StartScreen screen;
    // lay_out sets the program folder anew over the default medium's, so only the case's folder
    // decides where the form looks.
    medium::lay_out(screen.platform, c.program_folder, c.parent_folder);
    headless::WindowRecord& window = screen.open();
    EXPECT_TRUE(window.click(cmd_Inst));
    ASSERT_EQ(screen.platform.started_programs().size(), 1u);
    EXPECT_EQ(screen.platform.started_programs()[0].path,
              std::string(c.parent_folder) + "Setup.exe");
    EXPECT_EQ(screen.platform.started_programs()[0].window, forms::StartWindow::MinimizedActive);
  }
}

// Runs with program starts succeeding and with them failing. Either way, both clicks are recorded
// as starts, and the form stays shown and loaded once, with every button enabled and no extra
// window.
TEST(install_button, leaves_the_start_screen_as_it_was_each_time) {
  for (bool start_fails : {false, true}) {
    SCOPED_TRACE(start_fails ? "start fails" : "start succeeds");
    medium::StartScreen screen;
    screen.platform.set_program_starts_fail(start_fails);
    headless::WindowRecord& window = screen.open();
    EXPECT_TRUE(window.click(cmd_Inst));
    EXPECT_TRUE(window.click(cmd_Inst));
    EXPECT_EQ(screen.platform.started_programs().size(), 2u);
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(screen.program.loaded_forms(), 1);
    for (const ButtonBitmaps& bitmaps : kButtonBitmaps)
      EXPECT_TRUE(window.enabled(bitmaps.button)) << bitmaps.button;
    EXPECT_EQ(screen.platform.window_count(), 1u);
  }
}

// Setup.exe is looked for only while the form loads, so a file that appears afterwards leaves the
// button disabled; the click reports false and starts nothing.
TEST(install_button, stays_disabled_when_setup_appears_after_the_start) {
  medium::StartScreen screen;
  screen.platform.remove("D:\\Medium\\Setup.exe");
  headless::WindowRecord& window = screen.open();
  screen.platform.add_file("D:\\Medium\\Setup.exe");
  EXPECT_FALSE(window.click(cmd_Inst));
  EXPECT_FALSE(window.enabled(cmd_Inst));
  EXPECT_TRUE(screen.platform.started_programs().empty());
}

// Queued actions run in order while run waits for input: install, open a second window, close it
// with its close box, then press the close button. run returns only after the start form is
// destroyed and every action has been used.
TEST(program, ends_when_the_close_button_unloads_the_start_form) {
  medium::StartScreen screen;
  headless::HeadlessPlatform& platform = screen.platform;
  platform.queue([&] { platform.window(0).click(cmd_Inst); });
  platform.queue([&] { platform.window(0).click(cmd_VorInst); });
  platform.queue([&] { platform.window(1).close_box(); });
  platform.queue([&] { platform.window(0).click(cmd_Beenden); });
  startscreen::run(platform);
  EXPECT_EQ(platform.queued(), 0u);
  EXPECT_EQ(platform.window_count(), 2u);
  EXPECT_TRUE(platform.window(0).destroyed());
  // The caption is checked as it stood when the window was shown, since by now the window is
  // destroyed.
  EXPECT_EQ(platform.window(0).caption_when_shown(), "Installation");
  // The setup program started from the screen is not waited for.
  EXPECT_EQ(platform.started_programs().size(), 1u);
}

// When no window can be created, run returns without waiting for input; with nothing queued,
// waiting would throw, as the last test shows.
TEST(program, ends_at_once_when_its_start_form_cannot_be_created) {
  headless::HeadlessPlatform platform;
  medium::lay_out(platform, medium::StartScreen::kFolder, "D:\\Medium\\");
  platform.set_windows_fail(true);
  startscreen::run(platform);
  EXPECT_EQ(platform.window_count(), 0u);
  EXPECT_TRUE(platform.started_programs().empty());
}

// With NachInst.pdf removed, the first queued action already finds the form visible and that
// button disabled. This shows the load's file checks ran before the form was shown and input was
// awaited.
TEST(program, loads_its_start_form_before_showing_it) {
  medium::StartScreen screen;
  screen.platform.remove("D:\\Medium\\Start\\NachInst.pdf");
  screen.platform.queue([&] {
    headless::WindowRecord& window = screen.platform.window(0);
    EXPECT_TRUE(window.visible());
    EXPECT_FALSE(window.enabled(cmd_NachInst));
    window.click(cmd_Beenden);
  });
  startscreen::run(screen.platform);
}

// With nothing queued, the headless platform throws logic_error when run waits for input, so a
// form that never closes ends the test instead of blocking it.
TEST(program, that_waits_for_input_nobody_gives_fails_the_test_instead_of_hanging) {
  medium::StartScreen screen;
  EXPECT_THROW(startscreen::run(screen.platform), std::logic_error);
}

}  // namespace
