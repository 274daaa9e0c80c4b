#include "app/com_apartment.h"

#include <objbase.h>

// A thread already in a multi-threaded apartment stays there (RPC_E_CHANGED_MODE): the shell then
// works as it can, as without this.
TComApartment::TComApartment()
    : Entered(
          SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
}

TComApartment::~TComApartment() {
    if (Entered)
        ::CoUninitialize();
}
