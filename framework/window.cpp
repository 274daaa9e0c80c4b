#include "framework/window.h"

#include "framework/application.h"
#include "framework/out_of_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The bound object is kept in the window's user data, which is the application's in every class,
// ours and the system's controls alike. A window property would do too, but reading one costs a
// trip to the Wine server on every message, most of a small message's cost there.
TWindow* BoundObject(HWND window) {
    return reinterpret_cast<TWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

// A window being created by this thread that has not yet received its first message.
thread_local TWindow* PendingWindow = nullptr;

} // namespace

TWindow::TWindow(TWindow* parent, const char* title, HINSTANCE module)
    : Parent(nullptr), Title(title), Module(module) {
    SetParentObject(parent);
}

TWindow::~TWindow() {
    if (HWindow) {
        HWND window = HWindow;
        bool ownWindow = !Subclassed;
        Unbind();
        if (ownWindow)
            ::DestroyWindow(window);
    }
    while (!Children.empty())
        delete Children.back();
    SetParentObject(nullptr);
}

void TWindow::SetParentObject(TWindow* parent) {
    if (Parent) {
        auto& siblings = Parent->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    Parent = parent;
    if (Parent)
        Parent->Children.push_back(this);
}

HINSTANCE TWindow::GetModule() const {
    return Module ? Module : TApplication::CurrentModule();
}

void TWindow::GetWindowClass(WNDCLASSEXA& wc) {
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModule();
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = GetClassName();
}

bool TWindow::RegisterClassOnce() {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExA(GetModule(), GetClassName(), &existing))
        return true;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    GetWindowClass(wc);
    return ::RegisterClassExA(&wc) != 0;
}

bool TWindow::Create() {
    if (HWindow)
        return true;
    if (!RegisterClassOnce())
        return false;
    HWND parent = Parent ? Parent->GetHandle() : nullptr;
    HMENU id =
        (Attr.Style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(Attr.Id)) : nullptr;
    BindNextCreated(::DefWindowProcA);
    ::CreateWindowExA(Attr.ExStyle, GetClassName(), Title ? Title : "", Attr.Style, Attr.X, Attr.Y,
                      Attr.W, Attr.H, parent, id, GetModule(), nullptr);
    PendingWindow = nullptr;
    return HWindow != nullptr;
}

void TWindow::BindNextCreated(WNDPROC defaultProc) {
    DefaultProc = defaultProc;
    PendingWindow = this;
}

void TWindow::Bind(HWND window) {
    HWindow = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// A second object on one window would take the first one's procedure for the window's own and
// call itself for every message it leaves unanswered: a programming error, stopped at once.
void TWindow::Subclass(HWND window) {
    if (BoundObject(window)) {
        std::fprintf(stderr, "control %d already has an object; a second cannot be bound to it\n",
                     ::GetDlgCtrlID(window));
        std::fflush(stderr);
        std::_Exit(3);
    }
    Bind(window);
    Subclassed = true;
    DefaultProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
}

void TWindow::Unbind() {
    if (Subclassed)
        ::SetWindowLongPtrA(HWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefaultProc));
    ::SetWindowLongPtrA(HWindow, GWLP_USERDATA, 0);
    HWindow = nullptr;
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT msg, WPARAM w, LPARAM l) {
    TWindow* object = BoundObject(window);
    if (!object && PendingWindow) {
        object = PendingWindow;
        PendingWindow = nullptr;
        object->Bind(window);
    }
    if (!object)
        return ::DefWindowProcA(window, msg, w, l);
    // A C++ exception must not unwind through the system's frames that called us.
    return ExitOnOutOfMemory([&] { return object->HandleMessage(msg, w, l); });
}

LRESULT TWindow::HandleMessage(UINT msg, WPARAM w, LPARAM l) {
    TMessage m{msg, w, l};
    if (!Respond(m))
        m.Result = DefaultProcessing(m);
    if (msg == WM_NCDESTROY && HWindow)
        Unbind();
    return m.Result;
}

LRESULT TWindow::DefaultProcessing(const TMessage& m) {
    return ::CallWindowProcA(DefaultProc, HWindow, m.Msg, m.WParam, m.LParam);
}

bool TWindow::Respond(TMessage& m) {
    using Table = TResponseTable<TWindow>;
    static const Table table{
        Table::Message(WM_CREATE, &TWindow::EvCreate),
        Table::Message(WM_PAINT, &TWindow::EvPaint),
        Table::Message(WM_ERASEBKGND, &TWindow::EvEraseBkgnd),
        Table::Message(WM_DESTROY, &TWindow::EvDestroy),
        Table::Message(WM_WINDOWPOSCHANGED, &TWindow::EvWindowPosChanged),
        Table::Message(WM_ENTERIDLE, &TWindow::EvModalLoop),
        Table::Message(WM_ENTERMENULOOP, &TWindow::EvModalLoop),
        Table::Message(WM_ENTERSIZEMOVE, &TWindow::EvModalLoop),
    };
    return table.Dispatch(*this, m);
}

void TWindow::SetupWindow() {}

SIZE TWindow::WindowSizeFor(SIZE client) const {
    RECT outer, area;
    ::GetWindowRect(HWindow, &outer);
    ::GetClientRect(HWindow, &area);
    return SIZE{outer.right - outer.left - area.right + client.cx,
                outer.bottom - outer.top - area.bottom + client.cy};
}

void TWindow::Paint(TDC&, bool, const RECT&) {}

void TWindow::EvCreate(TMessage& m) {
    m.Result = DefaultProcessing(m);
    if (m.Result != -1)
        SetupWindow();
}

void TWindow::EvPaint(TMessage&) {
    TPaintDC dc(HWindow);
    Paint(dc, dc.Info().fErase != FALSE, dc.Info().rcPaint);
}

void TWindow::EvEraseBkgnd(TMessage& m) {
    if (BkgndColor == TColorNone) {
        m.Result = DefaultProcessing(m);
        return;
    }
    m.Result = TRUE;
    if (BkgndColor == TColorTransparent)
        return;
    TDC dc(reinterpret_cast<HDC>(m.WParam));
    TBrush brush(BkgndColor);
    RECT client;
    ::GetClientRect(HWindow, &client);
    TSelectObject select(dc, brush);
    dc.PatBlt(client, PATCOPY);
    dc.SetBkColor(BkgndColor);
}

void TWindow::EvDestroy(TMessage& m) {
    CleanupWindow();
    if (Parent)
        Parent->ChildDestroyed(this);
    TApplication* app = TApplication::Current();
    if (app && app->GetMainWindow() == this)
        ::PostQuitMessage(0);
    m.Result = DefaultProcessing(m);
}

// A dialog this window owns, a menu, or a caption drag runs a loop of its own; the application's
// loop is not pacing meanwhile.
void TWindow::EvModalLoop(TMessage& m) {
    if (TApplication* app = TApplication::Current())
        app->ModalLoopEntered();
    m.Result = DefaultProcessing(m);
}

void TWindow::EvWindowPosChanged(TMessage& m) {
    m.Result = DefaultProcessing(m);
    const auto* position = reinterpret_cast<const WINDOWPOS*>(m.LParam);
    if (Parent && !(position->flags & SWP_NOSIZE))
        Parent->ChildResized(this);
}
