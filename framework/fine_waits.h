// While held, this process's waits end within a millisecond of their timeout. Windows otherwise
// rounds a timeout up to its timer tick, 15.6 ms unless some program asked for less, which would
// leave a busy loop that means to look at the pointer every few milliseconds, and to read it out
// once a frame, doing so only every other frame. Held only while the pointer moves and the main
// loop paces itself, since a finer tick costs power.
//
// The tick is winmm's, which is not among the DLLs Windows always takes from its system folder:
// it is loaded from there (system_dlls.h) rather than imported, and where it cannot be had the
// waits keep Windows' own tick.
#ifndef QUORVEL_FRAMEWORK_FINE_WAITS_H
#define QUORVEL_FRAMEWORK_FINE_WAITS_H

#include "framework/system_dlls.h"

#include <windows.h>

#include <mmsystem.h>

// winmm's calls that set the timer tick; both null where winmm cannot be had.
class TTickCalls {
public:
    TTickCalls()
        : Winmm(L"winmm.dll"), Begin(Winmm.Find<decltype(&::timeBeginPeriod)>("timeBeginPeriod")),
          End(Winmm.Find<decltype(&::timeEndPeriod)>("timeEndPeriod")) {}

private:
    friend class TFineWaits;
    TSystemDll Winmm;
    const decltype(&::timeBeginPeriod) Begin;
    const decltype(&::timeEndPeriod) End;
};

class TFineWaits {
public:
    // The tick is given back only if it was taken.
    explicit TFineWaits(const TTickCalls& calls)
        : End(calls.Begin && calls.End && calls.Begin(1) == TIMERR_NOERROR ? calls.End : nullptr) {}
    ~TFineWaits() {
        if (End)
            End(1);
    }
    TFineWaits(const TFineWaits&) = delete;
    TFineWaits& operator=(const TFineWaits&) = delete;

private:
    const decltype(&::timeEndPeriod) End;
};

#endif
