// The module of resources alone (tests/support/CMakeLists.txt), loaded for as long as the object
// lives: icon 100 and the About title under a handle that is neither the program's nor its
// application's, and a title that differs from the program's.
#pragma once

#include <windows.h>

class ResourceModule {
public:
    // Wine maps the Unix root to Z:.
    ResourceModule() : Handle(::LoadLibraryA("Z:" QUORVEL_RESOURCE_MODULE)) {}
    ~ResourceModule() {
        if (Handle)
            ::FreeLibrary(Handle);
    }
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    const HINSTANCE Handle;
};
