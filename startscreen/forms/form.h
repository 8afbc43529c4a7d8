#pragma once
// A form: an object that exists with or without its window.
//
// Using a window property (caption, a control, showing) loads the form first: the window
// and its controls are built from the layout, then `on_load` runs. Plain data members of a
// derived form are not window properties and never load it. The close box unloads the form;
// the object stays and the next use loads a new window. The program ends when its last
// loaded form has been unloaded.

#include <string>
#include <vector>

#include "forms/platform.h"

namespace forms {

// The running program: its platform and the count of its loaded forms.
class Program {
 public:
  explicit Program(Platform& platform) : platform_(platform) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform() { return platform_; }
  int loaded_forms() const { return loaded_forms_; }
  // Runs the event loop until no form is loaded any more.
  void run();

 private:
  friend class Form;
  Platform& platform_;
  int loaded_forms_ = 0;
};

class Form : private WindowEvents {
 public:
  Form(Program& program, FormLayout layout);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  bool loaded() const { return window_ != nullptr; }
  // Builds the window from the layout and runs `on_load`; nothing when already loaded.
  // When the platform cannot create the window, the form stays unloaded.
  void load();
  // Destroys the window and its controls. Safe from inside one of the window's own events.
  void unload();

  void set_caption(const std::string& caption);
  // Shows the window, loading it first.
  void show();
  // Shows the window so that no other window of the program takes input, and runs the
  // event loop until the window has been unloaded.
  void show_modal();
  // The window's outer size, frame and title bar included, in twips.
  float outer_width();
  float outer_height();

 protected:
  Program& program() { return program_; }
  Platform& platform() { return program_.platform(); }

  virtual void on_load() {}
  virtual void on_resize() {}
  virtual void on_click(ControlId) {}
  virtual void on_mouse_move(ControlId) {}

 private:
  friend class CommandButton;
  friend class WebBrowser;

  // The window, loading it first; null when it cannot be created.
  NativeWindow* window();
  void set_enabled(ControlId button, bool enabled);
  void set_picture(ControlId button, PicturePtr picture);
  Browser* browser(ControlId control);

  void mouse_move(ControlId control) override { on_mouse_move(control); }
  void click(ControlId control) override { on_click(control); }
  void resized() override { on_resize(); }
  void close_box() override { unload(); }

  Program& program_;
  FormLayout layout_;
  std::unique_ptr<NativeWindow> window_;
  // The normal picture set on each control since loading; null while the layout's shows.
  std::vector<PicturePtr> normal_pictures_;
};

// A graphical command button of a form. Using it loads the form.
class CommandButton {
 public:
  CommandButton(Form& form, ControlId id) : form_(form), id_(id) {}
  void set_enabled(bool enabled) { form_.set_enabled(id_, enabled); }
  // Replaces the normal picture; the window is touched only when the picture changes.
  void set_picture(PicturePtr picture) { form_.set_picture(id_, std::move(picture)); }

 private:
  Form& form_;
  ControlId id_;
};

// The web browser control of a form. Using it loads the form. When the platform could
// not create the control, navigating and sizing it do nothing.
class WebBrowser {
 public:
  WebBrowser(Form& form, ControlId id) : form_(form), id_(id) {}
  void navigate2(const std::string& url);
  void set_width(float twips);
  void set_height(float twips);

 private:
  Form& form_;
  ControlId id_;
};

}  // namespace forms
