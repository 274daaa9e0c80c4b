// The build's switches for comparing the loop's pacing with what it replaced (see idle_pacer.h
// and app/shown_value.h). The project's build sets them; a build of its own gets the program as
// it ships.
#ifndef QUORVEL_FRAMEWORK_BUILD_OPTIONS_H
#define QUORVEL_FRAMEWORK_BUILD_OPTIONS_H

#ifndef QUORVEL_LOOP_PACING
#define QUORVEL_LOOP_PACING 1
#endif

#ifndef QUORVEL_READOUT_PER_FRAME
#define QUORVEL_READOUT_PER_FRAME 1
#endif

#endif
