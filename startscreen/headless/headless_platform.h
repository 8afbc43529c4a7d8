#pragma once
// The headless backend: windows, files and started programs kept in memory, so that tests
// drive the forms without a display.
//
// Windows stay on record after they have been destroyed, so that a test can still look at
// what they showed. Input is given the way a user gives it and is routed as the real
// platform routes it: a disabled button's mouse moves go to the control under it, a button
// on which any mouse button went down receives every mouse move until the last one is
// released, and while a modal window is shown no other window takes input.
//
// Everything is deterministic: a sizable window's frame adds fixed amounts to its client
// area, and the event loop runs queued actions; when it has to wait with nothing queued it
// throws, so that a test that forgot to close a window fails instead of hanging.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/platform.h"

namespace headless {

// What a sizable window's frame and title bar add to its client area, in twips.
inline constexpr float kFrameWidth = 240.0f;
inline constexpr float kFrameHeight = 585.0f;

// A picture that only knows where it came from.
class HeadlessPicture : public forms::Picture {
 public:
  explicit HeadlessPicture(std::string source) : source_(std::move(source)) {}
  const std::string& source() const { return source_; }

 private:
  std::string source_;
};

enum class MouseButton { Left, Right, Middle };

struct StartedProgram {
  std::string path;
  forms::StartWindow window;
};

// One browser control, as the program left it.
class HeadlessBrowser : public forms::Browser {
 public:
  explicit HeadlessBrowser(const forms::Rect& rect)
      : width(static_cast<float>(rect.width)), height(static_cast<float>(rect.height)) {}
  void navigate2(const std::string& url) override { navigations.push_back(url); }
  void set_width(float twips) override { width = twips; }
  void set_height(float twips) override { height = twips; }

  std::vector<std::string> navigations;
  float width;
  float height;
};

class HeadlessPlatform;

// One window, alive or destroyed.
class WindowRecord {
 public:
  WindowRecord(HeadlessPlatform& platform, const forms::FormLayout& layout,
               forms::WindowEvents& events, bool with_browsers);

  const forms::FormLayout& layout() const { return layout_; }
  bool destroyed() const { return events_ == nullptr; }
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }
  const std::string& caption() const { return caption_; }
  // The caption that the window had when it was shown; empty when it never was.
  const std::string& caption_when_shown() const { return caption_when_shown_; }
  float outer_width() const { return outer_width_; }
  float outer_height() const { return outer_height_; }

  bool enabled(forms::ControlId control) const;
  // What the control shows now: a file's path, or "embedded:" and the name of a picture of
  // the layout (disabled, pressed, or normal, as the button's state picks). A button shows
  // its pressed picture while the left mouse button holds it and the pointer is over it.
  std::string shown_picture(forms::ControlId control) const;
  // How often the program replaced the control's normal picture.
  int picture_sets(forms::ControlId control) const;
  // The browser control; null when none was created.
  HeadlessBrowser* browser(forms::ControlId control);

  // Input. Each returns false when the window did not take it (destroyed, hidden, behind a
  // modal window, a disabled button, no close box).
  // `over` is the control under the pointer.
  bool mouse_move(forms::ControlId over);
  bool press(forms::ControlId over, MouseButton button = MouseButton::Left);
  bool release(forms::ControlId over, MouseButton button = MouseButton::Left);
  bool click(forms::ControlId button);  // left button pressed and released over the button
  bool close_box();
  bool resize(float outer_width, float outer_height);  // to an outer size in twips

 private:
  friend class HeadlessWindow;

  struct Control {
    bool enabled = true;
    forms::PicturePtr normal_picture;
    int picture_sets = 0;
    std::unique_ptr<HeadlessBrowser> browser;
  };

  bool takes_input() const;
  bool pushed(forms::ControlId button) const;
  bool holds(MouseButton button) const;
  const Control& control(forms::ControlId id) const;
  Control& control(forms::ControlId id);

  HeadlessPlatform& platform_;
  forms::FormLayout layout_;
  forms::WindowEvents* events_;
  std::vector<Control> controls_;
  std::string caption_;
  std::string caption_when_shown_;
  bool visible_ = false;
  bool modal_ = false;
  // The button that captured the mouse, and the mouse buttons held down on it.
  forms::ControlId held_ = forms::kNoParent;
  std::vector<MouseButton> held_buttons_;
  forms::ControlId pointer_over_ = forms::kNoParent;
  float outer_width_;
  float outer_height_;
};

class HeadlessPlatform : public forms::Platform {
 public:
  // The file system. Paths are Windows paths, compared without regard to letter case.
  void set_program_folder(std::string folder) { program_folder_ = std::move(folder); }
  void add_entry(const std::string& path, forms::EntryKind kind);
  void add_file(const std::string& path) { add_entry(path, forms::EntryKind::File); }
  void add_folder(const std::string& path) { add_entry(path, forms::EntryKind::Folder); }
  // A file that exists but holds no readable picture.
  void add_unreadable_file(const std::string& path);
  void remove(const std::string& path);

  // How often load_picture was asked for `path` in exactly this spelling, letter case included.
  int load_count(const std::string& path) const;
  const std::vector<StartedProgram>& started_programs() const { return started_; }
  void set_program_starts_fail(bool fail) { starts_fail_ = fail; }
  void set_browsers_fail(bool fail) { browsers_fail_ = fail; }
  // Windows that cannot be created leave no record.
  void set_windows_fail(bool fail) { windows_fail_ = fail; }

  std::size_t window_count() const { return windows_.size(); }
  // Windows in the order they were created.
  WindowRecord& window(std::size_t index) { return *windows_.at(index); }
  WindowRecord& last_window() { return *windows_.back(); }
  // The shown modal window that keeps the others from taking input, if any.
  const WindowRecord* modal_window() const;

  // Queues an action for the event loop: the way to act while a modal window is open.
  void queue(std::function<void()> action) { queue_.push_back(std::move(action)); }
  std::size_t queued() const { return queue_.size(); }

  std::string program_folder() override { return program_folder_; }
  std::optional<forms::EntryKind> entry_kind(const std::string& path) override;
  forms::PicturePtr load_picture(const std::string& path) override;
  bool start_program(const std::string& path, forms::StartWindow window) override;
  std::unique_ptr<forms::NativeWindow> create_window(const forms::FormLayout& layout,
                                                     forms::WindowEvents& events) override;
  void run_until(const std::function<bool()>& done) override;

 private:
  struct File {
    forms::EntryKind kind;
    bool picture;
  };

  std::string program_folder_;
  std::map<std::string, File> files_;  // by lower-case path
  std::vector<std::string> picture_loads_;  // every path load_picture was asked for
  std::vector<StartedProgram> started_;
  bool starts_fail_ = false;
  bool browsers_fail_ = false;
  bool windows_fail_ = false;
  std::vector<std::unique_ptr<WindowRecord>> windows_;
  std::deque<std::function<void()>> queue_;
};

// The source of a headless picture; empty for none.
std::string source_of(const forms::PicturePtr& picture);

}  // namespace headless
