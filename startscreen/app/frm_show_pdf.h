#pragma once
// The document window: the system's web browser control showing one document file from
// the program's own folder.

#include <string>

#include "forms/form.h"

namespace startscreen {

class frm_ShowPDF : public forms::Form {
 public:
  explicit frm_ShowPDF(forms::Program& program);

  // The bare file name of the document. Setting it does not load the window; the next
  // loading navigates to it.
  std::string sPDFName;

  forms::WebBrowser WebBrowser1;

 private:
  void on_load() override;
  void on_resize() override;
};

}  // namespace startscreen
