// The document buttons and the document window they show modally.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_show_pdf.h"
#include "medium.h"

namespace {

using namespace startscreen::welcome_panel;
using startscreen::show_pdf::WebBrowser1;

// A document button, the caption its window must show, and the one address its browser must
// navigate to.
struct DocumentCase {
  forms::ControlId button;
  const char* caption;
  const char* address;
};

// The addresses match a program folder of D:\Medium\Start on the medium that medium::StartScreen
// builds.
const DocumentCase kDocuments[] = {
    {cmd_VorInst, "Vor der Installation - [VorInst.pdf]", "file://D:\\Medium\\Start\\VorInst.pdf"},
    {cmd_NachInst, "Nach der Installation - [NachInst.pdf]",
     "file://D:\\Medium\\Start\\NachInst.pdf"},
};

// The queued check runs while the click is still inside the modal wait, so it sees the document
// window while it is open. Window 0 is the start form and window 1 the document.
TEST(document_buttons, show_their_document_modally_under_its_caption) {
  for (const DocumentCase& c : kDocuments) {
    SCOPED_TRACE(c.caption);
    medium::StartScreen screen;
    headless::WindowRecord& start = screen.open();
    bool checked = false;
    screen.platform.queue([&] {
      ASSERT_EQ(screen.platform.window_count(), 2u);
      headless::WindowRecord& document = screen.platform.window(1);
      EXPECT_TRUE(document.visible());
      EXPECT_TRUE(document.modal());
      EXPECT_EQ(document.caption_when_shown(), c.caption);
      EXPECT_EQ(document.layout().style, forms::WindowStyle::Sizable);
      EXPECT_EQ(document.browser(WebBrowser1)->navigations, std::vector<std::string>{c.address});
      // The start form takes no input while the document is open.
      EXPECT_FALSE(start.click(cmd_VorInst));
      // A refused click or move returns false, and no second document window appears.
      EXPECT_FALSE(start.click(cmd_Beenden));
      EXPECT_FALSE(start.mouse_move(Picture1));
      EXPECT_EQ(screen.platform.window_count(), 2u);
      checked = true;
      // Closing the window ends the modal wait. If nothing in the queue did this, a modal form
      // would have nothing left to do and would throw.
      document.close_box();
    });
    // The click returns only once the document window has been closed.
    EXPECT_TRUE(start.click(c.button));
    // This confirms that the queued check really ran and was not skipped.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(screen.platform.window(1).destroyed());
    // Only the start form remains loaded; the document window was unloaded when it was closed.
    EXPECT_EQ(screen.program.loaded_forms(), 1);
    // The button keeps the picture it had; the start form takes input again.
    EXPECT_TRUE(start.mouse_move(Picture1));
    // A click on cmd_Inst starting exactly one program shows that clicks reach the start form
    // again.
    EXPECT_TRUE(start.click(cmd_Inst));
    EXPECT_EQ(screen.platform.started_programs().size(), 1u);
  }
}

// A close is queued before each click so that each modal wait can end. The count of 5 windows is
// the start form plus four new document windows, so no window is reused.
TEST(document_buttons, every_click_builds_a_new_window_for_its_own_document) {
  medium::StartScreen screen;
  headless::WindowRecord& start = screen.open();
  const forms::ControlId clicks[] = {cmd_VorInst, cmd_NachInst, cmd_NachInst, cmd_VorInst};
  for (forms::ControlId button : clicks) {
    screen.platform.queue([&] { screen.platform.last_window().close_box(); });
    start.click(button);
  }
  ASSERT_EQ(screen.platform.window_count(), 5u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Each click is matched to its expected case: index 0 for cmd_VorInst, 1 for cmd_NachInst.
    const DocumentCase& c = kDocuments[clicks[i] == cmd_VorInst ? 0 : 1];
    headless::WindowRecord& document = screen.platform.window(i + 1);
    // One navigation per window, already to the new name: it is set before the window loads.
    EXPECT_EQ(document.browser(WebBrowser1)->navigations, std::vector<std::string>{c.address});
    EXPECT_EQ(document.caption_when_shown(), c.caption);
    EXPECT_TRUE(document.destroyed());
  }
}

// The hover bitmap from the move over cmd_VorInst must survive. The move over Picture1 made during
// the modal wait must not reset it.
TEST(document_buttons, a_hover_picture_stays_while_the_document_is_open) {
  medium::StartScreen screen;
  headless::WindowRecord& start = screen.open();
  start.mouse_move(cmd_VorInst);
  screen.platform.queue([&] {
    start.mouse_move(Picture1);
    screen.platform.last_window().close_box();
  });
  start.click(cmd_VorInst);
  EXPECT_EQ(start.shown_picture(cmd_VorInst),
            std::string(medium::StartScreen::kImages) + "button_vor_inst_mouseover.bmp");
}

// With browser creation failing, the window has no browser control. The resize must then go
// through without one, and the caption is still set.
TEST(document_buttons, without_a_browser_control_the_window_still_opens_and_closes) {
  medium::StartScreen screen;
  screen.platform.set_browsers_fail(true);
  headless::WindowRecord& start = screen.open();
  screen.platform.queue([&] {
    headless::WindowRecord& document = screen.platform.last_window();
    EXPECT_EQ(document.browser(WebBrowser1), nullptr);
    document.resize(12000.0f, 9000.0f);
    document.close_box();
  });
  start.click(cmd_NachInst);
  EXPECT_EQ(screen.platform.last_window().caption_when_shown(),
            "Nach der Installation - [NachInst.pdf]");
  // The move returning true shows that the start form takes input again after the window closes.
  EXPECT_TRUE(start.mouse_move(cmd_Beenden));
}

// Windows fail only after the start form exists, so the click runs into a document window that
// cannot be made. After creation works again, cmd_Beenden unloads every form.
TEST(document_buttons, without_a_window_the_click_returns_and_the_start_form_goes_on) {
  medium::StartScreen screen;
  headless::WindowRecord& start = screen.open();
  screen.platform.set_windows_fail(true);
  EXPECT_TRUE(start.click(cmd_VorInst));
  EXPECT_EQ(screen.platform.window_count(), 1u);
  // Only now can cmd_Beenden be trusted to end the program with zero loaded forms.
  screen.platform.set_windows_fail(false);
  EXPECT_TRUE(start.click(cmd_Beenden));
  EXPECT_EQ(screen.program.loaded_forms(), 0);
}

// A program folder and the exact address that the document window must navigate to from it.
struct AddressCase {
  const char* program_folder;
  const char* address;
};

// Backslashes, blanks and letters stay as they stand; what would change the address's
// meaning is escaped.
TEST(document_window, navigates_once_to_the_file_address_of_the_document) {
  // A trailing backslash adds no second separator, and a drive root or a UNC path is kept as it
  // is. '#' becomes %23 and '%' becomes %25, so a percent sequence already in the path is escaped
  // again and stays literal. Blanks and non-ASCII letters pass through unchanged.
  const AddressCase cases[] = {
      {"D:\\Start", "file://D:\\Start\\VorInst.pdf"},
      {"D:\\Start\\", "file://D:\\Start\\VorInst.pdf"},
      {"D:\\", "file://D:\\VorInst.pdf"},
      {"D:\\Mein Ordner #1 100%", "file://D:\\Mein Ordner %231 100%25\\VorInst.pdf"},
      {"D:\\m%41\\Start", "file://D:\\m%2541\\Start\\VorInst.pdf"},
      {"D:\\%2e%2e\\Start", "file://D:\\%252e%252e\\Start\\VorInst.pdf"},
      {"D:\\CD #2\\Start", "file://D:\\CD %232\\Start\\VorInst.pdf"},
      {"D:\\Setup%20files\\Start", "file://D:\\Setup%2520files\\Start\\VorInst.pdf"},
      {u8"D:\\\u00dcbersicht \u00e4\u00f6\u00fc",
       u8"file://D:\\\u00dcbersicht \u00e4\u00f6\u00fc\\VorInst.pdf"},
      {"\\\\server\\share\\Start", "file://\\\\server\\share\\Start\\VorInst.pdf"},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.program_folder);
    // The program folder belongs to the platform, so each case needs its own platform and program.
    headless::HeadlessPlatform platform;
    platform.set_program_folder(c.program_folder);
    forms::Program program(platform);
    startscreen::frm_ShowPDF window(program);
    window.sPDFName = "VorInst.pdf";
    // sPDFName is set first because the caption is the first use of the window: that use loads the
    // form and navigates.
    window.set_caption("Vor der Installation - [VorInst.pdf]");
    EXPECT_EQ(platform.last_window().browser(WebBrowser1)->navigations,
              std::vector<std::string>{c.address});
  }
}

