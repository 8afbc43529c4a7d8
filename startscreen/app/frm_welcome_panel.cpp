#include "app/frm_welcome_panel.h"

#include "app/folders.h"
#include "app/layouts.h"

namespace startscreen {

namespace {

constexpr const char* kVorInstHover = "Images\\button_vor_inst_mouseover.bmp";
constexpr const char* kVorInstDefault = "Images\\button_vor_inst_default.bmp";
constexpr const char* kInstHover = "Images\\button_addn_inst_mouseover.bmp";
constexpr const char* kInstDefault = "Images\\button_addn_inst_default.bmp";
constexpr const char* kNachInstHover = "Images\\button_nach_inst_mouseover.bmp";
constexpr const char* kNachInstDefault = "Images\\button_nach_inst_default.bmp";
constexpr const char* kBeendenHover = "Images\\button_beenden_mouseover.bmp";
constexpr const char* kBeendenDefault = "Images\\button_beenden_default.bmp";

}  // namespace

frm_WelcomePanel::frm_WelcomePanel(forms::Program& program)
    : Form(program, welcome_panel::layout()),
      cmd_VorInst(*this, welcome_panel::cmd_VorInst),
      cmd_Inst(*this, welcome_panel::cmd_Inst),
      cmd_NachInst(*this, welcome_panel::cmd_NachInst),
      cmd_Beenden(*this, welcome_panel::cmd_Beenden),
      bitmaps_(program.platform()) {}

void frm_WelcomePanel::on_load() {
  sAppPath = folder_text(platform().program_folder());
  sParentPath = parent_folder(sAppPath);

  if (!FileExists(sAppPath + "VorInst.pdf")) cmd_VorInst.set_enabled(false);
  // Without a folder above there is nothing to start: "Setup.exe" alone would name a file
  // of the current folder.
  if (sParentPath.empty() || !FileExists(sParentPath + "Setup.exe")) cmd_Inst.set_enabled(false);
  if (!FileExists(sAppPath + "NachInst.pdf")) cmd_NachInst.set_enabled(false);
}

// True only for a file: a folder or a volume label of that name does not count, and a failed
// query means that the file is absent.
bool frm_WelcomePanel::FileExists(std::string path) {
  return platform().entry_kind(path) == forms::EntryKind::File;
}

void frm_WelcomePanel::on_click(forms::ControlId control) {
  switch (control) {
    case welcome_panel::cmd_VorInst: return cmd_VorInst_Click();
    case welcome_panel::cmd_Inst: return cmd_Inst_Click();
    case welcome_panel::cmd_NachInst: return cmd_NachInst_Click();
    case welcome_panel::cmd_Beenden: return cmd_Beenden_Click();
    default: return;
  }
}

void frm_WelcomePanel::on_mouse_move(forms::ControlId control) {
  switch (control) {
    case welcome_panel::Picture1: return Picture1_MouseMove();
    case welcome_panel::cmd_VorInst: return cmd_VorInst_MouseMove();
    case welcome_panel::cmd_Inst: return cmd_Inst_MouseMove();
    case welcome_panel::cmd_NachInst: return cmd_NachInst_MouseMove();
    case welcome_panel::cmd_Beenden: return cmd_Beenden_MouseMove();
    default: return;
  }
}

frm_ShowPDF& frm_WelcomePanel::ShowPDF() {
  if (!show_pdf_) show_pdf_ = std::make_unique<frm_ShowPDF>(program());
  return *show_pdf_;
}

void frm_WelcomePanel::cmd_VorInst_Click() {
  show_document("VorInst.pdf", "Vor der Installation - [VorInst.pdf]");
}

void frm_WelcomePanel::cmd_NachInst_Click() {
  show_document("NachInst.pdf", "Nach der Installation - [NachInst.pdf]");
}

void frm_WelcomePanel::show_document(const char* name, const char* caption) {
  frm_ShowPDF& window = ShowPDF();
  // The name first: setting the caption loads the window, and loading navigates to it.
  window.sPDFName = name;
  window.set_caption(caption);
  window.show_modal();
}

void frm_WelcomePanel::cmd_Inst_Click() {
  if (sParentPath.empty()) return;
  // A failed start leaves the start screen as it is; there is nothing better to offer.
  platform().start_program(sParentPath + "Setup.exe", forms::StartWindow::MinimizedActive);
}

void frm_WelcomePanel::cmd_Beenden_Click() { unload(); }

void frm_WelcomePanel::show_bitmap(forms::CommandButton& button, const char* name) {
  // A bitmap that cannot be read leaves the button's picture as it is.
  if (forms::PicturePtr picture = bitmaps_.load(sAppPath + name)) button.set_picture(picture);
}

void frm_WelcomePanel::cmd_VorInst_MouseMove() { show_bitmap(cmd_VorInst, kVorInstHover); }
void frm_WelcomePanel::cmd_Inst_MouseMove() { show_bitmap(cmd_Inst, kInstHover); }
void frm_WelcomePanel::cmd_NachInst_MouseMove() { show_bitmap(cmd_NachInst, kNachInstHover); }
void frm_WelcomePanel::cmd_Beenden_MouseMove() { show_bitmap(cmd_Beenden, kBeendenHover); }

void frm_WelcomePanel::Picture1_MouseMove() {
  show_bitmap(cmd_VorInst, kVorInstDefault);
  show_bitmap(cmd_Inst, kInstDefault);
  show_bitmap(cmd_NachInst, kNachInstDefault);
  show_bitmap(cmd_Beenden, kBeendenDefault);
}

}  // namespace startscreen
