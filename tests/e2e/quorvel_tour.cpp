// A short guided tour for a newcomer without a display of their own (scripts/run starts it on a
// private X server): it starts Quorvel, opens and closes the About box, puts up colour patches,
// moves the pointer over them and prints what the program reads out, copies the last hex code
// with F6, then holds still long enough for a screenshot. scripts/check-package takes the
// program along these paths with DLLs planted beside it, so a step that fails fails the tour.
//
//     quorvel_tour.exe PATH\Quorvel.exe [hold-milliseconds]
#include "tests/e2e/quorvel_driver.h"
#include "tests/support/clipboard_text.h"

#include "res/resource_ids.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Says why the tour stopped, and how the program ended if it did (a DLL that ends it planted
// beside it ends it with status 77, and scripts/check-package looks for that).
int Stopped(QuorvelProcess& program, const char* why) {
    DWORD status = 0;
    if (program.WaitForExit(0, &status))
        std::fprintf(stderr, "%s: Quorvel ended with status %lu\n", why, status);
    else
        std::fprintf(stderr, "%s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvel_tour PATH\\Quorvel.exe [hold-milliseconds]\n");
        return 2;
    }
    DWORD holdMs = argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : 0;
    QuorvelProcess program(argv[1]);
    if (!program.Started())
        return Stopped(program, "Quorvel did not start");
    // Before the patches go up, so that no patch is left to paint again where the box lay; once
    // the readout follows the pointer, so that the program takes the click.
    if (!ParkPointer(program))
        return Stopped(program, "the readout did not follow the pointer");
    const HWND about = OpenAbout(program);
    if (!about || !CloseWithOk(about))
        return Stopped(program, "the About box did not open and close");
    std::printf("About box opened and closed\n");
    PatchWindow patches(560, 440, 80,
                        {RGB(0xDC, 0x14, 0x3C), RGB(0x41, 0x69, 0xE1), RGB(0xFF, 0xD7, 0x00),
                         RGB(0x12, 0x34, 0x56)});
    std::printf("%-6s %-6s %-4s %-4s %-4s %-7s %s\n", "X", "Y", "R", "G", "B", "Hex", "Name");
    for (size_t i = 0; i < 4; ++i) {
        if (!MovePointerAndWait(program, patches.Centre(i), program.Field(IDC_HEX)))
            return Stopped(program, "the readout did not follow the pointer");
        std::printf("%-6s %-6s %-4s %-4s %-4s %-7s %s\n", program.Field(IDC_X).c_str(),
                    program.Field(IDC_Y).c_str(), program.Field(IDC_RED).c_str(),
                    program.Field(IDC_GREEN).c_str(), program.Field(IDC_BLUE).c_str(),
                    program.Field(IDC_HEX).c_str(), program.Field(IDC_NAME).c_str());
    }
    // The pointer rests on the last patch, so the readout stays what it showed.
    const std::string shown = program.Field(IDC_HEX);
    program.PressKey(VK_F6);
    const std::string copied = ClipboardText();
    if (copied != shown) {
        std::fprintf(stderr, "F6 copied %s, not %s\n", copied.c_str(), shown.c_str());
        return Stopped(program, "F6 did not copy the hex code shown");
    }
    std::printf("F6 copied %s\n", copied.c_str());
    std::printf("holding\n");
    std::fflush(stdout);
    PumpFor(holdMs);
    return 0;
}
