// While held, this process's waits end within a millisecond of their timeout. Windows otherwise
// rounds a timeout up to its timer tick, 15.6 ms unless some program asked for less, which would
// leave a busy loop that means to look at the pointer every few milliseconds, and to read it out
// once a frame, doing so only every other frame. Held only while the pointer moves and the main
// loop paces itself, since a finer tick costs power.
#ifndef QUORVEL_FRAMEWORK_FINE_WAITS_H
#define QUORVEL_FRAMEWORK_FINE_WAITS_H

#include <windows.h>

#include <mmsystem.h>

class TFineWaits {
public:
    TFineWaits() { ::timeBeginPeriod(1); }
    ~TFineWaits() { ::timeEndPeriod(1); }
    TFineWaits(const TFineWaits&) = delete;
    TFineWaits& operator=(const TFineWaits&) = delete;
};

#endif
