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

const forms::FormLayout& layout();
}  // namespace welcome_panel

namespace show_pdf {
inline constexpr forms::ControlId WebBrowser1 = 0;
inline constexpr const char* kWebBrowserClassId = "{8856F961-340A-11D0-A96B-00C04FD705A2}";

const forms::FormLayout& layout();
}  // namespace show_pdf

}  // namespace startscreen
