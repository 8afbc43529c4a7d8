/*
 * Loading, unloading and the event loops of forms. A Form creates its window lazily: every window
 * property goes through window(), which loads on demand. Program counts the loaded forms, so that
 * run() and show_modal() know when to stop waiting.
 */
#include "forms/form.h"

#include <utility>

namespace forms {

void Program::run() {
  // Returns once the count reaches zero. A form that never loaded, or failed to, adds nothing to
  // it.
  platform_.run_until([this] { return loaded_forms_ == 0; });
}

Form::Form(Program& program, FormLayout layout) : program_(program), layout_(std::move(layout)) {}

Form::~Form() { unload(); }

void Form::load() {
  if (loaded()) return;
  window_ = program_.platform().create_window(layout_, *this);
  // A null window leaves the form unloaded, with no count change and no on_load.
  if (!window_) return;
  // One slot per control, sized before on_load so that picture changes made there find their slot.
  normal_pictures_.assign(layout_.controls.size(), nullptr);
  // Counted before on_load, so that an unload from within on_load brings the count back.
  ++program_.loaded_forms_;
  on_load();
}

void Form::unload() {
  if (!loaded()) return;
  // Cleared before the window goes, so that nothing can reach the dying window.
  std::unique_ptr<NativeWindow> window = std::move(window_);
  normal_pictures_.clear();
  --program_.loaded_forms_;
  window.reset();
}

NativeWindow* Form::window() {
  load();
  return window_.get();
}

void Form::set_caption(const std::string& caption) {
  if (NativeWindow* native = window()) native->set_caption(caption);
}

void Form::show() {
  if (NativeWindow* native = window()) native->show(false);
}

void Form::show_modal() {
  NativeWindow* native = window();
  if (!native) return;
  native->show(true);
  // A nested event loop that returns only once this form has been unloaded, for example by its
  // close box.
  program_.platform().run_until([this] { return !loaded(); });
}

float Form::outer_width() {
  NativeWindow* native = window();
  return native ? native->outer_width() : 0.0f;
}

float Form::outer_height() {
  NativeWindow* native = window();
  return native ? native->outer_height() : 0.0f;
}

void Form::set_enabled(ControlId button, bool enabled) {
  if (NativeWindow* native = window()) native->set_enabled(button, enabled);
}

void Form::set_picture(ControlId button, PicturePtr picture) {
  NativeWindow* native = window();
  if (!native) return;
  // at() throws for an id beyond the layout's controls.
  PicturePtr& shown = normal_pictures_.at(static_cast<std::size_t>(button));
  if (shown == picture) return;
  shown = picture;
  native->set_picture(button, std::move(picture));
}

Browser* Form::browser(ControlId control) {
  NativeWindow* native = window();
  return native ? native->browser(control) : nullptr;
}

void WebBrowser::navigate2(const std::string& url) {
  if (Browser* browser = form_.browser(id_)) browser->navigate2(url);
}

void WebBrowser::set_width(float twips) {
  if (Browser* browser = form_.browser(id_)) browser->set_width(twips);
}

void WebBrowser::set_height(float twips) {
  if (Browser* browser = form_.browser(id_)) browser->set_height(twips);
}

}  // namespace forms
