// The document buttons and the modal document window with its browser control.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/layouts.h"
#include "driver.h"

namespace {

using namespace driver;
using namespace startscreen::welcome_panel;

constexpr wchar_t kVorInstCaption[] = L"Vor der Installation - [VorInst.pdf]";
constexpr wchar_t kNachInstCaption[] = L"Nach der Installation - [NachInst.pdf]";

HWND browser_host(HWND window) { return GetWindow(window, GW_CHILD); }

// The control keeps its place and takes the window's outer size less the margins.
void expect_browser_fits(HWND window) {
  RECT outer;
  GetWindowRect(window, &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  const auto pixels = [](double twips) { return static_cast<int>(twips / 15 + 0.5); };
  const int expected_width = std::max(0, pixels(width * 15.0 - 350));
  const int expected_height = std::max(0, pixels(height * 15.0 - 670));
  HWND host = browser_host(window);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(eventually([&] {
    RECT r;
    GetWindowRect(host, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r.left == 8 && r.top == 4 && r.right - r.left == expected_width &&
           r.bottom - r.top == expected_height;
  })) << "outer size " << width << " x " << height;
}

// The start form on screen, whose document buttons open the windows under test.
class document_window : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(panel_.form(), nullptr); }
  // The window that a click on `button` opens; null if none comes.
  HWND open_document(Button button, const wchar_t* caption) {
    click_at(centre_of(panel_.button(button)));
    HWND window = nullptr;
    eventually([&] { return (window = panel_.find_window(caption)) != nullptr; });
    return window;
  }

  Medium medium_;
  Panel panel_{medium_};
};

TEST_F(document_window, opens_sizable_with_its_caption_and_the_browser_in_place) {
  HWND window = open_document(cmd_VorInst, kVorInstCaption);
  ASSERT_NE(window, nullptr);

  const LONG style = GetWindowLongW(window, GWL_STYLE);
  for (LONG bit : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
    EXPECT_EQ(style & bit, bit) << std::hex << bit;
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 730);
  EXPECT_EQ(client.bottom, 668);
  expect_browser_fits(window);
}

TEST_F(document_window, the_browser_follows_every_change_of_size) {
  HWND window = open_document(cmd_NachInst, kNachInstCaption);
  ASSERT_NE(window, nullptr);

  // The last is lower than the height margin: the control keeps the height 0.
  const struct {
    int width, height;
  } sizes[] = {{500, 400}, {900, 700}, {300, 40}};
  for (const auto& size : sizes) {
    // Asynchronous: the program is never made to answer a call of ours.
    SetWindowPos(window, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    ASSERT_TRUE(eventually([&] {
      RECT r;
      GetWindowRect(window, &r);
      return r.right - r.left == size.width && r.bottom - r.top == size.height;
    }));
    expect_browser_fits(window);
  }
  ShowWindowAsync(window, SW_MAXIMIZE);
  eventually([&] { return IsZoomed(window) != FALSE; });
  expect_browser_fits(window);
  ShowWindowAsync(window, SW_RESTORE);
  eventually([&] { return IsZoomed(window) == FALSE; });
  expect_browser_fits(window);
}

TEST_F(document_window, the_start_form_takes_no_input_while_it_is_open) {
  HWND window = open_document(cmd_VorInst, kVorInstCaption);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowEnabled(panel_.form()));

  // Out of the way of the start form's buttons, then clicks on them do nothing.
  SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
  eventually([&] {
    RECT r;
    GetWindowRect(window, &r);
    return r.right == 300;
  });
  click_at(centre_of(panel_.button(cmd_Inst)));
  click_at(centre_of(panel_.button(cmd_NachInst)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(medium_.setup_records().empty());
  EXPECT_EQ(panel_.find_window(kNachInstCaption), nullptr);

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(eventually([&] { return !IsWindow(window); }));
  EXPECT_TRUE(IsWindowEnabled(panel_.form()));

  // A new window for the next click, and the start form stays open after it.
  HWND next = open_document(cmd_NachInst, kNachInstCaption);
  ASSERT_NE(next, nullptr);
  expect_browser_fits(next);
  PostMessageW(next, WM_CLOSE, 0, 0);
  EXPECT_TRUE(eventually([&] { return !IsWindow(next); }));
  EXPECT_TRUE(IsWindowVisible(panel_.form()));
  EXPECT_TRUE(IsWindowEnabled(panel_.form()));
}

}  // namespace
