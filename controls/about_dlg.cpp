#include "controls/about_dlg.h"

#include "controls/window_utils.h"
#include "framework/window_dpi.h"
#include "framework/window_size_for_dpi.h"
#include "res/resource_ids.h"

namespace {
constexpr UINT32 LeftIconTimer = 5434;
constexpr UINT32 RightIconTimer = 5435;
constexpr UINT32 IconInterval = 200;
} // namespace

// The right icon starts half a cycle after the left one.
TAboutDlg::TAboutDlg(TWindow* parent, UINT32 flags, INT32 helpContext, const char* helpFile,
                     INT32 stringId, HINSTANCE stringModule, UINT16 firstIconId, UINT32 frameCount)
    : TEnhancedDialog(parent, IDD_ABOUT, flags, helpContext, helpFile), StringId(stringId),
      StringModule(stringModule) {
    LeftIcon = new TIconAnimation(this, IDC_ABOUT_LEFT_ICON, LeftIconTimer, IconInterval,
                                  firstIconId, stringModule, frameCount, 0);
    RightIcon = new TIconAnimation(this, IDC_ABOUT_RIGHT_ICON, RightIconTimer, IconInterval,
                                   firstIconId, stringModule, frameCount, frameCount / 2);
    InfoText = new THyperStatic(this, IDC_ABOUT_BODY, 0, nullptr);
}

// Replaces the base class's set-up and centres by itself, at the box's final size; without a help
// topic the Help button goes and OK moves to the middle.
void TAboutDlg::SetupWindow() {
    TDialog::SetupWindow();
    LayOutForWindowDpi();
    if (Flags & edCenterOnScreen)
        CenterWindowOnScreen(GetHandle());
    PlaceButtons();
    SetDlgItemTextFromResource(GetHandle(), StringModule, static_cast<UINT>(StringId),
                               IDC_ABOUT_TITLE);
}

// The dialog manager lays a dialog out for the DPI of the monitor it is made on only for a program
// aware per monitor in the second version of that awareness (Windows 10 1703 and later); in the
// first, which the manifest gives this program on Windows 8.1 and Windows 10 before 1703, it lays
// it out for the system's DPI, while the body's text follows the window's. A layout for another
// DPI has another client size.
void TAboutDlg::LayOutForWindowDpi() {
    const UINT dpi = WindowDpi(GetHandle());
    SIZE wanted;
    RECT client;
    if (dpi == 0 || !GetClientSizeForDpi(dpi, wanted) || !::GetClientRect(GetHandle(), &client))
        return;
    if (wanted.cx != client.right || wanted.cy != client.bottom)
        LayOutForDpi(dpi);
}

void TAboutDlg::PlaceButtons() {
    if (!(Flags & edHelp)) {
        ::ShowWindow(::GetDlgItem(GetHandle(), IDHELP), SW_HIDE);
        CenterDialogItem(GetHandle(), IDOK);
    }
}

bool TAboutDlg::Respond(TMessage& m) {
    using Table = TResponseTable<TAboutDlg>;
    static const Table table{
        Table::Message(WM_GETDPISCALEDSIZE, &TAboutDlg::EvGetDpiScaledSize),
        Table::Message(WM_DPICHANGED, &TAboutDlg::EvDpiChanged),
        Table::Message(WM_SYSCOLORCHANGE, &TAboutDlg::EvSysColorChange),
        Table::Message(WM_SETTINGCHANGE, &TAboutDlg::EvSettingChange),
    };
    return table.Dispatch(*this, m) || TEnhancedDialog::Respond(m);
}

// Asked before a move to a monitor of another DPI: the size the box takes there is its
// template's at that DPI with the caption and borders of that DPI, and the rectangle the system
// then suggests is built from it.
void TAboutDlg::EvGetDpiScaledSize(TMessage& m) {
    const auto dpi = static_cast<UINT>(m.WParam);
    SIZE client, size;
    if (GetClientSizeForDpi(dpi, client) && WindowSizeForDpi(GetHandle(), client, dpi, size)) {
        *reinterpret_cast<SIZE*>(m.LParam) = size;
        m.Result = TRUE;
    } else {
        m.Result = DefaultProcessing(m);
    }
}

// The box takes the suggested rectangle, whose edges are now drawn for the new DPI, and lays its
// controls out for it. Controls moved or resized over their old places expose nothing, and the
// body's text is drawn at the window's DPI, so the box is drawn again whole.
void TAboutDlg::EvDpiChanged(TMessage& m) {
    const RECT& suggested = *reinterpret_cast<const RECT*>(m.LParam);
    ::SetWindowPos(GetHandle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    LayOutForDpi(LOWORD(m.WParam));
    PlaceButtons();
    RedrawWhole();
}

// The system's colours, or high contrast turned on or off, change the colours the body draws in,
// and only the top-level box hears of it.
void TAboutDlg::EvSysColorChange(TMessage& m) {
    m.Result = DefaultProcessing(m);
    RedrawWhole();
}

void TAboutDlg::EvSettingChange(TMessage& m) {
    m.Result = DefaultProcessing(m);
    if (m.WParam == SPI_SETHIGHCONTRAST)
        RedrawWhole();
}

void TAboutDlg::RedrawWhole() {
    ::RedrawWindow(GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}
