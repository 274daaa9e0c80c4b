// Dialogs laid out again for another DPI from their templates: what the template says, where the
// controls go and which font they get, for a top-level dialog, and what a template without a
// font of its own keeps.
#include "framework/control.h"
#include "framework/dialog.h"
#include "framework/dialog_template.h"
#include "framework/frame_window.h"
#include "tests/framework/expected_dialog_layout.h"
#include "tests/framework/framework_test_ids.h"
#include "tests/support/dpi_move.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ExpectedItem {
    DWORD Id;
    TemplateRect Units;
};

struct TemplateCase {
    int ResourceId;
    WORD Weight;
    SIZE Size;
    std::vector<ExpectedItem> Items;
};

const TemplateCase Templates[] = {
    {IDD_PLAIN,
     FW_DONTCARE,
     {120, 60},
     {{IDC_TEST_SAMPLE, {8, 8, 40, 30}},
      {IDC_TEST_EDIT, {60, 8, 40, 12}},
      {IDOK, {60, 40, 40, 14}}}},
    {IDD_EXTENDED,
     FW_NORMAL,
     {100, 40},
     {{IDC_TEST_EDIT, {8, 8, 40, 12}}, {IDOK, {50, 20, 40, 14}}}},
};

HINSTANCE Module() {
    return ::GetModuleHandleA(nullptr);
}

TEST(DialogTemplate, ReadsTheFontTheSizeAndTheItemsOfBothLayouts) {
    for (const TemplateCase& c : Templates) {
        const TDialogTemplate dialogTemplate(Module(), MAKEINTRESOURCEA(c.ResourceId));
        TDialogFont font;
        ASSERT_TRUE(dialogTemplate.GetFont(font)) << c.ResourceId;
        EXPECT_EQ(8, font.PointSize) << c.ResourceId;
        EXPECT_EQ(c.Weight, font.Weight) << c.ResourceId;
        EXPECT_EQ(L"MS Sans Serif", font.Face) << c.ResourceId;
        EXPECT_EQ(c.Size.cx, dialogTemplate.GetSize().cx) << c.ResourceId;
        EXPECT_EQ(c.Size.cy, dialogTemplate.GetSize().cy) << c.ResourceId;
        const std::vector<TDialogItem> items = dialogTemplate.GetItems();
        ASSERT_EQ(c.Items.size(), items.size()) << c.ResourceId;
        for (size_t i = 0; i < items.size(); ++i) {
            const TemplateRect& u = c.Items[i].Units;
            EXPECT_EQ(c.Items[i].Id, items[i].Id) << c.ResourceId << " item " << i;
            EXPECT_EQ(u.X, items[i].Units.left) << c.ResourceId << " item " << i;
            EXPECT_EQ(u.Y, items[i].Units.top) << c.ResourceId << " item " << i;
            EXPECT_EQ(u.X + u.W, items[i].Units.right) << c.ResourceId << " item " << i;
            EXPECT_EQ(u.Y + u.H, items[i].Units.bottom) << c.ResourceId << " item " << i;
        }
    }
    TDialogFont font;
    EXPECT_FALSE(TDialogTemplate(Module(), MAKEINTRESOURCEA(IDD_NO_FONT)).GetFont(font));
}

