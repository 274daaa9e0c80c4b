// A window of this thread that counts the key presses and releases it is given, for tests of the
// detector's keyboard hook, which acts on every keyboard message of the thread.
#ifndef QUORVEL_TESTS_APP_KEY_RECORDER_H
#define QUORVEL_TESTS_APP_KEY_RECORDER_H

#include <windows.h>

class KeyRecorder {
public:
    KeyRecorder();
    ~KeyRecorder();
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    // Types `key` into this window and waits until its press has arrived; false when it did not.
    bool Type(WORD key);

    int Presses = 0;
    int Releases = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l);

    static KeyRecorder* Current;
    HWND Window;
};

#endif
