#pragma once
// A medium on the headless platform: the program's folder with both documents and the
// bitmaps of the form's table, "Setup.exe" in the folder above, and the start form opened
// on it.

#include <memory>
#include <string>

#include "app/folders.h"
#include "app/frm_welcome_panel.h"
#include "app/layouts.h"
#include "forms/form.h"
#include "headless/headless_platform.h"

namespace medium {

// Lays out a complete medium with the program in `program_folder` and the setup program
// in `parent_folder` (a folder text).
inline void lay_out(headless::HeadlessPlatform& platform, const std::string& program_folder,
                    const std::string& parent_folder) {
  platform.set_program_folder(program_folder);
  const std::string folder = startscreen::folder_text(program_folder);
  platform.add_file(folder + "VorInst.pdf");
  platform.add_file(folder + "NachInst.pdf");
  platform.add_folder(folder + "Images");
  for (const auto& bitmaps : startscreen::welcome_panel::kButtonBitmaps) {
    platform.add_file(folder + bitmaps.hover);
    platform.add_file(folder + bitmaps.by_default);
  }
  platform.add_file(parent_folder + "Setup.exe");
}

// The start form on a headless platform, with the medium in D:\Medium.
struct StartScreen {
  static constexpr const char* kFolder = "D:\\Medium\\Start";
  static constexpr const char* kImages = "D:\\Medium\\Start\\Images\\";

  StartScreen() { lay_out(platform, kFolder, "D:\\Medium\\"); }

  // Loads and shows the start form, as the program's start does.
  headless::WindowRecord& open() {
    form = std::make_unique<startscreen::frm_WelcomePanel>(program);
    form->show();
    return platform.window(0);
  }

  headless::HeadlessPlatform platform;
  forms::Program program{platform};
  std::unique_ptr<startscreen::frm_WelcomePanel> form;
};

}  // namespace medium
