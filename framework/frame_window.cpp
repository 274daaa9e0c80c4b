#include "framework/frame_window.h"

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
    RECT frame, area, client;
    ::GetWindowRect(GetHandle(), &frame);
    ::GetClientRect(GetHandle(), &area);
    ::GetWindowRect(Client->GetHandle(), &client);
    const int w = (frame.right - frame.left) - area.right + (client.right - client.left);
    const int h = (frame.bottom - frame.top) - area.bottom + (client.bottom - client.top);
    ::SetWindowPos(GetHandle(), nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

// On a monitor of another DPI the system suggests where the frame goes and how big it is; the
// size then follows the client, which the system rescales on its own.
void TFrameWindow::EvDpiChanged(TMessage& m) {
    const RECT& suggested = *reinterpret_cast<const RECT*>(m.LParam);
    ::SetWindowPos(GetHandle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (ShrinkToClientSize && Client && Client->GetHandle())
        ShrinkToClient();
}
