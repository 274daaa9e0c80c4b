// A dialog's measures at one DPI, as the dialog manager takes them: the template's font made for
// that DPI, and the base units measured with it that turn dialog units into pixels.
#ifndef QUORVEL_FRAMEWORK_DIALOG_METRICS_H
#define QUORVEL_FRAMEWORK_DIALOG_METRICS_H

#include "framework/dialog_template.h"
#include "framework/gdi_object.h"

#include <windows.h>

class TDialogMetrics {
public:
    TDialogMetrics(const TDialogFont& font, UINT dpi);

    HFONT GetFont() const { return Font; }
    RECT ToPixels(const RECT& units) const;
    SIZE ToPixels(SIZE units) const;

private:
    TGdiObject<HFONT> Font;
    int BaseX = 0, BaseY = 0;
};

#endif
