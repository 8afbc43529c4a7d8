#pragma once
// The start form: the background picture with its picture buttons.
//
// Its members and handlers keep the names that the form designer gave them (sAppPath,
// cmd_Inst_Click, Picture1_MouseMove), so that the code reads like the form's own record.

#include <memory>
#include <string>

#include "app/frm_show_pdf.h"
#include "app/layouts.h"
#include "forms/form.h"
#include "forms/picture_cache.h"

namespace startscreen {

class frm_WelcomePanel : public forms::Form {
 public:
  explicit frm_WelcomePanel(forms::Program& program);

  // Folder texts written once by the load handler: the program's folder and the folder
  // above it. `sParentPath` is empty when the program lies in a root folder.
  std::string sAppPath;
  std::string sParentPath;

  forms::CommandButton cmd_VorInst;
  forms::CommandButton cmd_Inst;
  forms::CommandButton cmd_NachInst;
  forms::CommandButton cmd_Beenden;

 private:
  void on_load() override;
  void on_click(forms::ControlId control) override;
  void on_mouse_move(forms::ControlId control) override;

  void cmd_VorInst_Click();
  void cmd_Inst_Click();
  void cmd_NachInst_Click();
  void cmd_Beenden_Click();
  void show_document(const char* name, const char* caption);

  // The buttons' mouse moves differ only in their button and its bitmaps, the rows of
  // welcome_panel::kButtonBitmaps.
  void cmd_MouseMove(const welcome_panel::ButtonBitmaps& bitmaps);
  void Picture1_MouseMove();
  void show_bitmap(forms::ControlId button, const char* name);

  bool FileExists(std::string path);

  // The one document window of the program, created at its first use.
  frm_ShowPDF& document_window();

  std::unique_ptr<frm_ShowPDF> show_pdf_;
  forms::PictureCache bitmaps_;
};

}  // namespace startscreen
