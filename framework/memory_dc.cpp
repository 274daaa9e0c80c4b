/*
 * Makes a memory DC compatible with another, throws TXGdi when creation fails, and deletes it on
 * destruction.
 */
#include "framework/memory_dc.h"

#include "framework/gdi_exception.h"

TMemoryDC::TMemoryDC(const TDC& compatible) : TDC(::CreateCompatibleDC(compatible.GetHDC())) {
    if (GetHDC() == nullptr)
        throw TXGdi("CreateCompatibleDC failed");
}

TMemoryDC::~TMemoryDC() {
    ::DeleteDC(GetHDC());
}
