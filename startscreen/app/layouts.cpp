/*
 * Builds the layouts of the start form and the document window, each once, and hands them out by
 * reference. The helpers fill a value-initialized ControlLayout, and every graphical button is
 * made a child of the background picture box. by_id puts each control at the vector index equal to
 * its ControlId, so code holding an id can index the layout's controls with it. Each layout is
 * built on the first call of its accessor, through a function-local static.
 */
#include "app/layouts.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "pictures/pictures.h"

namespace startscreen {

namespace {

forms::ControlLayout control(forms::ControlKind kind, const char* name, forms::ControlId parent,
                             forms::Rect rect, int tab_index) {
  // Value-initialized, so members not set below, such as the pictures and the class id, keep the
  // state that value-initialization gives them.
  forms::ControlLayout control{};
  control.kind = kind;
  control.name = name;
  control.parent = parent;
  control.rect = rect;
  control.tab_index = tab_index;
  return control;
}

forms::ControlLayout button(const char* name, forms::Rect rect, int tab_index,
                            const forms::EmbeddedBitmap* normal,
                            const forms::EmbeddedBitmap* down,
                            const forms::EmbeddedBitmap* disabled, bool use_mask_color) {
  // Every button is parented to Picture1, the background picture box.
  forms::ControlLayout button = control(forms::ControlKind::GraphicalButton, name,
                                        welcome_panel::Picture1, rect, tab_index);
  button.picture = normal;
  button.down_picture = down;
  button.disabled_picture = disabled;
  button.use_mask_color = use_mask_color;
  return button;
}

// The controls at the indexes of their ids, whatever order they are listed in; an id
// beyond the list, or one given twice, stops the program at its first use of the layout.
std::vector<forms::ControlLayout> by_id(
    std::initializer_list<std::pair<forms::ControlId, forms::ControlLayout>> controls) {
  // Sized to the count of controls, so ids must run from 0 to that count minus one without gaps.
  // With five controls, id 5 makes taken.at throw std::out_of_range.
  std::vector<forms::ControlLayout> placed(controls.size());
  std::vector<bool> taken(controls.size());
  for (const auto& [id, control] : controls) {
    const auto index = static_cast<std::size_t>(id);
    if (taken.at(index)) throw std::logic_error("two controls share the id of " + control.name);
    taken[index] = true;
    placed[index] = control;
  }
  return placed;
}

forms::FormLayout make_welcome_panel() {
  using namespace pictures;
  using namespace welcome_panel;
  // Picture1 has no parent and tab index -1. Its 9600 by 7200 rect reaches slightly beyond the
  // 9585 by 7185 given to the form layout.
  forms::ControlLayout picture1 = control(forms::ControlKind::PictureBox, "Picture1",
                                          forms::kNoParent, {0, 0, 9600, 7200}, -1);
  picture1.picture = &background;
  // The order of the list does not matter because by_id places each control by its id. Only
  // cmd_VorInst and cmd_Beenden use the mask color, and cmd_Beenden has no disabled picture.
  return forms::FormLayout{
      "Installation",
      forms::WindowStyle::Borderless,
      9585,
      7185,
      by_id({{Picture1, picture1},
             {cmd_VorInst, button("cmd_VorInst", {5580, 2280, 3795, 495}, 1, &vor_inst_normal,
                                  &vor_inst_pressed, &vor_inst_disabled, true)},
             {cmd_Inst, button("cmd_Inst", {5580, 2880, 3795, 495}, 2, &inst_normal,
                               &inst_pressed, &inst_disabled, false)},
             {cmd_NachInst, button("cmd_NachInst", {5580, 3480, 3795, 495}, 3,
                                   &nach_inst_normal, &nach_inst_pressed, &nach_inst_disabled,
                                   false)},
             {cmd_Beenden, button("cmd_Beenden", {5580, 6060, 3735, 495}, 4, &beenden_normal,
                                  &beenden_pressed, nullptr, true)}})};
}

forms::FormLayout make_show_pdf() {
  forms::ControlLayout browser = control(forms::ControlKind::Browser, "WebBrowser1",
                                         forms::kNoParent, {120, 60, 10875, 9915}, 0);
  browser.class_id = show_pdf::kWebBrowserClassId;
  // A sizable window whose only control is the browser, so the browser lands at index 0 without
  // by_id.
  return forms::FormLayout{"PDF", forms::WindowStyle::Sizable, 10950, 10020, {browser}};
}

}  // namespace

const forms::FormLayout& welcome_panel::layout() {
  // Built on the first call and then reused. If make_welcome_panel throws, the static stays
  // uninitialized and the next call tries again.
  static const forms::FormLayout layout = make_welcome_panel();
  return layout;
}

const forms::FormLayout& show_pdf::layout() {
  static const forms::FormLayout layout = make_show_pdf();
  return layout;
}

}  // namespace startscreen
