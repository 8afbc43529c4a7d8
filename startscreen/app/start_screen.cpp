/*
 * Creates the program and its start form, shows the form, then runs events until every form
 * unloads.
 */
#include "app/start_screen.h"

#include "app/frm_welcome_panel.h"

namespace startscreen {

void run(forms::Platform& platform) {
  forms::Program program(platform);
  frm_WelcomePanel start_form(program);
  start_form.show();
  program.run();
}

}  // namespace startscreen
