#include "framework/frame_window.h"

#include "framework/window_size_for_dpi.h"

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client, bool shrinkToClient,
                           HINSTANCE module)
    : TWindow(parent, title, module), Client(client), ShrinkToClientSize(shrinkToClient) {
    Attr.Style = WS_OVERLAPPEDWINDOW;
    if (Client)
        Client->SetParentObject(this);
}

void TFrameWindow::SetIcon(HINSTANCE module, int resourceId) {
    IconModule = module;
    IconId = resourceId;
}

void TFrameWindow::GetWindowClass(WNDCLASSEXA& wc) {
    TWindow::GetWindowClass(wc);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    if (Client && Client->Create()) {
        if (ShrinkToClientSize)
            ShrinkToClient();
        FillWithClient();
    }
    if (IconId) {
        HICON icon = ::LoadIconA(IconModule, MAKEINTRESOURCEA(IconId));
        ::SetClassLongPtrA(GetHandle(), GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
    }
}

// The frame's own edges and caption are measured off the frame as it is now, so the fit holds at
// whatever DPI the frame is drawn.
void TFrameWindow::ShrinkToClient() {
    RECT client;
    ::GetWindowRect(Client->GetHandle(), &client);
    const SIZE size = WindowSizeFor(SIZE{client.right - client.left, client.bottom - client.top});
    ::SetWindowPos(GetHandle(), nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFrameWindow::FillWithClient() {
    if (!Client || !Client->GetHandle())
        return;
    RECT area;
    ::GetClientRect(GetHandle(), &area);
    ::MoveWindow(Client->GetHandle(), 0, 0, area.right, area.bottom, TRUE);
}

void TFrameWindow::ChildDestroyed(TWindow* child) {
    if (child == Client && GetHandle())
        ::PostMessageA(GetHandle(), WM_CLOSE, 0, 0);
}

void TFrameWindow::ChildResized(TWindow* child) {
    if (child == Client && ShrinkToClientSize && GetHandle())
        ShrinkToClient();
}

bool TFrameWindow::Respond(TMessage& m) {
    using Table = TResponseTable<TFrameWindow>;
    static const Table table{Table::Message(WM_SETFOCUS, &TFrameWindow::EvSetFocus),
                             Table::Message(WM_SIZE, &TFrameWindow::EvSize),
                             Table::Message(WM_GETDPISCALEDSIZE, &TFrameWindow::EvGetDpiScaledSize),
                             Table::Message(WM_DPICHANGED, &TFrameWindow::EvDpiChanged)};
    return table.Dispatch(*this, m) || TWindow::Respond(m);
}

void TFrameWindow::EvSetFocus(TMessage& m) {
    if (Client && Client->GetHandle())
        ::SetFocus(Client->GetHandle());
    else
        m.Result = DefaultProcessing(m);
}

// A client that sets the frame's size keeps its own; minimising must not shrink it either.
void TFrameWindow::EvSize(TMessage& m) {
    m.Result = DefaultProcessing(m);
    if (!ShrinkToClientSize)
        FillWithClient();
}

// Asked before a move to a monitor of another DPI: the size the frame takes there is its client's
// at that DPI with the frame's edges at that DPI, and the rectangle the system then suggests is
// built from it. Otherwise the system scales the frame linearly.
void TFrameWindow::EvGetDpiScaledSize(TMessage& m) {
    const auto dpi = static_cast<UINT>(m.WParam);
    SIZE size;
    if (ShrinkToClientSize && WindowSizeForDpi(GetHandle(), ClientSizeForDpi(dpi), dpi, size)) {
        *reinterpret_cast<SIZE*>(m.LParam) = size;
        m.Result = TRUE;
    } else {
        m.Result = DefaultProcessing(m);
    }
}

// A client that cannot tell its size at `dpi` keeps its layout there, and with it its size.
SIZE TFrameWindow::ClientSizeForDpi(UINT dpi) {
    SIZE size;
    if (Client && Client->GetSizeForDpi(dpi, size))
        return size;
    RECT area;
    ::GetClientRect(GetHandle(), &area);
    return SIZE{area.right, area.bottom};
}

// The frame takes the rectangle the system suggests and lays its client out for the new DPI (the
// system rescales no child window), then fits it again. Controls moved or resized over their old
// places expose nothing, and a group box does not erase its inside, so the old layout would stay
// on the screen: the frame is drawn again whole, edges, client and every child.
void TFrameWindow::EvDpiChanged(TMessage& m) {
    const RECT& suggested = *reinterpret_cast<const RECT*>(m.LParam);
    ::SetWindowPos(GetHandle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (!Client || !Client->GetHandle())
        return;
    Client->LayOutForDpi(LOWORD(m.WParam));
    if (ShrinkToClientSize)
        ShrinkToClient();
    else
        FillWithClient();
    ::RedrawWindow(GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}
