#include "app/frm_welcome_panel.h"

#include "app/folders.h"
#include "app/layouts.h"

namespace startscreen {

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
  if (control == welcome_panel::Picture1) return Picture1_MouseMove();
  for (const welcome_panel::ButtonBitmaps& bitmaps : welcome_panel::kButtonBitmaps)
    if (bitmaps.button == control) return cmd_MouseMove(bitmaps);
}

frm_ShowPDF& frm_WelcomePanel::document_window() {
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
  frm_ShowPDF& window = document_window();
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

void frm_WelcomePanel::show_bitmap(forms::ControlId button, const char* name) {
  // A bitmap that cannot be read leaves the button's picture as it is.
  if (forms::PicturePtr picture = bitmaps_.load(sAppPath + name))
    forms::CommandButton(*this, button).set_picture(picture);
}

void frm_WelcomePanel::cmd_MouseMove(const welcome_panel::ButtonBitmaps& bitmaps) {
  show_bitmap(bitmaps.button, bitmaps.hover);
}

void frm_WelcomePanel::Picture1_MouseMove() {
  for (const welcome_panel::ButtonBitmaps& bitmaps : welcome_panel::kButtonBitmaps)
    show_bitmap(bitmaps.button, bitmaps.by_default);
}

}  // namespace startscreen
