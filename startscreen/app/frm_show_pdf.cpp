#include "app/frm_show_pdf.h"

#include <algorithm>

#include "app/folders.h"
#include "app/layouts.h"

namespace startscreen {

frm_ShowPDF::frm_ShowPDF(forms::Program& program)
    : Form(program, show_pdf::layout()), WebBrowser1(*this, show_pdf::WebBrowser1) {}

void frm_ShowPDF::on_load() {
  // The folder is worked out afresh: this window does not depend on the start form.
  const std::string folder = folder_text(platform().program_folder());
  WebBrowser1.navigate2(file_address(folder + sPDFName));
}

void frm_ShowPDF::on_resize() {
  // A window smaller than the margins (dragged small, minimized) gives the control no size
  // rather than a negative one.
  const float width = outer_width() - 350.0f;
  const float height = outer_height() - 670.0f;
  WebBrowser1.set_width(std::max(width, 0.0f));
  WebBrowser1.set_height(std::max(height, 0.0f));
}

}  // namespace startscreen
