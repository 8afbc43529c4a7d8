/*
 * Implements the in-memory backend. HeadlessPlatform keeps a case-folded map of files, logs every
 * picture load and program start, and owns each WindowRecord it creates, while create_window hands
 * the form only a HeadlessWindow that refers to its record. Destroying that handle clears the
 * record's events pointer, which is what destroyed() tests, so the record stays readable
 * afterwards. WindowRecord's input methods first ask takes_input, which consults the platform's
 * newest shown modal window, then route moves, presses and releases through the held-button
 * capture to the form's WindowEvents. run_until runs queued test actions until its predicate
 * holds.
 */
#include "headless/headless_platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace headless {

namespace {

// Lowers byte by byte; the unsigned char cast keeps bytes above 127 from reaching tolower as
// negative values.
std::string folded(const std::string& path) {
  std::string key = path;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

// The window as the forms see it: a handle on the record, which outlives it.
class HeadlessWindow : public forms::NativeWindow {
 public:
  explicit HeadlessWindow(WindowRecord& record) : record_(record) {}
  // Clearing events_ is what marks the record destroyed; hiding it and dropping the capture leaves
  // no pressed state for shown_picture to report.
  ~HeadlessWindow() override {
    record_.events_ = nullptr;
    record_.visible_ = false;
    record_.held_ = forms::kNoParent;
    record_.held_buttons_.clear();
  }

  void set_caption(const std::string& caption) override { record_.caption_ = caption; }
  void set_enabled(forms::ControlId button, bool enabled) override {
    record_.control(button).enabled = enabled;
  }
  void set_picture(forms::ControlId button, forms::PicturePtr normal_picture) override {
    WindowRecord::Control& control = record_.control(button);
    control.normal_picture = std::move(normal_picture);
    // Counts every call, even one that sets the same picture again, so a test can see how often
    // the form replaced it.
    ++control.picture_sets;
  }
  forms::Browser* browser(forms::ControlId control) override { return record_.browser(control); }
  float outer_width() const override { return record_.outer_width_; }
  float outer_height() const override { return record_.outer_height_; }
  // The caption is saved at this moment so a test still sees it after later changes; resized is
  // raised here because WindowEvents promises one call when the window is first shown.
  void show(bool modal) override {
    record_.visible_ = true;
    record_.modal_ = modal;
    record_.caption_when_shown_ = record_.caption_;
    record_.events_->resized();
  }

 private:
  WindowRecord& record_;
};

WindowRecord::WindowRecord(HeadlessPlatform& platform, const forms::FormLayout& layout,
                           forms::WindowEvents& events, bool with_browsers)
    : platform_(platform),
      layout_(layout),
      events_(&events),
      controls_(layout.controls.size()),
      caption_(layout.caption) {
  // Only a sizable window has a frame: a 9000 by 6000 client area gives 9240 by 6585 outer twips,
  // a borderless one stays 9000 by 6000.
  const bool framed = layout.style == forms::WindowStyle::Sizable;
  outer_width_ = static_cast<float>(layout.client_width) + (framed ? kFrameWidth : 0.0f);
  outer_height_ = static_cast<float>(layout.client_height) + (framed ? kFrameHeight : 0.0f);
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const forms::ControlLayout& control = layout.controls[i];
    // With browsers set to fail no browser is made, so browser() returns null as the Browser
    // interface allows.
    if (control.kind == forms::ControlKind::Browser && with_browsers)
      controls_[i].browser = std::make_unique<HeadlessBrowser>(control.rect);
  }
}

const WindowRecord::Control& WindowRecord::control(forms::ControlId id) const {
  // at() throws std::out_of_range for an id outside the layout, kNoParent included.
  return controls_.at(static_cast<std::size_t>(id));
}

WindowRecord::Control& WindowRecord::control(forms::ControlId id) {
  return controls_.at(static_cast<std::size_t>(id));
}

bool WindowRecord::enabled(forms::ControlId control_id) const {
  return control(control_id).enabled;
}

std::string WindowRecord::shown_picture(forms::ControlId control_id) const {
  const Control& state = control(control_id);
  const forms::ControlLayout& layout = layout_.controls.at(static_cast<std::size_t>(control_id));
  const forms::EmbeddedBitmap* embedded = layout.picture;
  // Disabled outranks pressed, which outranks a picture the program set; a disabled button without
  // a disabled picture falls through to its normal one, and a control with no picture at all
  // yields an empty string.
  if (!state.enabled && layout.disabled_picture) {
    embedded = layout.disabled_picture;
  } else if (pushed(control_id) && layout.down_picture) {
    embedded = layout.down_picture;
  } else if (state.normal_picture) {
    return source_of(state.normal_picture);
  }
  return embedded ? "embedded:" + std::string(embedded->name) : std::string();
}

int WindowRecord::picture_sets(forms::ControlId control_id) const {
  return control(control_id).picture_sets;
}

HeadlessBrowser* WindowRecord::browser(forms::ControlId control_id) {
  return control(control_id).browser.get();
}

bool WindowRecord::takes_input() const {
  if (destroyed() || !visible_) return false;
  const WindowRecord* modal = platform_.modal_window();
  return modal == nullptr || modal == this;
}

bool WindowRecord::pushed(forms::ControlId button) const {
  // A right- or middle-button capture never shows the pressed picture, and neither does a left
  // press once the pointer has left the button.
  return held_ == button && pointer_over_ == button && holds(MouseButton::Left);
}

bool WindowRecord::holds(MouseButton button) const {
  return std::find(held_buttons_.begin(), held_buttons_.end(), button) != held_buttons_.end();
}

bool WindowRecord::mouse_move(forms::ControlId over) {
  if (!takes_input()) return false;
  pointer_over_ = over;
  forms::ControlId target = over;
  // Under capture every move goes to the held button, enabled or not; otherwise the walk climbs
  // parents past disabled controls, and a move over the bare client area (over == kNoParent)
  // raises nothing.
  if (held_ != forms::kNoParent) {
    target = held_;
  } else {
    // A disabled control raises no mouse events: the control under it does.
    while (target != forms::kNoParent && !control(target).enabled)
      target = layout_.controls.at(static_cast<std::size_t>(target)).parent;
    if (target == forms::kNoParent) return false;
  }
  events_->mouse_move(target);
  return true;
}

// A press while the mouse is captured goes to the captured button, wherever the pointer is.
bool WindowRecord::press(forms::ControlId over, MouseButton button) {
  // A mouse button already held cannot go down twice; only an enabled graphical button starts a
  // capture, but during a capture further buttons join it wherever the pointer is.
  if (!takes_input() || holds(button)) return false;
  if (held_ == forms::kNoParent) {
    const forms::ControlLayout& layout = layout_.controls.at(static_cast<std::size_t>(over));
    if (layout.kind != forms::ControlKind::GraphicalButton || !control(over).enabled)
      return false;
    held_ = over;
  }
  pointer_over_ = over;
  held_buttons_.push_back(button);
  return true;
}

// Only the left button clicks, released over the button it went down on.
bool WindowRecord::release(forms::ControlId over, MouseButton button) {
  // Release skips takes_input, so a capture can still end after the window is hidden or a modal
  // window appears.
  if (destroyed() || !holds(button)) return false;
  pointer_over_ = over;
  held_buttons_.erase(std::find(held_buttons_.begin(), held_buttons_.end(), button));
  const forms::ControlId pressed = held_;
  // The capture ends only with the last held button: pressing left then right on button 3 and
  // releasing left over it clicks 3 while 3 stays captured.
  if (held_buttons_.empty()) held_ = forms::kNoParent;
  if (button == MouseButton::Left && over == pressed) events_->click(pressed);
  return true;
}

// The release runs only if the press was taken.
bool WindowRecord::click(forms::ControlId button) { return press(button) && release(button); }

bool WindowRecord::close_box() {
  // Only sizable windows have a close box.
  if (!takes_input() || layout_.style != forms::WindowStyle::Sizable) return false;
  events_->close_box();
  return true;
}

bool WindowRecord::resize(float outer_width, float outer_height) {
  // Resizing ignores modal windows, unlike the other input.
  if (destroyed() || !visible_) return false;
  outer_width_ = outer_width;
  outer_height_ = outer_height;
  events_->resized();
  return true;
}

void HeadlessPlatform::add_entry(const std::string& path, forms::EntryKind kind) {
  // Replaces any earlier entry under the same folded path, an unreadable file included.
  files_[folded(path)] = File{kind, true};
}

void HeadlessPlatform::add_unreadable_file(const std::string& path) {
  files_[folded(path)] = File{forms::EntryKind::File, false};
}

void HeadlessPlatform::remove(const std::string& path) { files_.erase(folded(path)); }

int HeadlessPlatform::load_count(const std::string& path) const {
  // Compares the exact spelling, unlike the folded file map.
  return static_cast<int>(std::count(picture_loads_.begin(), picture_loads_.end(), path));
}

const WindowRecord* HeadlessPlatform::modal_window() const {
  // Scans newest first, so the most recently created shown modal window is the one that keeps the
  // others from input.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    const WindowRecord& window = **it;
    if (!window.destroyed() && window.visible() && window.modal()) return &window;
  }
  return nullptr;
}