// sPDFName is a plain field. Changing it after the window has loaded has no effect until an unload
// and a new show build the next window.
TEST(document_window, its_name_takes_effect_at_the_next_loading_only) {
  headless::HeadlessPlatform platform;
  platform.set_program_folder("D:\\Start");
  forms::Program program(platform);
  startscreen::frm_ShowPDF window(program);
  window.sPDFName = "VorInst.pdf";
  EXPECT_FALSE(window.loaded());
  EXPECT_EQ(platform.window_count(), 0u);

  // This first use loads the form with VorInst.pdf. The later caption reuses the same window, so
  // only one navigation is recorded.
  window.set_caption("PDF");
  window.sPDFName = "NachInst.pdf";
  window.set_caption("again");
  EXPECT_EQ(platform.window_count(), 1u);
  EXPECT_EQ(platform.window(0).browser(WebBrowser1)->navigations,
            std::vector<std::string>{"file://D:\\Start\\VorInst.pdf"});

  // Unloading and showing builds window 1, which navigates to the name that was current when it
  // loaded.
  window.unload();
  window.show();
  ASSERT_EQ(platform.window_count(), 2u);
  EXPECT_EQ(platform.window(1).browser(WebBrowser1)->navigations,
            std::vector<std::string>{"file://D:\\Start\\NachInst.pdf"});
}

