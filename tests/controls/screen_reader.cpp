/*
 * Reads what an accessibility client would of a window's client area (its name, role and owning
 * window, plus the role of Windows' standard object for it) inside a COM apartment held for the
 * call. It also converts system-code-page bytes to UTF-16.
 */
#include "tests/controls/screen_reader.h"

#include <objbase.h>
#include <oleacc.h>

namespace {

// A single-threaded apartment for the thread while it lives.
class Apartment {
public:
    // SUCCEEDED also covers S_FALSE (already initialised), which still needs the matching
    // CoUninitialize; a thread already in another mode fails here and is left alone.
    Apartment() : Entered(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~Apartment() {
        if (Entered)
            ::CoUninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

private:
    const bool Entered;
};

// Yields -1 when the role cannot be read or is not a VT_I4 number; VariantClear frees whatever the
// call put in role.
LONG RoleOf(IAccessible& object) {
    VARIANT self, role;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    ::VariantInit(&role);
    LONG found = -1;
    if (SUCCEEDED(object.get_accRole(self, &role)) && role.vt == VT_I4)
        found = role.lVal;
    ::VariantClear(&role);
    return found;
}

} // namespace

HeardObject HearClientArea(HWND window) {
    // Declared first so it is destroyed last, after every interface has been released.
    const Apartment apartment;
    HeardObject heard;
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                            __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object))) ||
        !object)
        return heard;
    heard.Found = true;
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        heard.Name.assign(name, ::SysStringLen(name));
        ::SysFreeString(name);
    }
    heard.Role = RoleOf(*object);
    ::WindowFromAccessibleObject(object, &heard.Window);
    object->Release();
    IAccessible* windows = nullptr;
    if (SUCCEEDED(::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&windows)))) {
        heard.WindowsRole = RoleOf(*windows);
        windows->Release();
    }
    return heard;
}

std::wstring AsDrawn(const std::string& bytes) {
    std::wstring text(bytes.size() * 2 + 1, L'\0');
    const int length =
        ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                              static_cast<int>(text.size()));
    // Empty input makes the conversion fail and return 0, which becomes an empty string here.
    text.resize(static_cast<size_t>(length > 0 ? length : 0));
    return text;
}
