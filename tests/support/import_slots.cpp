/*
 * Walks this program's import table to read and repoint, by name, the slots of imported functions,
 * and uses such a slot to stand in for GetProcAddress. PointImports and ImportedFunction share
 * VisitImports. ExportStandIns publishes its table through the one file-level pointer that Answer
 * reads. Its Slot member is built after Answers and before that pointer is set, so Answer can
 * reach the system's GetProcAddress through RealOf by the time it is used.
 */
#include "tests/support/import_slots.h"

#include <cstring>
#include <utility>

namespace {

// Calls `visit` with every import slot of this program named `name`.
template <class Visit> void VisitImports(const char* name, Visit visit) {
    auto* const base = reinterpret_cast<BYTE*>(::GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // e_lfanew gives the offset of the NT headers from the image base.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The import descriptors end at one whose Name is 0, and each descriptor names one module.
    for (auto* module =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         module->Name != 0; ++module) {
        // OriginalFirstThunk lists the import names and FirstThunk the slots the loader filled, in
        // the same order, so the two advance together.
        const auto* names =
            reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // Imports by ordinal carry no name to compare, so they are skipped.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* import =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            // Every match is visited, so a name imported from several modules has each of its
            // slots visited.
            if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) == 0)
                visit(slots->u1.Function);
        }
    }
}

// The answers of the ExportStandIns that lives, if one does.
const std::vector<ExportAnswer>* ActiveAnswers = nullptr;

} // namespace

void* PointImports(const char* name, void* target) {
    void* previous = nullptr;
    VisitImports(name, [&](ULONG_PTR& slot) {
        DWORD protection;
        ::VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
        // When several slots match, previous ends up holding the last one's old value.
        previous = reinterpret_cast<void*>(slot);
        slot = reinterpret_cast<ULONG_PTR>(target);
        ::VirtualProtect(&slot, sizeof slot, protection, &protection);
    });
    return previous;
}

void* ImportedFunction(const char* name) {
    void* held = nullptr;
    VisitImports(name, [&](ULONG_PTR& slot) { held = reinterpret_cast<void*>(slot); });
    return held;
}

ExportStandIns::ExportStandIns(std::vector<ExportAnswer> answers) : Answers(std::move(answers)) {
    ActiveAnswers = &Answers;
}

ExportStandIns::~ExportStandIns() {
    ActiveAnswers = nullptr;
}

// A name below 64 Ki is an ordinal, and goes to the system.
FARPROC WINAPI ExportStandIns::Answer(HMODULE module, LPCSTR name) {
    const auto system = RealOf<&ExportStandIns::Answer>();
    // With no live table, or for an ordinal, the call goes straight to the system.
    if (!ActiveAnswers || IS_INTRESOURCE(name))
        return system(module, name);
    for (const ExportAnswer& answer : *ActiveAnswers) {
        if (std::strcmp(answer.Name, name) != 0)
            continue;
        if (answer.KeepReal)
            answer.KeepReal(system(module, name));
        // The first entry with a matching name wins, and its Answer may be null.
        return answer.Answer;
    }
    return system(module, name);
}
