// Stands in for functions this program takes from system libraries, for a test that must see or
// steer calls the code under test makes (Wine counts no GDI objects, has one monitor, and so on).
// The code under test is linked into the test program, so its calls go through the program's own
// import slots, and pointing a slot elsewhere catches them; a function it looks up by name at run
// time is caught where GetProcAddress answers it.
//
// A stand-in is a plain function of exactly the replaced function's type, WINAPI included (a
// 32-bit stand-in of the caller's convention would leave the stack unbalanced); the templates
// refuse any other. It calls on the function it replaces through RealOf<StandIn>(), so that no
// test keeps a pointer of its own for it. (The address of an imported function written in the
// code may be a stub that jumps through the very slot replaced, so the real one comes from the
// slot.) One thread at a time puts stand-ins in place and takes them out; they may be called on
// any. The compiler takes an import slot for constant: a function that calls the same import
// before and after a slot changes may call the first target both times, so a test's own calls
// are made apart, as the code under test makes them.
#pragma once

#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

// Points every import slot of this program named `name` at `target`; returns what the last of
// them held before, or null when there is none.
void* PointImports(const char* name, void* target);

// What the last import slot of this program named `name` holds, or null when there is none.
void* ImportedFunction(const char* name);

// The function `StandIn` replaces, as the last slot or lookup that put it in place found it. It is
// kept after the stand-in is taken out, for a call still on its way on another thread.
template <auto StandIn> struct Replaced {
    static inline std::atomic<decltype(StandIn)> Function{nullptr};
    // Whether an import slot points at `StandIn` now.
    static inline bool InSlot = false;
};

// For a stand-in to call on what it replaces; null where the system lacks it.
template <auto StandIn> decltype(StandIn) RealOf() {
    return Replaced<StandIn>::Function.load();
}

// Points the slots named `name` at `StandIn` while it lives. A stand-in stands in one slot at a
// time: a second would find the stand-in itself as the function it replaces.
template <class Function, Function StandIn> class ImportSlot {
public:
    explicit ImportSlot(const char* name)
        : Name(name), Real(reinterpret_cast<Function>(ImportedFunction(name))) {
        if (!Real)
            return;
        if (Replaced<StandIn>::InSlot)
            throw std::logic_error(std::string("a stand-in already stands for ") + name);
        Replaced<StandIn>::Function = Real;
        Replaced<StandIn>::InSlot = true;
        PointImports(name, reinterpret_cast<void*>(StandIn));
    }
    ~ImportSlot() {
        if (!Real)
            return;
        PointImports(Name, reinterpret_cast<void*>(Real));
        Replaced<StandIn>::InSlot = false;
    }
    ImportSlot(const ImportSlot&) = delete;
    ImportSlot& operator=(const ImportSlot&) = delete;

    // Whether the program imports the function at all.
    bool Found() const { return Real != nullptr; }

private:
    const char* const Name;
    const Function Real;
};

// How GetProcAddress answers one name while an ExportStandIns lives.
struct ExportAnswer {
    const char* Name;
    FARPROC Answer; // null: the system lacks the function
    // Hands the stand-in what the system answers for the name; none for a missing function.
    void (*KeepReal)(FARPROC real);
};

// `name` answered with `StandIn`, on any system; RealOf<StandIn>() is what the system answered
// for the name last.
template <class Function, Function StandIn> ExportAnswer StandInExport(const char* name) {
    return {name, reinterpret_cast<FARPROC>(reinterpret_cast<void*>(StandIn)), [](FARPROC real) {
                Replaced<StandIn>::Function =
                    reinterpret_cast<Function>(reinterpret_cast<void*>(real));
            }};
}

// `name` answered with null, as a system without the function answers.
inline ExportAnswer MissingExport(const char* name) {
    return {name, nullptr, nullptr};
}

// While it lives, GetProcAddress as the program calls it answers each name of `answers` as the
// table says, whatever module it is asked of, and anything else as the system does. One at a
// time.
class ExportStandIns {
public:
    explicit ExportStandIns(std::vector<ExportAnswer> answers);
    ~ExportStandIns();
    ExportStandIns(const ExportStandIns&) = delete;
    ExportStandIns& operator=(const ExportStandIns&) = delete;

    // Whether the program imports GetProcAddress.
    bool Found() const { return Slot.Found(); }

private:
    static FARPROC WINAPI Answer(HMODULE module, LPCSTR name);

    const std::vector<ExportAnswer> Answers;
    ImportSlot<decltype(&::GetProcAddress), &ExportStandIns::Answer> Slot{"GetProcAddress"};
};
