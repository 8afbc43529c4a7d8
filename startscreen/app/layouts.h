#pragma once
// The layouts of the two forms: their windows, controls, places and pictures.

#include "forms/platform.h"

namespace startscreen {

namespace welcome_panel {
inline constexpr forms::ControlId Picture1 = 0;
inline constexpr forms::ControlId cmd_VorInst = 1;
inline constexpr forms::ControlId cmd_Inst = 2;
inline constexpr forms::ControlId cmd_NachInst = 3;
inline constexpr forms::ControlId cmd_Beenden = 4;

// Each button's bitmaps in the folder "Images", in the order in which the background resets
// them: the hover bitmap under the mouse, the default bitmap over the background.
struct ButtonBitmaps {
  forms::ControlId button;
  const char* hover;
  const char* by_default;
};
inline constexpr ButtonBitmaps kButtonBitmaps[] = {
    {cmd_VorInst, "Images\\button_vor_inst_mouseover.bmp", "Images\\button_vor_inst_default.bmp"},
    {cmd_Inst, "Images\\button_addn_inst_mouseover.bmp", "Images\\button_addn_inst_default.bmp"},
    {cmd_NachInst, "Images\\button_nach_inst_mouseover.bmp",
     "Images\\button_nach_inst_default.bmp"},
    {cmd_Beenden, "Images\\button_beenden_mouseover.bmp", "Images\\button_beenden_default.bmp"},
};

// Every control at the index of its ControlId.
const forms::FormLayout& layout();
}  // namespace welcome_panel

namespace show_pdf {
inline constexpr forms::ControlId WebBrowser1 = 0;
inline constexpr const char* kWebBrowserClassId = "{8856F961-340A-11D0-A96B-00C04FD705A2}";

const forms::FormLayout& layout();
}  // namespace show_pdf

}  // namespace startscreen
