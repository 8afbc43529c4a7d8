#pragma once
// The one narrow interface between the start screen and the platform that runs it.
//
// The forms layer (forms/) and the two forms are portable; everything that needs an
// operating system sits behind `Platform`. Two backends implement it: the Win32 backend
// puts real windows on screen, the headless backend keeps windows, files and started
// programs in memory so that tests can drive the forms without a display.
//
// Units: positions and sizes are twips (15 to the pixel at 96 dots per inch).
// Texts are UTF-8; only a backend converts.
// Paths are Windows paths on every backend, since the forms take them apart: rooted in a
// drive ("D:\") or a share ("\\server\share\"), names separated by backslashes, letter case
// without meaning.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

// A bitmap that the platform can draw. Only a platform creates one.
class Picture {
 public:
  virtual ~Picture() = default;
};
using PicturePtr = std::shared_ptr<const Picture>;

// A complete BMP file compiled into the program.
struct EmbeddedBitmap {
  std::string_view name;
  const unsigned char* data;
  std::size_t size;
};

struct Rect {
  int left, top, width, height;  // twips, relative to the parent
};

enum class ControlKind { PictureBox, GraphicalButton, Browser };

// Index of a control in its form's layout.
using ControlId = int;
inline constexpr ControlId kNoParent = -1;

struct ControlLayout {
  ControlKind kind;
  std::string name;             // "cmd_VorInst", ...
  ControlId parent;             // kNoParent: the form's client area
  Rect rect;                    // a picture box with a picture takes the picture's size
  int tab_index;                // order among the form's tab stops; -1: no tab stop
  const EmbeddedBitmap* picture = nullptr;           // picture box, or a button's normal picture
  const EmbeddedBitmap* down_picture = nullptr;      // button held down
  const EmbeddedBitmap* disabled_picture = nullptr;  // button disabled
  bool use_mask_color = false;  // pixels of the mask colour are left transparent
  std::string class_id;         // browser: the ActiveX class identifier
};

enum class WindowStyle {
  Borderless,  // no title bar or frame, centred on the screen, no taskbar button
  Sizable,     // title bar, system menu, minimize/maximize/close, system's default position
};

struct FormLayout {
  std::string caption;
  WindowStyle style;
  int client_width, client_height;  // twips
  std::vector<ControlLayout> controls;
};

// The mask colour of graphical buttons: the toolkit's default, as no form stores its own.
inline constexpr std::uint32_t kDefaultMaskColor = 0xC0C0C0;  // 0xRRGGBB, light grey

// What a native window reports to the form that owns it. Events arrive already routed
// as the platform routes them: a disabled button's mouse moves go to the control under it,
// and a held-down button receives every mouse move until it is released.
class WindowEvents {
 public:
  virtual void mouse_move(ControlId control) = 0;
  virtual void click(ControlId control) = 0;
  virtual void resized() = 0;    // also once when the window is first shown
  virtual void close_box() = 0;  // the user asked the window to close

 protected:
  ~WindowEvents() = default;
};

// The system's web browser control hosted in a window.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void navigate2(const std::string& url) = 0;
  virtual void set_width(float twips) = 0;
  virtual void set_height(float twips) = 0;
};

// A window built from a FormLayout, with its controls. Destroying it destroys the window.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void set_caption(const std::string& caption) = 0;
  virtual void set_enabled(ControlId button, bool enabled) = 0;
  virtual void set_picture(ControlId button, PicturePtr normal_picture) = 0;
  // Null when the control could not be created.
  virtual Browser* browser(ControlId control) = 0;
  // The window's outer size, border and title bar included, in twips.
  virtual float outer_width() const = 0;
  virtual float outer_height() const = 0;
  // Makes the window visible. A modal window keeps every other window of the program
  // from taking input until it is destroyed.
  virtual void show(bool modal) = 0;
};

// What a path names. Read-only, hidden, system and the like play no part: such a file is
// a file all the same.
enum class EntryKind { File, Folder, VolumeLabel };

// How a started program shows its first window.
enum class StartWindow {
  NormalActive,
  MinimizedActive,
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The folder of the running program; it may or may not end in a backslash.
  virtual std::string program_folder() = 0;
  // What the path names; nullopt when the query fails for whatever reason (nothing there,
  // no valid path, a medium that cannot be read, access refused).
  virtual std::optional<EntryKind> entry_kind(const std::string& path) = 0;
  // A picture read from a BMP file; null when it cannot be read.
  virtual PicturePtr load_picture(const std::string& path) = 0;
  // Starts a program by its full path, without arguments and without waiting for it.
  // False when it could not be started.
  virtual bool start_program(const std::string& path, StartWindow window) = 0;

  // Null when the window cannot be created. The form then stays unloaded and every use of
  // its window does nothing; a program whose start form cannot be created ends at once.
  virtual std::unique_ptr<NativeWindow> create_window(const FormLayout& layout,
                                                      WindowEvents& events) = 0;
  // Runs the event loop, one event at a time, until `done` holds.
  virtual void run_until(const std::function<bool()>& done) = 0;
};

}  // namespace forms
