// The detector's own control objects: each bound to the template control with its identifier,
// and its edits limited as their objects say (the limit counts the NUL, so typing stops one
// character short of it).
#include "res/resource_ids.h"
#include "tests/app/framed_detector.h"

#include <gtest/gtest.h>

namespace {

TEST(DetectorControls, EachObjectIsBoundToItsTemplateControlWithItsTextLimit) {
    FramedDetector framed;
    ASSERT_TRUE(framed.Create());
    TQuorvelDlg* detector = framed.Detector;
    const struct {
        TWindow* Member;
        int Id;
        LRESULT TypedLimit; // 0: not an edit
    } controls[] = {
        {detector->NameEdit, IDC_NAME, 31}, {detector->LocationGroup, IDC_LOCATION_GROUP, 0},
        {detector->XLabel, IDC_X_LABEL, 0}, {detector->XEdit, IDC_X, 4},
        {detector->YLabel, IDC_Y_LABEL, 0}, {detector->YEdit, IDC_Y, 4},
    };
    for (const auto& c : controls) {
        const HWND control = ::GetDlgItem(detector->GetHandle(), c.Id);
        ASSERT_NE(nullptr, control) << "template control " << c.Id;
        EXPECT_EQ(control, c.Member->GetHandle()) << "control " << c.Id;
        if (c.TypedLimit != 0) {
            EXPECT_EQ(c.TypedLimit, ::SendMessageA(control, EM_GETLIMITTEXT, 0, 0))
                << "edit " << c.Id;
        }
    }
}

} // namespace
