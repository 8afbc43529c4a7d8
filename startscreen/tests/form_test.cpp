// The forms layer: when a form loads and unloads, modal showing, and the program's count
// of loaded forms.

#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/form.h"
#include "headless/headless_platform.h"

namespace {

// A single graphical button at index 0 of the controls; TestForm binds to it by that index. "Test"
// is the caption that each newly built window shows.
forms::FormLayout layout() {
  forms::ControlLayout button{};
  button.kind = forms::ControlKind::GraphicalButton;
  button.name = "cmd_Test";
  button.parent = forms::kNoParent;
  button.rect = {0, 0, 1500, 450};
  button.tab_index = 0;
  return forms::FormLayout{"Test", forms::WindowStyle::Sizable, 3000, 3000, {button}};
}

class TestForm : public forms::Form {
 public:
  explicit TestForm(forms::Program& program) : Form(program, layout()), button(*this, 0) {}
  std::string text;  // a plain member: never loads the window
  forms::CommandButton button;
  // These counts show how often the form ran on_load and on_resize.
  int loads = 0;
  int resizes = 0;

 private:
  void on_load() override { ++loads; }
  void on_resize() override { ++resizes; }
};

// platform is declared before program, so it is constructed first and program is built on a live
// platform.
struct forms_layer : ::testing::Test {
  headless::HeadlessPlatform platform;
  forms::Program program{platform};
};

// Any window use loads the form once. Later uses reuse that window, and the form stays hidden and
// gets no resize until show. The caption shown is the last one set.
TEST_F(forms_layer, a_form_loads_at_the_first_use_of_its_window_only) {
  TestForm form(program);
  form.text = "member";
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(platform.window_count(), 0u);

  form.set_caption("first");
  form.set_caption("second");
  form.button.set_enabled(false);
  EXPECT_EQ(form.loads, 1);
  EXPECT_EQ(form.resizes, 0);
  EXPECT_EQ(platform.window_count(), 1u);
  EXPECT_EQ(program.loaded_forms(), 1);
  EXPECT_FALSE(platform.window(0).visible());

  form.show();
  EXPECT_EQ(form.resizes, 1);
  EXPECT_EQ(platform.window(0).caption_when_shown(), "second");
}

// After the close box, the next use builds window 1 and runs on_load again. Its caption is the
// layout's own, and the disabled state reaches the new window.
TEST_F(forms_layer, the_close_box_unloads_the_window_and_the_next_use_builds_a_new_one) {
  TestForm form(program);
  form.show();
  EXPECT_TRUE(platform.window(0).close_box());
  EXPECT_FALSE(form.loaded());
  EXPECT_TRUE(platform.window(0).destroyed());
  EXPECT_EQ(program.loaded_forms(), 0);

  form.button.set_enabled(false);
  EXPECT_EQ(platform.window_count(), 2u);
  EXPECT_EQ(form.loads, 2);
  EXPECT_EQ(platform.window(1).caption(), "Test");
  EXPECT_FALSE(platform.window(1).enabled(0));
}

// The queued callbacks run in order inside show_modal. The first checks that the owner is blocked
// and the dialog is not; the second closes the dialog, which ends the wait.
TEST_F(forms_layer, a_modal_form_returns_once_closed_and_blocks_the_others_meanwhile) {
  TestForm owner(program);
  TestForm dialog(program);
  owner.show();
  platform.queue([&] {
    EXPECT_EQ(program.loaded_forms(), 2);
    EXPECT_FALSE(platform.window(0).click(0));
    EXPECT_FALSE(platform.window(0).mouse_move(0));
    EXPECT_TRUE(platform.window(1).click(0));
  });
  platform.queue([&] { platform.window(1).close_box(); });
  dialog.show_modal();
  EXPECT_EQ(platform.queued(), 0u);
  EXPECT_FALSE(dialog.loaded());
  EXPECT_TRUE(platform.window(0).click(0));
}

// With nothing queued, nothing could ever close the dialog, so show_modal throws instead of
// waiting.
TEST_F(forms_layer, a_modal_form_with_nothing_left_to_do_fails_instead_of_hanging) {
  TestForm dialog(program);
  EXPECT_THROW(dialog.show_modal(), std::logic_error);
}

// While creation fails, every use does nothing: the form stays unloaded, its outer width reads 0
// and run returns. Once creation works, the caption "caption" set during the failure is not kept,
// and the window shows the layout's "Test".
TEST_F(forms_layer, a_window_that_cannot_be_created_leaves_its_form_unloaded) {
  platform.set_windows_fail(true);
  TestForm form(program);
  form.set_caption("caption");
  form.button.set_enabled(false);
  form.show();
  form.show_modal();  // returns at once: there is nothing to wait for
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.loads, 0);
  EXPECT_EQ(form.outer_width(), 0.0f);
  EXPECT_EQ(program.loaded_forms(), 0);
  program.run();  // no form loaded: ends at once

  // A later use tries again.
  platform.set_windows_fail(false);
  form.show();
  EXPECT_TRUE(form.loaded());
  EXPECT_EQ(platform.window(0).caption_when_shown(), "Test");
}

// Of the five calls a, a, b, b, a, only the three that change the picture reach the window.
TEST_F(forms_layer, a_buttons_picture_reaches_the_window_only_when_it_changes) {
  platform.add_file("D:\\a.bmp");
  platform.add_file("D:\\b.bmp");
  const forms::PicturePtr a = platform.load_picture("D:\\a.bmp");
  const forms::PicturePtr b = platform.load_picture("D:\\b.bmp");
  TestForm form(program);
  form.button.set_picture(a);
  form.button.set_picture(a);
  form.button.set_picture(b);
  form.button.set_picture(b);
  form.button.set_picture(a);
  EXPECT_EQ(platform.window(0).picture_sets(0), 3);
  EXPECT_EQ(platform.window(0).shown_picture(0), "D:\\a.bmp");

  // A new window shows its layout's picture again, so the same picture is set anew.
  form.unload();
  // The unloaded form builds window 1. It counts one set of a, even though a was the last picture
  // set on window 0.
  form.button.set_picture(a);
  EXPECT_EQ(platform.window(1).picture_sets(0), 1);
}

}  // namespace
