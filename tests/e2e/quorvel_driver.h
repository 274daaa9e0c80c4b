// Drives a running Quorvel.exe from a second process, as a user would: it starts the program,
// puts up windows of colour patches (Wine's desktop DC reads only Wine's own windows), moves the
// pointer, presses keys and reads the program's fields and the clipboard.
#ifndef QUORVEL_TESTS_E2E_QUORVEL_DRIVER_H
#define QUORVEL_TESTS_E2E_QUORVEL_DRIVER_H

#include "tests/support/message_pump.h"
#include "tests/support/screen_capture.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QuorvelProcess {
public:
    // Starts the program from `exePath`, its current directory `startIn`, or the program's own
    // folder when that is empty (as Explorer starts it).
    explicit QuorvelProcess(const std::string& exePath, const std::string& startIn = {});
    ~QuorvelProcess();
    QuorvelProcess(const QuorvelProcess&) = delete;
    QuorvelProcess& operator=(const QuorvelProcess&) = delete;

    bool Started() const { return Frame != nullptr; }
    HANDLE GetProcess() const { return Process.hProcess; }
    DWORD GetProcessId() const { return Process.dwProcessId; }
    HWND GetFrame() const { return Frame; }
    HWND GetDetector() const { return Detector; }
    HWND Control(int id) const { return ::GetDlgItem(Detector, id); }
    std::string Field(int id) const;

    // Waits `timeoutMs` (times the patience) for the program to end.
    bool WaitForExit(DWORD timeoutMs, DWORD* exitCode = nullptr);
    // Gives the program the keyboard focus, types one key (press and release) and waits until the
    // program has taken it.
    void PressKey(WORD key, bool shift = false);

private:
    PROCESS_INFORMATION Process{};
    HWND Frame = nullptr;
    HWND Detector = nullptr;
};

// Sees whether a program destroys its own top-level `window` while its `process` still runs, as
// it does on a clean end. Wine reports status 0 for a program killed by a signal, so a status
// alone cannot tell a clean end from a violent death, where the windows go only with the process.
class DestroyWatch {
public:
    DestroyWatch(HWND window, HANDLE process);
    ~DestroyWatch();
    DestroyWatch(const DestroyWatch&) = delete;
    DestroyWatch& operator=(const DestroyWatch&) = delete;

    // Whether the watch is in place: without it, a destroyed window would go unseen.
    bool Watching() const { return WitnessPlaced; }
    // Waits until the process has ended, and says whether the window was destroyed before that.
    bool DestroyedBeforeTheEnd();

private:
    void Watch(HWND window);
    static LRESULT CALLBACK WitnessProc(HWND witness, UINT message, WPARAM wParam, LPARAM lParam);

    HANDLE Process;
    HANDLE Ready;
    HANDLE Stop;
    bool WitnessPlaced = false; // written before Ready is set
    bool Seen = false;          // read after the watcher has ended
    std::thread Watcher;
};

// Brings `window` to the foreground and waits until its program has taken the activation.
bool Focus(HWND window);
// Gives `window` the focus, types `key` and waits until the program has taken it.
void PressKeyIn(HWND window, WORD key, bool shift = false);
// Waits until the program owning `window` has taken all the input queued for it so far.
bool WaitUntilInputTaken(HWND window);

using WindowTest = std::function<bool(HWND window, DWORD pid, const std::string& caption)>;
// The first visible top-level window that passes `matches`, or null.
HWND FindVisibleWindow(const WindowTest& matches);
// The first visible top-level window of process `pid` with exactly `caption`, or null.
HWND FindVisibleWindow(DWORD pid, const std::string& caption);
// Waits for such a window and returns it, or null after `timeoutMs`.
HWND WaitForWindow(DWORD pid, const std::string& caption, DWORD timeoutMs = 5000);
// The message box that process `pid` shows: a "#32770" window captioned "Quorvel" (the main
// window shares the caption); null if none is up.
HWND FindMessageBox(DWORD pid);
// Waits for that message box and returns it, or null after `timeoutMs`.
HWND WaitForMessageBox(DWORD pid, DWORD timeoutMs = 5000);
// Waits until `window` is destroyed.
bool WaitUntilGone(HWND window);
// Presses a dialog's OK button (posted, so the pointer stays) and waits until the dialog is gone.
bool CloseWithOk(HWND dialog);

// Clicks the program's About button and waits for the About box; null if the pointer did not get
// to the button or no box came.
HWND OpenAbout(const QuorvelProcess& program);

// A borderless topmost window of this process showing a row of coloured patches, square unless
// their size is given. It and each change of colour wait until the screen shows the patches.
class PatchWindow {
public:
    PatchWindow(int x, int y, int patchSize, std::vector<COLORREF> colors)
        : PatchWindow(x, y, SIZE{patchSize, patchSize}, std::move(colors)) {}
    PatchWindow(int x, int y, SIZE patchSize, std::vector<COLORREF> colors);
    ~PatchWindow();
    PatchWindow(const PatchWindow&) = delete;
    PatchWindow& operator=(const PatchWindow&) = delete;

    // The screen point at the centre of patch `index`.
    POINT Centre(size_t index) const;
    void SetColor(size_t index, COLORREF color);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l);
    void Paint(HDC dc) const;
    // Whether the screen shows each patch's colour at its centre: the drawing has got there.
    bool Shown() const;

    HWND Window = nullptr;
    int X, Y;
    SIZE PatchSize;
    std::vector<COLORREF> Colors;
};

// Moves the pointer and waits until the program's hex field changes from `before`, or times out;
// notes how long the readout took to follow (quiet_pause.h).
bool MovePointerAndWait(const QuorvelProcess& program, POINT to, const std::string& before);

// What the screen shows of `area` once it has settled: two looks a little apart are the same (a
// program's drawing reaches the screen on its own time).
std::vector<std::uint32_t> SettledLook(ScreenCapture& area);

// Moves the pointer to `at`, waits until the hex field reads `hex` (noting how long the readout
// took to follow) and its picture on the screen has settled, and returns that picture; empty when
// the readout did not follow.
std::vector<std::uint32_t> SettledHexField(const QuorvelProcess& program, ScreenCapture& hexField,
                                           POINT at, const std::string& hex);

// Moves the pointer to a spot away from every patch and waits until the readout shows it there,
// so that the next move onto a patch is a move, whatever the previous test left behind.
bool ParkPointer(const QuorvelProcess& program);

#endif