std::optional<forms::EntryKind> HeadlessPlatform::entry_kind(const std::string& path) {
  auto found = files_.find(folded(path));
  if (found == files_.end()) return std::nullopt;
  return found->second.kind;
}

forms::PicturePtr HeadlessPlatform::load_picture(const std::string& path) {
  // Logged before the lookup, so failed loads count too; a picture comes only from a readable File
  // entry and keeps the caller's spelling as its source.
  picture_loads_.push_back(path);
  auto found = files_.find(folded(path));
  if (found == files_.end() || !found->second.picture ||
      found->second.kind != forms::EntryKind::File)
    return nullptr;
  return std::make_shared<HeadlessPicture>(path);
}

bool HeadlessPlatform::start_program(const std::string& path, forms::StartWindow window) {
  // Recorded even when starts are set to fail.
  started_.push_back(StartedProgram{path, window});
  return !starts_fail_;
}

std::unique_ptr<forms::NativeWindow> HeadlessPlatform::create_window(
    const forms::FormLayout& layout, forms::WindowEvents& events) {
  // Returning before the push leaves no record of a failed window.
  if (windows_fail_) return nullptr;
  // Records are held by unique_ptr so the reference inside each HeadlessWindow survives the vector
  // growing.
  windows_.push_back(std::make_unique<WindowRecord>(*this, layout, events, !browsers_fail_));
  return std::make_unique<HeadlessWindow>(*windows_.back());
}

void HeadlessPlatform::run_until(const std::function<bool()>& done) {
  while (!done()) {
    // Queued actions may queue more; an empty queue throws rather than blocking forever.
    if (queue_.empty())
      throw std::logic_error("the event loop waits, but the test queued nothing more");
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    action();
  }
}

std::string source_of(const forms::PicturePtr& picture) {
  // A picture from any other backend, like null, yields an empty source.
  const auto* headless = dynamic_cast<const HeadlessPicture*>(picture.get());
  return headless ? headless->source() : std::string();
}

}  // namespace headless
