// The object handed out wraps Windows' own for the window: each call goes to it, but the name of
// the control itself. It owns its copy of the name, so it outlives the control safely.
#include "controls/accessible_name.h"

#include "framework/system_dlls.h"

#include <oleacc.h>

#include <utility>

namespace {

// A COM object whose count starts at 1. It forwards every IDispatch and IAccessible call to
// Windows' standard object, except the name of the control itself, which it answers from its own
// copy. IOleWindow reports the window it was made for. Its destructor is private, so it ends only
// through Release.
class NamedAccessible final : public IAccessible, public IOleWindow {
public:
    // Takes over the reference to `standard`.
    NamedAccessible(IAccessible* standard, HWND window, std::wstring name)
        : Standard(standard), Window(window), Name(std::move(name)) {}
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object)
            return E_POINTER;
        // IUnknown and IDispatch are given out through the IAccessible base, so a query for any of
        // the three returns one and the same pointer.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // Each pointer handed out carries a reference that the caller must release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        // The interlocked operations keep the count right if calls come from more than one thread.
        return static_cast<ULONG>(::InterlockedIncrement(&References));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const auto left = static_cast<ULONG>(::InterlockedDecrement(&References));
        if (left == 0)
            delete this;
        // A result of 0 means the object is already deleted, so nothing after the delete may touch
        // a member.
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return Standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return Standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return Standard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return Standard->Invoke(id, iid, locale, flags, parameters, result, exception,
                                argumentError);
    }

    // IAccessible: the name of the control itself is ours, everything else Windows'.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // A child's name, or an id of any other VARIANT type, is Windows' answer.
        if (!IsSelf(child))
            return Standard->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = ::SysAllocStringLen(Name.data(), static_cast<UINT>(Name.size()));
        // An empty Name still yields a non-null empty BSTR, so null here means only that the
        // allocation failed.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return Standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return Standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return Standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return Standard->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return Standard->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
        return Standard->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return Standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return Standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return Standard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Standard->accDoDefaultAction(child);
    }
    // A name written here goes to Windows' object, and get_accName for the control itself still
    // answers Name.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Standard->put_accValue(child, value);
    }

    // IOleWindow: how a reader finds the window of an object.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window)
            return E_POINTER;
        *window = Window;
        return S_OK;
    }
    // There is no help mode, so this call reports E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    // Releases the reference on the standard object that was taken over at construction; this runs
    // only from Release, when the count reaches 0.
    ~NamedAccessible() { Standard->Release(); }

    // Only a VT_I4 holding CHILDID_SELF counts as the control itself.
    static bool IsSelf(const VARIANT& child) {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }

    IAccessible* const Standard;
    const HWND Window;
    const std::wstring Name;
    // The initial 1 is the creator's reference, which AccessibleObjectNamed gives back after the
    // handover.
    LONG References = 1;
};

} // namespace

// Returns 0 if either oleacc function cannot be found or if the standard object cannot be made,
// and in that case nothing is left allocated.
LRESULT AccessibleObjectNamed(HWND window, WPARAM flags, const std::wstring& name) {
    // The static local loads the DLL at the first call only and keeps it until the process ends.
    static const TSystemDll oleacc(L"oleacc.dll");
    const auto makeStandard =
        oleacc.Find<decltype(&::CreateStdAccessibleObject)>("CreateStdAccessibleObject");
    const auto handOver = oleacc.Find<decltype(&::LresultFromObject)>("LresultFromObject");
    IAccessible* standard = nullptr;
    if (!makeStandard || !handOver ||
        FAILED(makeStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                            reinterpret_cast<void**>(&standard))))
        return 0;
    // The new object takes over the reference held in `standard`.
    auto* named = new NamedAccessible(standard, window, name);
    // The system keeps its own reference for the reader; a negative answer is a failure.
    const LRESULT answer = handOver(__uuidof(IAccessible), flags, static_cast<IAccessible*>(named));
    // If the system took its own reference, dropping ours leaves the object alive for the reader.
    // If it took none, this release deletes the object, which also releases `standard`.
    named->Release();
    // A negative answer is a failure HRESULT; mapping it to 0 hands the request to the default
    // processing.
    return answer > 0 ? answer : 0;
}
