#include "tests/e2e/about_links.h"

#include "res/resource_ids.h"
#include "tests/e2e/quorvel_driver.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

// RGB(0, 0, 255), the link colour, as a screen capture gives it.
constexpr std::uint32_t LinkBlue = 0x0000FF;
// Blue at most this many pixels apart belongs to one link: its underline lies a row or two below
// its letters and runs on under its spaces.
constexpr LONG Gap = 2;
// How far beside a link's blue a point lies off it: the link's hot area ends where its underline
// does.
constexpr LONG Beside = 4;

using Run = std::pair<LONG, LONG>; // first and last index

// The runs of indices below `count` where `has` holds, those at most Gap apart joined.
std::vector<Run> Runs(LONG count, const std::function<bool(LONG)>& has) {
    std::vector<Run> runs;
    for (LONG i = 0; i < count; ++i) {
        if (!has(i))
            continue;
        if (!runs.empty() && i - runs.back().second <= Gap + 1)
            runs.back().second = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

// The rectangles around the link blue of a capture `width` pixels wide, in its coordinates: each
// band of rows that hold blue, cut where its columns of blue break off.
std::vector<RECT> BlueAreas(const std::vector<std::uint32_t>& pixels, LONG width) {
    const LONG height = static_cast<LONG>(pixels.size()) / width;
    auto blue = [&](LONG x, LONG y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] == LinkBlue;
    };
    std::vector<RECT> areas;
    const auto rowHasBlue = [&](LONG y) {
        for (LONG x = 0; x < width; ++x)
            if (blue(x, y))
                return true;
        return false;
    };
    for (const Run& rows : Runs(height, rowHasBlue)) {
        const auto columnHasBlue = [&](LONG x) {
            for (LONG y = rows.first; y <= rows.second; ++y)
                if (blue(x, y))
                    return true;
            return false;
        };
        for (const Run& columns : Runs(width, columnHasBlue))
            areas.push_back({columns.first, rows.first, columns.second + 1, rows.second + 1});
    }
    return areas;
}

HCURSOR CurrentCursor() {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    ::GetCursorInfo(&info);
    return info.hCursor;
}

// The cursor the About box shows with the pointer resting at `at`; null when the box did not take
// a move there. The control chooses the cursor from where the previous move left the pointer (the
// system asks for the cursor before it reports the move), so the pointer moves there twice, the box
// taking each move before the next: the cursor then shows what the control made of that point.
HCURSOR CursorAt(HWND about, POINT at) {
    for (int time = 0; time < 2; ++time) {
        ::SetCursorPos(at.x, at.y);
        if (!WaitUntilInputTaken(about))
            return nullptr;
    }
    return CurrentCursor();
}

std::string Describe(POINT at) {
    return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

bool InAny(const std::vector<RECT>& areas, POINT at) {
    for (const RECT& area : areas)
        if (::PtInRect(&area, at))
            return true;
    return false;
}

// Points beside each link on its line, and between two links more than a line apart, that lie in
// the body and Beside or more off every link.
std::vector<POINT> PointsOff(const std::vector<RECT>& areas, const RECT& body) {
    std::vector<POINT> candidates;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const RECT& area = areas[i];
        const LONG middle = MiddleOf(area).y;
        candidates.push_back({area.left - Beside, middle});
        candidates.push_back({area.right - 1 + Beside, middle});
        if (i + 1 < areas.size() && areas[i + 1].top - area.bottom > area.bottom - area.top)
            candidates.push_back({MiddleOf(area).x, (area.bottom + areas[i + 1].top) / 2});
    }
    std::vector<RECT> clearance = areas;
    for (RECT& area : clearance)
        ::InflateRect(&area, Beside - 1, Beside - 1);
    std::vector<POINT> off;
    for (POINT at : candidates) {
        if (::PtInRect(&body, at) && !InAny(clearance, at))
            off.push_back(at);
    }
    return off;
}

} // namespace

POINT MiddleOf(const RECT& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

AboutLinks FindLinks(HWND about) {
    AboutLinks links;
    const HWND bodyWindow = ::GetDlgItem(about, IDC_ABOUT_BODY);
    if (!WaitUntilInputTaken(bodyWindow)) {
        links.Fault = "the About body did not paint";
        return links;
    }
    RECT body;
    ::GetWindowRect(bodyWindow, &body);
    ScreenCapture capture(body);
    for (RECT area : BlueAreas(SettledLook(capture), body.right - body.left)) {
        ::OffsetRect(&area, body.left, body.top);
        links.Areas.push_back(area);
    }
    links.Off = PointsOff(links.Areas, body);

    const POINT corner{body.left + 1, body.top + 1};
    const HCURSOR plain = CursorAt(about, corner);
    auto fault = [&links](const std::string& what) {
        if (links.Fault.empty())
            links.Fault = what;
    };
    if (!plain)
        fault("the About box did not take the move to " + Describe(corner));
    for (std::size_t i = 0; i < links.Areas.size(); ++i) {
        const POINT middle = MiddleOf(links.Areas[i]);
        const HCURSOR shown = CursorAt(about, middle);
        if (!shown)
            fault("the About box did not take the move to " + Describe(middle));
        else if (shown == plain)
            fault("no hand over the middle of link " + std::to_string(i + 1) + " at " +
                  Describe(middle));
    }
    for (POINT at : links.Off) {
        const HCURSOR shown = CursorAt(about, at);
        if (!shown)
            fault("the About box did not take the move to " + Describe(at));
        else if (shown != plain)
            fault("the hand off the links at " + Describe(at));
    }
    return links;
}
