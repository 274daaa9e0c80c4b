#include "tests/hypertext/gdi_ledger.h"

#include "tests/support/import_slots.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// The books: handles made and not yet given back, in a fixed table.
struct Books {
    std::array<void*, 4096> Live{};
    std::size_t LiveCount = 0;
    std::size_t Made = 0;
    bool Overflowed = false;
};

Books* Active = nullptr;

template <class Handle> Handle Enter(Handle handle) {
    if (Active == nullptr || handle == nullptr)
        return handle;
    ++Active->Made;
    if (Active->LiveCount == Active->Live.size())
        Active->Overflowed = true;
    else
        Active->Live[Active->LiveCount++] = handle;
    return handle;
}

// Handles made before the ledger began are not in the books and are passed over.
void Strike(void* handle) {
    if (Active == nullptr)
        return;
    for (std::size_t i = 0; i < Active->LiveCount; ++i) {
        if (Active->Live[i] == handle) {
            Active->Live[i] = Active->Live[--Active->LiveCount];
            return;
        }
    }
}

// The real functions, taken from the import slots as a ledger replaces them. (The address of an
// imported function written in the code may be a stub that jumps through the very slot the
// ledger replaces.)
decltype(&::CreateFontIndirectA) RealCreateFontIndirectA;
decltype(&::CreateFontIndirectW) RealCreateFontIndirectW;
decltype(&::CreateCompatibleDC) RealCreateCompatibleDC;
decltype(&::CreateDIBitmap) RealCreateDIBitmap;
decltype(&::GetWindowDC) RealGetWindowDC;
decltype(&::DeleteObject) RealDeleteObject;
decltype(&::DeleteDC) RealDeleteDC;
decltype(&::ReleaseDC) RealReleaseDC;

HFONT WINAPI RecordCreateFontIndirectA(const LOGFONTA* font) {
    return Enter(RealCreateFontIndirectA(font));
}

HFONT WINAPI RecordCreateFontIndirectW(const LOGFONTW* font) {
    return Enter(RealCreateFontIndirectW(font));
}

HDC WINAPI RecordCreateCompatibleDC(HDC dc) {
    return Enter(RealCreateCompatibleDC(dc));
}

HBITMAP WINAPI RecordCreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init,
                                    const void* bits, const BITMAPINFO* info, UINT usage) {
    return Enter(RealCreateDIBitmap(dc, header, init, bits, info, usage));
}

HDC WINAPI RecordGetWindowDC(HWND window) {
    return Enter(RealGetWindowDC(window));
}

BOOL WINAPI RecordDeleteObject(HGDIOBJ object) {
    const BOOL deleted = RealDeleteObject(object);
    if (deleted)
        Strike(object);
    return deleted;
}

BOOL WINAPI RecordDeleteDC(HDC dc) {
    const BOOL deleted = RealDeleteDC(dc);
    if (deleted)
        Strike(dc);
    return deleted;
}

int WINAPI RecordReleaseDC(HWND window, HDC dc) {
    const int released = RealReleaseDC(window, dc);
    if (released)
        Strike(dc);
    return released;
}

struct Watched {
    const char* Name;
    void* Real; // the variable that holds the real function
    void* Recorder;
};

const Watched WatchedCalls[] = {
    {"CreateFontIndirectA", &RealCreateFontIndirectA,
     reinterpret_cast<void*>(&RecordCreateFontIndirectA)},
    {"CreateFontIndirectW", &RealCreateFontIndirectW,
     reinterpret_cast<void*>(&RecordCreateFontIndirectW)},
    {"CreateCompatibleDC", &RealCreateCompatibleDC,
     reinterpret_cast<void*>(&RecordCreateCompatibleDC)},
    {"CreateDIBitmap", &RealCreateDIBitmap, reinterpret_cast<void*>(&RecordCreateDIBitmap)},
    {"GetWindowDC", &RealGetWindowDC, reinterpret_cast<void*>(&RecordGetWindowDC)},
    {"DeleteObject", &RealDeleteObject, reinterpret_cast<void*>(&RecordDeleteObject)},
    {"DeleteDC", &RealDeleteDC, reinterpret_cast<void*>(&RecordDeleteDC)},
    {"ReleaseDC", &RealReleaseDC, reinterpret_cast<void*>(&RecordReleaseDC)},
};

Books TheBooks;
bool AllFound = false;

} // namespace

GdiLedger::GdiLedger() {
    if (Active != nullptr)
        throw std::logic_error("one GDI ledger at a time");
    TheBooks = Books{};
    AllFound = true;
    for (const Watched& call : WatchedCalls) {
        void* const real = PointImports(call.Name, call.Recorder);
        AllFound = AllFound && real != nullptr;
        std::memcpy(call.Real, &real, sizeof real);
    }
    Active = &TheBooks;
}

GdiLedger::~GdiLedger() {
    Active = nullptr;
    for (const Watched& call : WatchedCalls) {
        void* real;
        std::memcpy(&real, call.Real, sizeof real);
        PointImports(call.Name, real);
    }
}

bool GdiLedger::Complete() const {
    return AllFound;
}

std::size_t GdiLedger::Made() const {
    return TheBooks.Made;
}

std::size_t GdiLedger::Outstanding() const {
    return TheBooks.Overflowed ? TheBooks.Live.size() + 1 : TheBooks.LiveCount;
}
