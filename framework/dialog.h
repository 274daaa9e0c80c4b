// A dialog built from a template. Created with Create it is modeless: a frame's client becomes a
// borderless child that fills the frame; run with Execute it is modal. The control objects a
// dialog creates with `new` in its constructor are attached to the template's controls with the
// same identifiers when its window exists, and deleted with the dialog.
//
// Dialogs have a window class of their own (from the class hooks), so they receive every message
// through their response tables, with DefDlgProc as the default processing. That includes the
// WM_CREATE that sets up other windows of our classes; it comes before the template's controls
// exist, so a dialog is set up on WM_INITDIALOG instead, once, modeless or modal.
//
// A dialog can lay itself out again for another DPI from its template: each control's rectangle
// and the font, as the dialog manager would have made them at that DPI (a picture static keeps
// the size of its picture). Its windows, their contents and its state stay as they are.
#ifndef QUORVEL_FRAMEWORK_DIALOG_H
#define QUORVEL_FRAMEWORK_DIALOG_H

#include "framework/dialog_metrics.h"
#include "framework/window.h"

#include <memory>
#include <vector>

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    bool Create() override;
    // Runs the dialog modally; returns the code it ended with, or -1 when it could not run.
    int Execute();

    // The close hook: ends the dialog with `result` (destroys a modeless one).
    virtual void CloseWindow(int result);
    // Ends the dialog with `result` without the close hook.
    void Destroy(int result);

    bool IsModal() const { return Modal; }

    // Only for a template with a font of its own; one without keeps its layout.
    bool GetSizeForDpi(UINT dpi, SIZE& size) override;
    bool GetClientSizeForDpi(UINT dpi, SIZE& size) const;
    void LayOutForDpi(UINT dpi) override;

protected:
    const char* GetClassName() override { return "QuorvelDialog"; }
    void GetWindowClass(WNDCLASSEXA& wc) override;
    void SetupWindow() override;
    void CleanupWindow() override;
    bool Respond(TMessage& m) override;

    void CmOk();
    void CmCancel();

private:
    void EvCreate(TMessage& m);
    void EvInitDialog(TMessage& m);
    void EvClose(TMessage& m);
    void EvGetFont(TMessage& m);
    void EvNcDestroy(TMessage& m);
    bool PrepareTemplate(TDialogTemplate& dialogTemplate);
    // Null for a dialog without a window or a template without a font of its own.
    std::unique_ptr<TDialogMetrics> MetricsForDpi(const TDialogTemplate& dialogTemplate,
                                                  UINT dpi) const;
    void PlaceControls(const std::vector<TDialogItem>& items, const TDialogMetrics& metrics);

    int ResourceId;
    bool Modal = false;
    // The measures of the last layout for a DPI, whose font the dialog and its controls use.
    std::unique_ptr<TDialogMetrics> DpiMetrics;
};

#endif
