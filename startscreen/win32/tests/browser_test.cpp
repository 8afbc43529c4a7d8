// The browser control as the Win32 backend hosts it: the control takes the address handed to
// Navigate2 for exactly the document's path, whatever the folder's name holds.

#include <gtest/gtest.h>

#include <exdisp.h>
#include <ole2.h>

#include <chrono>
#include <thread>

#include "win32_internal.h"

namespace {

class browser : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override {
    if (parent_) DestroyWindow(parent_);
    OleUninitialize();
  }

  // A new control in a new window, as the document window creates it.
  std::unique_ptr<forms::Browser> create() {
    if (parent_) DestroyWindow(parent_);
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    forms::ControlLayout layout{};
    layout.kind = forms::ControlKind::Browser;
    layout.rect = {120, 60, 3000, 2000};
    layout.class_id = "{8856F961-340A-11D0-A96B-00C04FD705A2}";
    return win32::create_browser(parent_, layout);
  }

  // The control's own account of where it went, once it has one.
  std::wstring location() {
    using AxGetControl = HRESULT(WINAPI*)(HWND, IUnknown**);
    const auto get_control =
        win32::module_function<AxGetControl>(GetModuleHandleW(L"atl.dll"), "AtlAxGetControl");
    win32::ComPtr<IUnknown> unknown;
    win32::ComPtr<IWebBrowser2> control;
    if (!get_control || FAILED(get_control(GetWindow(parent_, GW_CHILD), unknown.put())) ||
        FAILED(unknown->QueryInterface(IID_IWebBrowser2,
                                       reinterpret_cast<void**>(control.put()))))
      return L"(no control)";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      BSTR url = nullptr;
      std::wstring text;
      if (SUCCEEDED(control->get_LocationURL(&url)) && url) text = url;
      SysFreeString(url);
      if (!text.empty() || std::chrono::steady_clock::now() > end) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  HWND parent_ = nullptr;
};

// Checks the address as the control reports it. The file it then reads is the control's part,
// beyond this test: Wine's control decodes "%" once more when it reads the file and drops
// right-to-left marks, so that there a folder m%41 still reads mA\... although the address
// is right.
TEST_F(browser, reports_the_documents_exact_path_as_its_location) {
  const struct {
    const char* address;  // as the document window builds it
    const wchar_t* path;
  } cases[] = {
      {u8"file://Z:\\Medium \u00dcbersicht\\Start \u00e4\\VorInst.pdf",
       L"Z:\\Medium \u00dcbersicht\\Start \u00e4\\VorInst.pdf"},
      {"file://Z:\\CD %232\\Start\\VorInst.pdf", L"Z:\\CD #2\\Start\\VorInst.pdf"},
      {"file://Z:\\m%2541\\Start\\NachInst.pdf", L"Z:\\m%41\\Start\\NachInst.pdf"},
      {"file://Z:\\Setup%2520files\\%252e%252e\\VorInst.pdf",
       L"Z:\\Setup%20files\\%2e%2e\\VorInst.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const auto browser = create();
    ASSERT_NE(browser, nullptr);
    browser->navigate2(c.address);
    EXPECT_EQ(location(), std::wstring(L"file://") + c.path);
  }
}

}  // namespace
