// The About box: the program's title string between two animated icons, and a body of hypertext
// with live links, on dialog template 10002. Run modally by its creator, who owns the object.
//
// On a monitor of another DPI it lays itself out again from its template rather than leave it to
// the dialog manager, which would scale the OK button from where CenterDialogItem put it (a place
// reckoned from the caption's height, which does not scale with the rest) and round every place
// again at each change, so that after a change and back the box would not be as it was. It does
// so at set-up too, where the dialog manager laid it out for another DPI than its window's.
#ifndef QUORVEL_CONTROLS_ABOUT_DLG_H
#define QUORVEL_CONTROLS_ABOUT_DLG_H

#include "controls/enhanced_dialog.h"
#include "controls/hyper_static.h"
#include "controls/icon_animation.h"

class TAboutDlg : public TEnhancedDialog {
public:
    // The icons are frames firstIconId, firstIconId + 1, ... and the title is string `stringId`,
    // all of `stringModule`.
    TAboutDlg(TWindow* parent, UINT32 flags, INT32 helpContext, const char* helpFile,
              INT32 stringId, HINSTANCE stringModule, UINT16 firstIconId, UINT32 frameCount);

    TIconAnimation* LeftIcon;
    TIconAnimation* RightIcon;
    THyperStatic* InfoText;

protected:
    void SetupWindow() override;
    bool Respond(TMessage& m) override;

private:
    void EvGetDpiScaledSize(TMessage& m);
    void EvDpiChanged(TMessage& m);
    void EvSysColorChange(TMessage& m);
    void EvSettingChange(TMessage& m);
    void RedrawWhole();
    // For the DPI the box is drawn at, where the dialog manager laid it out for another.
    void LayOutForWindowDpi();
    // Hidden without a help topic, with OK in the middle.
    void PlaceButtons();

    INT32 StringId;
    HINSTANCE StringModule;
};

#endif
