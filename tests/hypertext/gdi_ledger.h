// Which GDI objects and device contexts the code under test made or took while a ledger lives,
// and which of them it gave back. Wine's GetGuiResources counts nothing, so the calls are caught
// on their way out of the program instead: the renderer and the class library are linked into
// the test program, and the ledger points the program's own import slots for the calls that make
// and release these objects at recorders, putting them back when it ends. It keeps its books
// without the heap, so a test may count the heap around the same work. One ledger at a time, on
// one thread.
#pragma once

#include <cstddef>

class GdiLedger {
public:
    GdiLedger();
    ~GdiLedger();
    GdiLedger(const GdiLedger&) = delete;
    GdiLedger& operator=(const GdiLedger&) = delete;

    // Whether every call the ledger watches was found among the program's imports.
    bool Complete() const;
    // How many objects were made or taken since the ledger began.
    std::size_t Made() const;
    // How many of them have not been given back (deleted or released successfully).
    std::size_t Outstanding() const;
};
