// The Options and Colour Browser dialogs, each by its caption and made over a parent as the
// detector's commands make them, for the tests that run both.
#ifndef QUORVEL_TESTS_APP_SECONDARY_DIALOG_MAKERS_H
#define QUORVEL_TESTS_APP_SECONDARY_DIALOG_MAKERS_H

#include "app/color_browser_dlg.h"
#include "app/options_dlg.h"

#include <functional>
#include <memory>

struct SecondaryDialogMaker {
    const char* Caption;
    std::function<std::unique_ptr<TDialog>(TWindow*)> Make;
};

inline const SecondaryDialogMaker SecondaryDialogMakers[] = {
    {"Options", [](TWindow* parent) { return std::make_unique<TOptionsDlg>(parent); }},
    {"Color Browser", [](TWindow* parent) { return std::make_unique<TColorBrowserDlg>(parent); }},
};

#endif
