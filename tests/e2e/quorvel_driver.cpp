/*
 * Carries out the driver's side of the end-to-end tests: starting and ending the program, finding
 * its windows, typing into it, painting colour patches and moving the pointer. QuorvelProcess
 * holds the process handles plus the frame and detector windows it locates once the program is up,
 * and every field and control lookup goes through the detector. A key press is three waits in a
 * row: Focus, the typing, then WaitUntilInputTaken, which takes the program's own paint as proof
 * that it has handled the queued input. DestroyWatch runs a thread whose hidden child sits inside
 * the program's window. Each pointer move that the readout follows reports its delay to the quiet
 * pause.
 */
#include "tests/e2e/quorvel_driver.h"

#include "res/resource_ids.h"
#include "tests/e2e/quiet_pause.h"
#include "tests/support/user_input.h"
#include "tests/support/window_points.h"
#include "tests/support/window_text.h"

#include <cstdio>
#include <utility>

namespace {

// Under Wine on a loaded machine, starting a process now and then fails before the program runs a
// line of its own; that is the machine's doing, so a start is tried a few times, each failure told.
bool StartProgram(const std::string& exePath, const std::string& startIn,
                  PROCESS_INFORMATION& process) {
    // With no start folder given, the exe's own folder is used: for "C:\q\Quorvel.exe" that is
    // "C:\q".
    const std::string folder =
        startIn.empty() ? exePath.substr(0, exePath.find_last_of("\\/")) : startIn;
    for (int attempt = 1;; ++attempt) {
        // The quotes keep a path with spaces together as the first argument; data() hands
        // CreateProcessA the writable buffer it takes.
        std::string command = "\"" + exePath + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (::CreateProcessA(exePath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder.c_str(), &startup, &process))
            return true;
        std::fprintf(stderr, "starting %s failed (error %lu), attempt %d\n", exePath.c_str(),
                     ::GetLastError(), attempt);
        // There are at most three attempts with two half-second sleeps between them, and each
        // failure is printed with its error code.
        if (attempt == 3)
            return false;
        ::Sleep(500);
    }
}

} // namespace

// When the start fails, Process stays zeroed and Frame null, so Started() reports false and the
// destructor returns at once.
QuorvelProcess::QuorvelProcess(const std::string& exePath, const std::string& startIn) {
    if (!StartProgram(exePath, startIn, Process))
        return;
    ::WaitForInputIdle(Process.hProcess, 10000 * Patience());
    WaitUntil(
        [this] {
            HWND frame = ::FindWindowA("QuorvelFrame", "Quorvel");
            if (!frame)
                return false;
            DWORD pid = 0;
            ::GetWindowThreadProcessId(frame, &pid);
            // Another running copy would have a window with the same class and caption, so only
            // this process's frame is taken.
            if (pid != Process.dwProcessId)
                return false;
            Frame = frame;
            // Frame is set before the child is checked; the controls that Field reads are looked
            // up as children of this first child.
            Detector = ::GetWindow(frame, GW_CHILD);
            return Detector != nullptr;
        },
        15000);
}

QuorvelProcess::~QuorvelProcess() {
    if (!Process.hProcess)
        return;
    // Only a program that is still running is killed (exit code 99), and it gets up to 5 s to go
    // before its handles are closed.
    if (::WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(Process.hProcess, 99);
        ::WaitForSingleObject(Process.hProcess, 5000);
    }
    ::CloseHandle(Process.hThread);
    ::CloseHandle(Process.hProcess);
}

