#include "framework/dialog.h"

#include "framework/application.h"
#include "framework/dialog_template.h"

namespace {
// Our dialog classes do everything in their window procedure; the dialog procedure that the
// system asks for only declines.
INT_PTR CALLBACK DeclineDialogMessages(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

bool IsPictureStatic(HWND control) {
    char className[16] = {};
    ::GetClassNameA(control, className, sizeof className);
    const auto type = ::GetWindowLongPtrA(control, GWL_STYLE) & SS_TYPEMASK;
    return ::lstrcmpiA(className, "Static") == 0 && (type == SS_ICON || type == SS_BITMAP);
}
} // namespace

TDialog::TDialog(TWindow* parent, int resourceId, HINSTANCE module)
    : TWindow(parent, nullptr, module), ResourceId(resourceId) {}

void TDialog::GetWindowClass(WNDCLASSEXA& wc) {
    TWindow::GetWindowClass(wc);
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
}

bool TDialog::PrepareTemplate(TDialogTemplate& dialogTemplate) {
    if (!dialogTemplate.IsValid() || !RegisterClassOnce())
        return false;
    dialogTemplate.SetClassName(GetClassName());
    BindNextCreated(::DefDlgProcA);
    return true;
}

bool TDialog::Create() {
    if (GetHandle())
        return true;
    TDialogTemplate dialogTemplate(GetModule(), MAKEINTRESOURCEA(ResourceId));
    bool frameClient = GetParent() && GetParent()->GetClientWindow() == this;
    if (frameClient)
        dialogTemplate.MakeChild();
    if (!PrepareTemplate(dialogTemplate))
        return false;
    HWND parent = GetParent() ? GetParent()->GetHandle() : nullptr;
    Modal = false;
    ::CreateDialogIndirectParamA(GetModule(), dialogTemplate.Get(), parent, DeclineDialogMessages,
                                 0);
    if (!GetHandle())
        return false;
    if (TApplication* app = TApplication::Current())
        app->AddModelessDialog(GetHandle());
    return true;
}

int TDialog::Execute() {
    TDialogTemplate dialogTemplate(GetModule(), MAKEINTRESOURCEA(ResourceId));
    if (!PrepareTemplate(dialogTemplate))
        return -1;
    HWND parent = GetParent() ? GetParent()->GetHandle() : nullptr;
    Modal = true;
    return static_cast<int>(::DialogBoxIndirectParamA(GetModule(), dialogTemplate.Get(), parent,
                                                      DeclineDialogMessages, 0));
}

void TDialog::SetupWindow() {
    TWindow::SetupWindow();
    // Copy: a control's set-up may not add children, but the list must not move under us.
    std::vector<TWindow*> controls = Children;
    for (TWindow* control : controls)
        control->AttachToParentItem();
}

void TDialog::CloseWindow(int result) {
    Destroy(result);
}

void TDialog::Destroy(int result) {
    if (Modal)
        ::EndDialog(GetHandle(), result);
    else
        ::DestroyWindow(GetHandle());
}

bool TDialog::Respond(TMessage& m) {
    using Table = TResponseTable<TDialog>;
    static const Table table{
        Table::Message(WM_CREATE, &TDialog::EvCreate),
        Table::Message(WM_INITDIALOG, &TDialog::EvInitDialog),
        Table::Message(WM_CLOSE, &TDialog::EvClose),
        Table::Message(WM_GETFONT, &TDialog::EvGetFont),
        Table::Message(WM_NCDESTROY, &TDialog::EvNcDestroy),
        Table::Command(IDOK, &TDialog::CmOk),
        Table::Command(IDCANCEL, &TDialog::CmCancel),
    };
    return table.Dispatch(*this, m) || TWindow::Respond(m);
}

// Not set up here: the template's controls do not exist yet (see EvInitDialog).
void TDialog::EvCreate(TMessage& m) {
    m.Result = DefaultProcessing(m);
}

void TDialog::EvInitDialog(TMessage& m) {
    SetupWindow();
    m.Result = TRUE; // let the system focus the first tab stop
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}

void TDialog::EvClose(TMessage&) {
    Destroy(IDCANCEL);
}

std::unique_ptr<TDialogMetrics> TDialog::MetricsForDpi(const TDialogTemplate& dialogTemplate,
                                                       UINT dpi) const {
    TDialogFont font;
    if (!GetHandle() || !dialogTemplate.GetFont(font))
        return nullptr;
    return std::make_unique<TDialogMetrics>(font, dpi);
}

bool TDialog::GetClientSizeForDpi(UINT dpi, SIZE& size) const {
    TDialogTemplate dialogTemplate(GetModule(), MAKEINTRESOURCEA(ResourceId));
    const auto metrics = MetricsForDpi(dialogTemplate, dpi);
    if (!metrics)
        return false;
    size = metrics->ToPixels(dialogTemplate.GetSize());
    return true;
}

bool TDialog::GetSizeForDpi(UINT dpi, SIZE& size) {
    SIZE client;
    if (!GetClientSizeForDpi(dpi, client))
        return false;
    size = WindowSizeFor(client);
    return true;
}

void TDialog::LayOutForDpi(UINT dpi) {
    TDialogTemplate dialogTemplate(GetModule(), MAKEINTRESOURCEA(ResourceId));
    auto metrics = MetricsForDpi(dialogTemplate, dpi);
    if (!metrics)
        return;
    PlaceControls(dialogTemplate.GetItems(), *metrics);
    const SIZE size = WindowSizeFor(metrics->ToPixels(dialogTemplate.GetSize()));
    DpiMetrics = std::move(metrics); // no control uses the previous font any more
    ::SetWindowPos(GetHandle(), nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog manager made the controls in template order, which stays their order among the
// dialog's children; each item goes to the next child with its identifier. Identifiers compare
// by their low word, as a plain template holds them. An icon or bitmap static sized itself to its
// picture, whatever the template says, and the picture keeps its size at every DPI.
void TDialog::PlaceControls(const std::vector<TDialogItem>& items, const TDialogMetrics& metrics) {
    HWND control = ::GetWindow(GetHandle(), GW_CHILD);
    for (const TDialogItem& item : items) {
        while (control && LOWORD(::GetDlgCtrlID(control)) != LOWORD(item.Id))
            control = ::GetWindow(control, GW_HWNDNEXT);
        if (!control)
            return;
        const RECT place = metrics.ToPixels(item.Units);
        const UINT keepSize = IsPictureStatic(control) ? SWP_NOSIZE : 0;
        ::SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                       place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | keepSize);
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(metrics.GetFont()), TRUE);
        control = ::GetWindow(control, GW_HWNDNEXT);
    }
}

// After a layout for a DPI the dialog's font is that layout's, not the one the dialog manager made.
void TDialog::EvGetFont(TMessage& m) {
    m.Result = DpiMetrics ? reinterpret_cast<LRESULT>(DpiMetrics->GetFont()) : DefaultProcessing(m);
}

// The controls are gone by now, and with them the last users of the layout's font.
void TDialog::EvNcDestroy(TMessage& m) {
    m.Result = DefaultProcessing(m);
    DpiMetrics.reset();
}

void TDialog::CleanupWindow() {
    if (TApplication* app = TApplication::Current())
        app->RemoveModelessDialog(GetHandle());
    TWindow::CleanupWindow();
}
