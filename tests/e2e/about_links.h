// The About body's links as a user finds them: drawn in link blue, the pointer turning into the
// link hand over them and staying the plain arrow beside them.
#ifndef QUORVEL_TESTS_E2E_ABOUT_LINKS_H
#define QUORVEL_TESTS_E2E_ABOUT_LINKS_H

#include <windows.h>

#include <string>
#include <vector>

struct AboutLinks {
    // Around the link blue of each link on the screen, from the top line down.
    std::vector<RECT> Areas;
    // The points visited off the links.
    std::vector<POINT> Off;
    // What a visit found wrong (the About box did not take a move, a link's middle showed no hand,
    // a point off the links showed one); empty when every visit agreed with the pixels.
    std::string Fault;
};

POINT MiddleOf(const RECT& area);

// Finds the links from the pixels of the About box's body once its drawing has settled, then
// rests the pointer on the middle of each, where the hand must show, and on points beside them
// and between them, where the plain arrow must.
AboutLinks FindLinks(HWND about);

#endif
