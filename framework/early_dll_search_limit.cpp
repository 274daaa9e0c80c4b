// Limits the DLL search from a TLS callback, which the loader runs before the program's entry
// point, and so before the C runtime's and the libraries' constructors. Some of those load DLLs by
// name: libssp's sets the stack canary through CryptAcquireContext, and the crypto provider's own
// imports (bcrypt.dll, crypt32.dll) would be looked for beside the program first. A canary taken
// from kernel32 alone would remove that one load but leave every other constructor, ours and the
// libraries', running before the limit; the callback covers them all and keeps libssp as it is.
//
// Nothing refers to the callback, so in a static library the linker would leave it out: every
// executable that stands for the program links this file as an object library.
#include "framework/system_dlls.h"

namespace {

void NTAPI LimitDllSearchAtLoad(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        LimitDllSearchToSystemFolder();
}

} // namespace

// The loader calls the pointers of the sections .CRT$XLA to .CRT$XLZ in the order of their names;
// the C runtime's own come from .CRT$XLC on, so this one runs first.
extern "C" __attribute__((section(".CRT$XLB"), used))
const PIMAGE_TLS_CALLBACK QuorvelEarlyDllSearchLimit = LimitDllSearchAtLoad;
