// Replaces a function this program imports from a system library, for a test that must see or
// steer calls the code under test makes (Wine counts no GDI objects, has one monitor, and so on).
// The code under test is linked into the test program, so its calls go through the program's own
// import slots, and pointing a slot elsewhere catches them. One thread at a time changes slots.
#pragma once

// Points every import slot of this program named `name` at `target`; returns what the last of
// them held before, or null when there is none.
void* PointImports(const char* name, void* target);

// Points the slots named `name` at `replacement` while it lives. `Real` is the function they
// held, for the replacement to call on. (The address of an imported function written in the
// code may be a stub that jumps through the very slot replaced, so the real one comes from the
// slot.)
template <class Function> class ImportSlot {
public:
    ImportSlot(const char* name, Function replacement)
        : Real(
              reinterpret_cast<Function>(PointImports(name, reinterpret_cast<void*>(replacement)))),
          Name(name) {}
    ~ImportSlot() {
        if (Real)
            PointImports(Name, reinterpret_cast<void*>(Real));
    }
    ImportSlot(const ImportSlot&) = delete;
    ImportSlot& operator=(const ImportSlot&) = delete;

    // Whether the program imports the function at all.
    bool Found() const { return Real != nullptr; }

    const Function Real;

private:
    const char* Name;
};
