/*
 * Copies a screen rectangle into a top-down 32-bit DIB section, selected in a memory DC for the
 * object's life, and hands back each capture as a vector.
 */
#include "tests/support/screen_capture.h"

ScreenCapture::ScreenCapture(const RECT& area)
    : Area(area), Width(area.right - area.left), Height(area.bottom - area.top) {
    BITMAPINFO info{};
    // The negative height makes rows run top-down, so index y*Width+x is pixel (x, y).
    info.bmiHeader = {sizeof info.bmiHeader, Width, -Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    Memory = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    Canvas = ::CreateDIBSection(Memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Bits = static_cast<std::uint32_t*>(bits);
    Previous = ::SelectObject(Memory, Canvas);
}

ScreenCapture::~ScreenCapture() {
    ::SelectObject(Memory, Previous);
    ::DeleteObject(Canvas);
    ::DeleteDC(Memory);
}

std::vector<std::uint32_t> ScreenCapture::Take() {
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(Memory, 0, 0, Width, Height, screen, Area.left, Area.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
    ::GdiFlush();
    return std::vector<std::uint32_t>(Bits, Bits + Width * Height);
}
