// The setup and close buttons, by mouse and by keyboard.

#include <gtest/gtest.h>

#include "driver.h"

namespace {

using namespace driver;

// One record of the stand-in setup program, as it saw its own start: by its full path,
// without arguments, in the folder that the start screen inherited from this driver.
void expect_started_from_above(const Medium& medium, const std::string& record) {
  const std::string path = (medium.setup_folder() / L"Setup.exe").u8string();
  const std::string folder = std::filesystem::current_path().u8string();
  EXPECT_NE(record.find("path=" + path + "\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("cmdline=\"" + path + "\"\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("cwd=" + folder + "\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("show=2\r\n"), std::string::npos) << record;
}

TEST(SetupButton, StartsSetupFromTheFolderAboveMinimizedEachClick) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  click_at(centre_of(panel.button(Inst)));
  ASSERT_TRUE(eventually([&] { return medium.setup_records().size() == 1; }));
  click_at(centre_of(panel.button(Inst)));
  ASSERT_TRUE(eventually([&] { return medium.setup_records().size() == 2; }));
  for (const std::string& record : medium.setup_records())
    expect_started_from_above(medium, record);

  EXPECT_TRUE(IsWindowVisible(panel.form()));
  EXPECT_TRUE(IsWindowEnabled(panel.form()));
  for (Button b : {VorInst, Inst, NachInst, Beenden})
    EXPECT_TRUE(IsWindowEnabled(panel.button(b))) << b;
}

TEST(CloseButton, EndsTheProgram) {
  Medium medium;
  Panel panel(medium);
  ASSERT_NE(panel.form(), nullptr);
  click_at(centre_of(panel.button(Beenden)));
  DWORD exit_code = 1;
  ASSERT_TRUE(panel.wait_for_exit(&exit_code));
  EXPECT_EQ(exit_code, 0u);
}

// The start form in front after a click on its background, with the focus on its first
// button.
class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(panel_.form(), nullptr);
    click_at(client_point(panel_.form(), 100, 100));
  }

  Medium medium_;
  Panel panel_{medium_};
};

TEST_F(Keyboard, TabMovesToTheNextButtonAndSpaceClicksIt) {
  // The tab key moves the focus on to the setup button.
  press_key(VK_TAB);
  press_key(VK_SPACE);
  ASSERT_TRUE(eventually([&] { return medium_.setup_records().size() == 1; }));
  expect_started_from_above(medium_, medium_.setup_records().front());
}

TEST_F(Keyboard, ReachesTheStartFormAgainAfterTheDocumentWindowCloses) {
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

}  // namespace