// An outer window size and the browser size expected from it.
struct SizeCase {
  float outer_width, outer_height;
  float width, height;
};

// The browser is 350 narrower and 670 lower than the outer size, each side clamped at zero on its
// own. For example, 12000 x 9000 gives 11650 x 8330, and 0 x 10000 gives 0 x 9330. Fractions are
// kept.
TEST(document_window, sizes_its_browser_from_the_outer_size_never_below_zero) {
  const SizeCase cases[] = {
      {12000.0f, 9000.0f, 11650.0f, 8330.0f},
      {350.0f, 670.0f, 0.0f, 0.0f},
      {349.0f, 669.0f, 0.0f, 0.0f},  // minimized, or dragged very small
      {0.0f, 10000.0f, 0.0f, 9330.0f},
      {12000.5f, 9000.25f, 11650.5f, 8330.25f},
      {30720.0f, 17280.0f, 30370.0f, 16610.0f},  // maximized on a large screen
  };
  headless::HeadlessPlatform platform;
  forms::Program program(platform);
  startscreen::frm_ShowPDF window(program);
  window.show();
  headless::WindowRecord& native = platform.window(0);
  // Sized when first shown: the layout's client area plus the frame.
  EXPECT_EQ(native.browser(WebBrowser1)->width, 10950.0f + headless::kFrameWidth - 350.0f);
  EXPECT_EQ(native.browser(WebBrowser1)->height, 10020.0f + headless::kFrameHeight - 670.0f);
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.outer_width << " x " << c.outer_height);
    native.resize(c.outer_width, c.outer_height);
    EXPECT_EQ(native.browser(WebBrowser1)->width, c.width);
    EXPECT_EQ(native.browser(WebBrowser1)->height, c.height);
  }
}

}  // namespace
