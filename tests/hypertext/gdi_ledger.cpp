/*
 * Counts the GDI handles made and released while a GdiLedger lives by routing eight GDI imports
 * through recorder functions. Each recorder forwards to the function RealOf gives for it. Create
 * recorders enter any non-null handle in a fixed table, and delete and release recorders strike
 * the handle only when the call succeeds. The constructor resets the books, installs the slots and
 * only then sets Active. The destructor clears Active before removing the slots, and only one
 * ledger may exist at a time.
 */
#include "tests/hypertext/gdi_ledger.h"

#include "tests/support/import_slots.h"

#include <windows.h>

#include <array>
#include <optional>
#include <stdexcept>

namespace {

// The books: handles made and not yet given back, in a fixed table.
struct Books {
    // Room for 4096 handles; past that, creates still add to Made but are not kept, and Overflowed
    // is set.
    std::array<void*, 4096> Live{};
    std::size_t LiveCount = 0;
    std::size_t Made = 0;
    bool Overflowed = false;
};

// Null whenever no ledger exists, so the recorders then only forward.
Books* Active = nullptr;

template <class Handle> Handle Enter(Handle handle) {
    // A failed create returns null and is not counted.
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
            // Swap-remove: the last entry fills the hole, so order is lost but entries stay packed
            // below LiveCount. A handle entered twice needs two strikes.
            Active->Live[i] = Active->Live[--Active->LiveCount];
            return;
        }
    }
}

HFONT WINAPI RecordCreateFontIndirectA(const LOGFONTA* font) {
    return Enter(RealOf<RecordCreateFontIndirectA>()(font));
}

HFONT WINAPI RecordCreateFontIndirectW(const LOGFONTW* font) {
    return Enter(RealOf<RecordCreateFontIndirectW>()(font));
}

HDC WINAPI RecordCreateCompatibleDC(HDC dc) {
    return Enter(RealOf<RecordCreateCompatibleDC>()(dc));
}

HBITMAP WINAPI RecordCreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init,
                                    const void* bits, const BITMAPINFO* info, UINT usage) {
    return Enter(RealOf<RecordCreateDIBitmap>()(dc, header, init, bits, info, usage));
}

HDC WINAPI RecordGetWindowDC(HWND window) {
    return Enter(RealOf<RecordGetWindowDC>()(window));
}

BOOL WINAPI RecordDeleteObject(HGDIOBJ object) {
    const BOOL deleted = RealOf<RecordDeleteObject>()(object);
    // A failed delete leaves the handle outstanding.
    if (deleted)
        Strike(object);
    return deleted;
}

BOOL WINAPI RecordDeleteDC(HDC dc) {
    const BOOL deleted = RealOf<RecordDeleteDC>()(dc);
    if (deleted)
        Strike(dc);
    return deleted;
}

int WINAPI RecordReleaseDC(HWND window, HDC dc) {
    const int released = RealOf<RecordReleaseDC>()(window, dc);
    // ReleaseDC returns 1 when released and 0 otherwise.
    if (released)
        Strike(dc);
    return released;
}

// The calls that make and release the objects, each pointed at its recorder.
struct Recorders {
    ImportSlot<decltype(&::CreateFontIndirectA), RecordCreateFontIndirectA> FontsA{
        "CreateFontIndirectA"};
    ImportSlot<decltype(&::CreateFontIndirectW), RecordCreateFontIndirectW> FontsW{
        "CreateFontIndirectW"};
    ImportSlot<decltype(&::CreateCompatibleDC), RecordCreateCompatibleDC> MemoryDCs{
        "CreateCompatibleDC"};
    ImportSlot<decltype(&::CreateDIBitmap), RecordCreateDIBitmap> Bitmaps{"CreateDIBitmap"};
    ImportSlot<decltype(&::GetWindowDC), RecordGetWindowDC> WindowDCs{"GetWindowDC"};
    ImportSlot<decltype(&::DeleteObject), RecordDeleteObject> ObjectDeletes{"DeleteObject"};
    ImportSlot<decltype(&::DeleteDC), RecordDeleteDC> DCDeletes{"DeleteDC"};
    ImportSlot<decltype(&::ReleaseDC), RecordReleaseDC> DCReleases{"ReleaseDC"};

    bool AllFound() const {
        return FontsA.Found() && FontsW.Found() && MemoryDCs.Found() && Bitmaps.Found() &&
               WindowDCs.Found() && ObjectDeletes.Found() && DCDeletes.Found() &&
               DCReleases.Found();
    }
};

Books TheBooks;
std::optional<Recorders> InPlace;

} // namespace

GdiLedger::GdiLedger() {
    if (Active != nullptr)
        throw std::logic_error("one GDI ledger at a time");
    // The books are reset before Active is set, so each ledger starts from zero.
    TheBooks = Books{};
    InPlace.emplace();
    Active = &TheBooks;
}

GdiLedger::~GdiLedger() {
    // Cleared before the slots go, so a recorder reached during teardown only forwards.
    Active = nullptr;
    InPlace.reset();
}

bool GdiLedger::Complete() const {
    // InPlace is engaged for the ledger's whole life; the result is true only when every slot
    // reports Found().
    return InPlace->AllFound();
}

std::size_t GdiLedger::Made() const {
    return TheBooks.Made;
}

std::size_t GdiLedger::Outstanding() const {
    // After overflow the true count is unknown. Reporting 4097 keeps it above any count the table
    // can hold.
    return TheBooks.Overflowed ? TheBooks.Live.size() + 1 : TheBooks.LiveCount;
}