// A top-level dialog keeps its caption and borders as they are and takes the size it said it
// would; back at the system's DPI every control is where the dialog manager put it.
TEST(DialogDpi, TopLevelDialogTakesTheLayoutOfItsTemplateAtTheNewDpi) {
    for (const TemplateCase& c : Templates) {
        TDialog dialog(nullptr, c.ResourceId);
        ASSERT_TRUE(dialog.Create()) << c.ResourceId;
        HWND window = dialog.GetHandle();
        const std::vector<RECT> original = ControlPlaces(window);
        RECT area;
        ::GetClientRect(window, &area);
        const SIZE edges{OuterSize(window).cx - area.right, OuterSize(window).cy - area.bottom};
        SIZE announced{};
        ASSERT_TRUE(dialog.GetSizeForDpi(192, announced)) << c.ResourceId;

        dialog.LayOutForDpi(192);
        const ExpectedDialogLayout expected(L"MS Sans Serif", 8, 192);
        const std::vector<HWND> controls = ChildWindows(window);
        ASSERT_EQ(c.Items.size(), controls.size()) << c.ResourceId;
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(WithinAPixel(expected.Place(c.Items[i].Units), PlaceInParent(controls[i])))
                << c.ResourceId << " item " << i;
            if (c.Items[i].Id == IDC_TEST_SAMPLE)
                continue; // a grey rectangle keeps no font
            EXPECT_EQ(expected.FontHeight(), FontOf(controls[i]).lfHeight)
                << c.ResourceId << " item " << i;
        }
        EXPECT_EQ(expected.FontHeight(), FontOf(window).lfHeight) << c.ResourceId;
        const RECT client = expected.Place({0, 0, c.Size.cx, c.Size.cy});
        EXPECT_EQ(client.right + edges.cx, OuterSize(window).cx) << c.ResourceId;
        EXPECT_EQ(client.bottom + edges.cy, OuterSize(window).cy) << c.ResourceId;
        EXPECT_EQ(announced.cx, OuterSize(window).cx) << c.ResourceId;
        EXPECT_EQ(announced.cy, OuterSize(window).cy) << c.ResourceId;

        dialog.LayOutForDpi(96);
        const std::vector<RECT> back = ControlPlaces(window);
        ASSERT_EQ(original.size(), back.size());
        for (size_t i = 0; i < back.size(); ++i)
            EXPECT_TRUE(::EqualRect(&original[i], &back[i])) << c.ResourceId << " item " << i;
        ::DestroyWindow(window);
    }
}

// Without a font of its own the dialog keeps its layout, and with it its size. Its frame answers
// for the new DPI with the client it has now inside edges drawn for that DPI, and takes the
// rectangle built from that answer (exactly so where Wine draws the edges, at 96).
TEST(DialogDpi, TemplateWithoutAFontKeepsItsLayoutAndItsFrameTheSuggestedPlace) {
    auto* dialog = new TDialog(nullptr, IDD_NO_FONT);
    TFrameWindow frame(nullptr, "Frame", dialog, true);
    ASSERT_TRUE(frame.Create());
    HWND window = dialog->GetHandle();
    const std::vector<RECT> original = ControlPlaces(window);
    const SIZE size = OuterSize(window);
    SIZE announced{};
    EXPECT_FALSE(dialog->GetSizeForDpi(192, announced));

    RECT suggested{};
    UINT from = 96;
    for (UINT dpi : {192u, 96u}) {
        const DpiMove move = MoveToMonitorOfDpi(frame.GetHandle(), from, dpi, POINT{30, 20});
        from = dpi;
        suggested = move.Suggested;
        ASSERT_TRUE(move.Answered)
            << "the frame left its size at " << dpi << " dpi to linear scaling";
        const SIZE expected = WindowSizeAtDpi(frame.GetHandle(), size, dpi);
        EXPECT_EQ(expected.cx, move.Size.cx) << dpi;
        EXPECT_EQ(expected.cy, move.Size.cy) << dpi;

        const std::vector<RECT> after = ControlPlaces(window);
        ASSERT_EQ(original.size(), after.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(::EqualRect(&original[i], &after[i])) << dpi << " item " << i;
        EXPECT_EQ(size.cx, OuterSize(window).cx) << dpi;
        EXPECT_EQ(size.cy, OuterSize(window).cy) << dpi;
        RECT placed;
        ::GetWindowRect(frame.GetHandle(), &placed);
        EXPECT_EQ(suggested.left, placed.left) << dpi;
        EXPECT_EQ(suggested.top, placed.top) << dpi;
    }
    RECT placed;
    ::GetWindowRect(frame.GetHandle(), &placed);
    EXPECT_TRUE(::EqualRect(&suggested, &placed)) << "back at 96 dpi the frame left the suggested "
                                                     "rectangle";
}

} // namespace