std::string QuorvelProcess::Field(int id) const {
    // The buffer is zeroed, so a missing control or a failed send reads as "", and text longer
    // than 255 characters comes back cut short.
    char text[256] = {};
    ::SendMessageA(Control(id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

bool QuorvelProcess::WaitForExit(DWORD timeoutMs, DWORD* exitCode) {
    // A timeout of 0 stays 0 after scaling, so WaitForExit(0) checks at once whether the program
    // has already ended.
    if (::WaitForSingleObject(Process.hProcess, timeoutMs * Patience()) != WAIT_OBJECT_0)
        return false;
    if (exitCode)
        ::GetExitCodeProcess(Process.hProcess, exitCode);
    return true;
}

void QuorvelProcess::PressKey(WORD key, bool shift) {
    PressKeyIn(Frame, key, shift);
}

// A hidden child of the watch's own thread, the witness, sits in the watched window. Destroying
// that window, the program's thread sends the witness WM_DESTROY and waits for the answer, so a
// thread that pumps its messages cannot miss it, however loaded the machine. A process that dies
// has its windows removed without a message to anyone. As a child of another thread's window,
// the witness joins its thread's input state to the program's, on Windows and under Wine alike
// (the watch's thread follows the program's focus); that thread takes no input, so nothing the
// tests type or click changes.
DestroyWatch::DestroyWatch(HWND window, HANDLE process)
    : Process(process), Ready(::CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      Stop(::CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      Watcher([this, window] { Watch(window); }) {
    ::WaitForSingleObject(Ready, INFINITE);
}

// Setting Stop ends the watcher's wait even while the program runs, and the join comes before the
// events it waits on are closed.
DestroyWatch::~DestroyWatch() {
    ::SetEvent(Stop);
    if (Watcher.joinable())
        Watcher.join();
    ::CloseHandle(Stop);
    ::CloseHandle(Ready);
}

// The watcher leaves its loop only when the process ends or Stop is set, so this blocks until the
// program is gone.
bool DestroyWatch::DestroyedBeforeTheEnd() {
    if (Watcher.joinable())
        Watcher.join();
    return Seen;
}

// Registering again for a later watch fails because the class already exists, and the same window
// procedure stays in place.
void DestroyWatch::Watch(HWND window) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = WitnessProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuorvelDestroyWitness";
    ::RegisterClassA(&wc);
    // WS_EX_NOPARENTNOTIFY keeps the witness's creation and destruction from sending
    // WM_PARENTNOTIFY to the program's window, and without WS_VISIBLE and with zero size it never
    // shows.
    HWND witness = ::CreateWindowExA(WS_EX_NOPARENTNOTIFY, wc.lpszClassName, "", WS_CHILD, 0, 0, 0,
                                     0, window, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrA(witness, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Ready is set even when creation failed, so the constructor never hangs; Watching() then
    // reports the failure.
    WitnessPlaced = witness != nullptr;
    ::SetEvent(Ready);
    const HANDLE ends[] = {Process, Stop};
    // WAIT_OBJECT_0 + 2 means messages arrived, and pumping them answers the WM_DESTROY that the
    // program's thread sends and waits on; the process ending, Stop, or a failure leaves the loop.
    while (::MsgWaitForMultipleObjects(2, ends, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 2)
        PumpMessages();
    // The witness is already gone when the program destroyed its parent or the process died with
    // it.
    if (::IsWindow(witness))
        ::DestroyWindow(witness);
}

LRESULT CALLBACK DestroyWatch::WitnessProc(HWND witness, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* watch = reinterpret_cast<DestroyWatch*>(::GetWindowLongPtrA(witness, GWLP_USERDATA));
    // The user data is null while the window is being created, so messages sent then are ignored;
    // a WM_DESTROY that comes after the process has ended does not count as a clean destruction.
    if (message == WM_DESTROY && watch && ::WaitForSingleObject(watch->Process, 0) == WAIT_TIMEOUT)
        watch->Seen = true;
    return ::DefWindowProcA(witness, message, wParam, lParam);
}

// Keys go to the focus of the program's thread, which it sets once it has taken the activation.
bool Focus(HWND window) {
    ::SetForegroundWindow(window);
    return WaitUntil([window] {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        // The foreground can switch before the program's thread has handled the activation, so the
        // thread's own active window is checked as well.
        return ::GetForegroundWindow() == window &&
               ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread) &&
               thread.hwndActive == window;
    });
}

// Typing before the focus lands would send the key elsewhere, and the final wait lets the caller's
// next check see what the key did.
void PressKeyIn(HWND window, WORD key, bool shift) {
    Focus(window);
    TypeKey(key, shift);
    WaitUntilInputTaken(window);
}

// A thread takes its messages in a fixed order: sent, posted, input, then paint. So once the
// program has painted a pixel invalidated after the input was queued, it has taken that input,
// whatever its speed. The pixel is the top-left one of the innermost window there, which no child
// covers.
bool WaitUntilInputTaken(HWND window) {
    HWND inner = window;
    // ChildWindowFromPointEx returns the window itself when no visible child covers the point, and
    // that ends the descent.
    for (HWND child; (child = ::ChildWindowFromPointEx(inner, POINT{0, 0}, CWP_SKIPINVISIBLE)) &&
                     child != inner;)
        inner = child;
    // A one-pixel update region without erase makes the program paint as little as possible.
    const RECT pixel{0, 0, 1, 1};
    ::InvalidateRect(inner, &pixel, FALSE);
    // GetUpdateRect returns zero only when the update region is empty, that is, after the program
    // has handled its WM_PAINT.
    return WaitUntil([inner] { return !::GetUpdateRect(inner, nullptr, FALSE); });
}

namespace {

// Passes the test into EnumWindows through the LPARAM and brings the match back out.
struct WindowSearch {
    const WindowTest& Matches;
    HWND Found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<WindowSearch*>(search);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    if (!::IsWindowVisible(window) || !s->Matches(window, pid, WindowText(window)))
        return TRUE;
    s->Found = window;
    // Returning FALSE stops EnumWindows, so the first match wins; Found stays null when nothing
    // matches.
    return FALSE;
}

} // namespace

HWND FindVisibleWindow(const WindowTest& matches) {
    WindowSearch search{matches, nullptr};
    ::EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND FindVisibleWindow(DWORD pid, const std::string& caption) {
    return FindVisibleWindow([&](HWND, DWORD owner, const std::string& text) {
        return owner == pid && text == caption;
    });
}

HWND WaitForWindow(DWORD pid, const std::string& caption, DWORD timeoutMs) {
    HWND found = nullptr;
    // The assignment inside the predicate keeps the last result, so a timeout returns null.
    WaitUntil([&] { return (found = FindVisibleWindow(pid, caption)) != nullptr; }, timeoutMs);
    return found;
}

HWND FindMessageBox(DWORD pid) {
    return FindVisibleWindow([pid](HWND window, DWORD owner, const std::string& caption) {
        char className[16] = {};
        ::GetClassNameA(window, className, sizeof className);
        // "#32770" is the dialog class that message boxes use, and the 16-character buffer holds
        // it.
        return owner == pid && caption == "Quorvel" && std::string(className) == "#32770";
    });
}

HWND WaitForMessageBox(DWORD pid, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindMessageBox(pid)) != nullptr; }, timeoutMs);
    return found;
}

bool WaitUntilGone(HWND window) {
    return WaitUntil([window] { return !::IsWindow(window); });
}

bool CloseWithOk(HWND dialog) {
    ::PostMessageA(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    return WaitUntilGone(dialog);
}

HWND OpenAbout(const QuorvelProcess& program) {
    // Returns null before any wait when the click did not land on the button.
    if (!ClickAt(CentreOf(program.Control(CM_ABOUT))))
        return nullptr;
    return WaitForWindow(program.GetProcessId(), "About");
}

PatchWindow::PatchWindow(int x, int y, SIZE patchSize, std::vector<COLORREF> colors)
    : X(x), Y(y), PatchSize(patchSize), Colors(std::move(colors)) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuorvelTestPatches";
    ::RegisterClassA(&wc);
    // WS_EX_NOACTIVATE keeps the patches from taking the focus away from the program, and
    // WS_EX_TOPMOST keeps them above it; the width is the patch width times the count, so seven
    // 50-pixel patches make a window 350 pixels wide.
    Window = ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                               wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, X, Y,
                               PatchSize.cx * static_cast<int>(Colors.size()), PatchSize.cy,
                               nullptr, nullptr, wc.hInstance, this);
    ::SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::InvalidateRect(Window, nullptr, TRUE);
    ::UpdateWindow(Window);
    WaitUntil([this] { return Shown(); });
}

PatchWindow::~PatchWindow() {
    ::DestroyWindow(Window);
}

POINT PatchWindow::Centre(size_t index) const {
    // For patches of 50 at (600, 600), patch 2 has its centre at (600 + 100 + 25, 600 + 25) =
    // (725, 625).
    return {X + static_cast<int>(index) * PatchSize.cx + PatchSize.cx / 2, Y + PatchSize.cy / 2};
}

void PatchWindow::SetColor(size_t index, COLORREF color) {
    // The whole window is repainted without erasing because Paint fills every patch.
    Colors[index] = color;
    ::InvalidateRect(Window, nullptr, FALSE);
    ::UpdateWindow(Window);
    WaitUntil([this] { return Shown(); });
}

bool PatchWindow::Shown() const {
    HDC screen = ::GetDC(nullptr);
    bool shown = true;
    for (size_t i = 0; i < Colors.size() && shown; ++i) {
        const POINT centre = Centre(i);
        // The checking stops at the first patch whose centre pixel does not match its colour
        // exactly.
        shown = ::GetPixel(screen, centre.x, centre.y) == Colors[i];
    }
    ::ReleaseDC(nullptr, screen);
    return shown;
}

void PatchWindow::Paint(HDC dc) const {
    for (size_t i = 0; i < Colors.size(); ++i) {
        HBRUSH brush = ::CreateSolidBrush(Colors[i]);
        // Client coordinates: patch i covers x from i × width up to (i + 1) × width.
        RECT r{static_cast<int>(i) * PatchSize.cx, 0, static_cast<int>(i + 1) * PatchSize.cx,
               PatchSize.cy};
        ::FillRect(dc, &r, brush);
        ::DeleteObject(brush);
    }
}

LRESULT CALLBACK PatchWindow::Proc(HWND window, UINT msg, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<PatchWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    // Before the user data is set, self is null and painting goes to DefWindowProcA.
    if (msg == WM_PAINT && self) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(window, &ps);
        self->Paint(dc);
        ::EndPaint(window, &ps);
        return 0;
    }
    // Reporting the background as erased leaves all drawing to Paint, which covers the whole
    // client area.
    if (msg == WM_ERASEBKGND)
        return 1;
    return ::DefWindowProcA(window, msg, w, l);
}

bool MovePointerAndWait(const QuorvelProcess& program, POINT to, const std::string& before) {
    const DWORD movedAt = ::GetTickCount();
    ::SetCursorPos(to.x, to.y);
    // A move the readout never follows returns before the timing is noted, so it does not lengthen
    // the pauses.
    if (!WaitUntil([&] { return program.Field(IDC_HEX) != before; }, 3000))
        return false;
    NoteFollowed(movedAt);
    return true;
}

std::vector<std::uint32_t> SettledHexField(const QuorvelProcess& program, ScreenCapture& hexField,
                                           POINT at, const std::string& hex) {
    const DWORD movedAt = ::GetTickCount();
    ::SetCursorPos(at.x, at.y);
    // This waits for the exact hex rather than any change, and returns an empty picture when the
    // wait runs out.
    if (!WaitUntil([&] { return program.Field(IDC_HEX) == hex; }))
        return {};
    NoteFollowed(movedAt);
    return SettledLook(hexField);
}

std::vector<std::uint32_t> SettledLook(ScreenCapture& area) {
    std::vector<std::uint32_t> look = area.Take();
    WaitUntil([&] {
        PumpFor(50);
        std::vector<std::uint32_t> again = area.Take();
        // After the swap, look holds the newest capture and again the one before it; on a timeout
        // the newest capture is returned anyway.
        std::swap(look, again);
        return look == again;
    });
    return look;
}

bool ParkPointer(const QuorvelProcess& program) {
    const POINT parking{1200, 40};
    ::SetCursorPos(parking.x, parking.y);
    // This waits on the X field instead of the hex field, because the colour at the parking spot
    // may match the one already shown.
    return WaitUntil([&] { return program.Field(IDC_X) == std::to_string(parking.x); });
}
