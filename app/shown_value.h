// What one field of the readout shows, so that it is written only when that changes. Each write
// costs the field a repaint, which under Wine is most of what a readout costs (measured with
// bench/readout_profile), and a pointer moving over one colour changes only X and Y. The field
// shows what it was last given, so skipping a write of the same value changes nothing a user
// sees.
//
// Built with QUORVEL_READOUT_PER_FRAME=0 every value counts as a change, for comparison.
#ifndef QUORVEL_APP_SHOWN_VALUE_H
#define QUORVEL_APP_SHOWN_VALUE_H

#include "framework/build_options.h"

#include <optional>

template <class T> class TShownValue {
public:
    // Whether `value` differs from the last value given (any value does, the first time); from
    // now on `value` is the one shown.
    bool Changes(const T& value) {
        if (QUORVEL_READOUT_PER_FRAME && Shown == value)
            return false;
        Shown = value;
        return true;
    }

private:
    std::optional<T> Shown;
};

#endif
