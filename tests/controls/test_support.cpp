/*
 * Shared test machinery: a process-wide application object, a background thread that polls for
 * this process's dialog-class windows, records each one's caption, message and owner and posts OK
 * to it, a SetTimer hook that logs each timer request and can make it fail, and a hidden window of
 * the help viewer's class that decodes the WM_COPYDATA requests it receives.
 */
#include "tests/controls/test_support.h"

#include "framework/application.h"

#include <cstring>

namespace {

class TestApplication : public TApplication {
public:
    TestApplication() : TApplication("Quorvel", ::GetModuleHandleA(nullptr), nullptr, "", 0) {}

protected:
    void InitMainWindow() override {}
};

TestApplication Application;

} // namespace

// Watcher is the last member, so the lock, list and stop flag already exist when the thread starts
// polling.
MessageBoxWatcher::MessageBoxWatcher() : Watcher([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
    // The thread sees the flag at the top of its loop, within one enumeration and a 10 ms sleep,
    // and join waits for that.
    Stop = true;
    Watcher.join();
}

std::vector<MessageBoxWatcher::Box> MessageBoxWatcher::Boxes() const {
    std::lock_guard<std::mutex> guard(Lock);
    return Seen;
}

void MessageBoxWatcher::Watch() {
    while (!Stop) {
        ::EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(this));
        ::Sleep(10);
    }
}

BOOL CALLBACK MessageBoxWatcher::CheckWindow(HWND window, LPARAM self) {
    auto* watcher = reinterpret_cast<MessageBoxWatcher*>(self);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    // The property marks a recorded box, so the next pass skips it while the posted OK is still
    // pending. Class names longer than the buffer are cut short and cannot match.
    if (pid != ::GetCurrentProcessId() || std::string(className) != "#32770" ||
        !::IsWindowVisible(window) || ::GetPropA(window, "QuorvelTestSeen"))
        return TRUE;
    ::SetPropA(window, "QuorvelTestSeen", window);
    Box box{{}, {}, ::GetWindow(window, GW_OWNER)};
    char text[512] = {};
    ::GetWindowTextA(window, text, sizeof text);
    box.Caption = text;
    // The message is the one static with text; the icon static has none.
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::GetClassNameA(child, className, sizeof className);
        // Cleared first so a child whose text cannot be read does not keep the previous child's
        // text; the last static with text wins.
        text[0] = '\0';
        ::GetWindowTextA(child, text, sizeof text);
        if (_stricmp(className, "Static") == 0 && text[0])
            box.Text = text;
    }
    {
        std::lock_guard<std::mutex> guard(watcher->Lock);
        watcher->Seen.push_back(box);
    }
    ::PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// The static Record hook reaches the one live instance's state through this pointer.
TimerRequests* TimerRequests::Current = nullptr;

TimerRequests::TimerRequests(bool failing) : Failing(failing) {
    Current = this;
}

TimerRequests::~TimerRequests() {
    Current = nullptr;
}

std::vector<TimerRequests::Request> TimerRequests::For(HWND window) const {
    std::vector<Request> requests;
    for (const Request& r : Requests)
        if (r.Window == window)
            requests.push_back(r);
    return requests;
}

UINT_PTR WINAPI TimerRequests::Record(HWND window, UINT_PTR id, UINT interval,
                                      TIMERPROC procedure) {
    Current->Requests.push_back({window, id, interval, procedure});
    // The request is logged even when failing; 0 is SetTimer's failure value.
    return Current->Failing ? 0 : RealOf<Record>()(window, id, interval, procedure);
}

FakeHelpViewer::FakeHelpViewer() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "MS_WINHELP";
    ::RegisterClassA(&wc);
    // The object pointer is stored only after creation, so messages during creation find none and
    // fall through to DefWindowProcA.
    Window = ::CreateWindowA("MS_WINHELP", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance,
                             nullptr);
    ::SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

FakeHelpViewer::~FakeHelpViewer() {
    ::DestroyWindow(Window);
}

// WinHelp's request: a WINHELP block (size, command, data, reserved, file name offset, data
// offset) followed by the file name, sent as WM_COPYDATA with the owner window as wParam.
LRESULT CALLBACK FakeHelpViewer::Proc(HWND window, UINT msg, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<FakeHelpViewer*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (msg != WM_COPYDATA || !self)
        return ::DefWindowProcA(window, msg, w, l);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
    const auto* block = static_cast<const unsigned char*>(data->lpData);
    WORD command, fileOffset;
    LONG value;
    // The fields sit at byte offsets 2 (command), 4 (data) and 12 (file name offset); memcpy reads
    // them whatever the block's alignment.
    std::memcpy(&command, block + 2, sizeof command);
    std::memcpy(&value, block + 4, sizeof value);
    std::memcpy(&fileOffset, block + 12, sizeof fileOffset);
    Request request{reinterpret_cast<HWND>(w), command, value, fileOffset != 0, {}};
    // HasFile follows the offset alone. The name is copied only when the offset lies inside the
    // block, and strnlen stops at the block's end: with cbData 30 and offset 16, at most 14
    // characters.
    if (fileOffset != 0 && fileOffset < data->cbData)
        request.File.assign(
            reinterpret_cast<const char*>(block + fileOffset),
            strnlen(reinterpret_cast<const char*>(block + fileOffset), data->cbData - fileOffset));
    self->Requests.push_back(request);
    return TRUE;
}
