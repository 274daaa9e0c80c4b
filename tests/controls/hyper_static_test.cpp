// The hypertext control on a static made at run time with the markup under test: painting
// through the renderer, the link hit test, the cursor rule, and where a click on a link goes.
#include "controls/hyper_static.h"
#include "controls/trigger_functions.h"
#include "tests/controls/high_contrast_stand_in.h"
#include "tests/controls/screen_reader.h"
#include "tests/controls/test_support.h"
#include "tests/support/repaint_check.h"
#include "tests/support/screen_capture.h"
#include "tests/support/thread_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int BodyId = 104;

std::vector<std::string> Calls;
void First() {
    Calls.push_back("first");
}
void Second() {
    Calls.push_back("second");
}

// A topmost popup holding one hypertext control that fills it.
template <class HyperControl> class BasicHyperHost {
public:
    BasicHyperHost(const std::string& markup, int w = 300, int h = 150) : Window(nullptr) {
        Window.Attr.Style = WS_POPUP | WS_VISIBLE;
        Window.Attr.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
        Window.Attr.X = 100;
        Window.Attr.Y = 100;
        Window.Attr.W = w;
        Window.Attr.H = h;
        Control = new HyperControl(&Window, BodyId);
        Window.Create();
        ::CreateWindowExA(0, "STATIC", markup.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, w, h,
                          Window.GetHandle(), reinterpret_cast<HMENU>(INT_PTR{BodyId}),
                          ::GetModuleHandleA(nullptr), nullptr);
        Control->AttachToParentItem();
    }

    void Paint() {
        ::InvalidateRect(Control->GetHandle(), nullptr, TRUE);
        ::UpdateWindow(Control->GetHandle());
    }
    const std::deque<LinkData>& Links() const { return Control->GetRenderer().Links; }

    // One movement as the system delivers it: WM_SETCURSOR first, then WM_MOUSEMOVE. Returns the
    // cursor that the WM_SETCURSOR chose.
    HCURSOR MoveTo(POINT p) {
        ::SetCursor(nullptr);
        Control->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(Control->GetHandle()),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        HCURSOR chosen = ::GetCursor();
        Control->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        return chosen;
    }
    void Click(POINT p) { Control->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }

    TWindow Window;
    HyperControl* Control;
};

using HyperHost = BasicHyperHost<THyperStatic>;

POINT Middle(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class HyperStaticTest : public ::testing::Test {
protected:
    void SetUp() override { Calls.clear(); }
    TTriggerRegistration FirstTrigger{"first", First};
    TTriggerRegistration SecondTrigger{"second", Second};
};

TEST_F(HyperStaticTest, SetUpMakesTheStaticNotifyAndTakesTheWholeMarkup) {
    std::string markup;
    for (int i = 0; i < 1000; ++i)
        markup += "word ";
    markup += "<A HREF=\"!first\">end</A>";
    HyperHost host(markup);
    LONG_PTR style = ::GetWindowLongPtrA(host.Control->GetHandle(), GWL_STYLE);
    EXPECT_EQ(0x06000100, style & 0x06000100);
    EXPECT_EQ(300, host.Control->GetRenderer().AreaWidth);
    EXPECT_EQ(150, host.Control->GetRenderer().AreaHeight);

    EXPECT_TRUE(host.Links().empty()) << "no link before the first paint";
    host.Click({10, 10});
    EXPECT_FALSE(host.Control->IsOverLink());

    host.Paint();
    ASSERT_EQ(1u, host.Links().size()) << "the link after 5000 characters of markup";
    EXPECT_EQ("!first", host.Links()[0].Tag->Href);
}

TEST_F(HyperStaticTest, TheCursorFollowsTheLastMouseMoveOneMovementLate) {
    HyperHost host("<A HREF=\"!first\">a link</A> and plain text after it");
    host.Paint();
    ASSERT_EQ(1u, host.Links().size());
    const RECT area = host.Links()[0].Area;
    const POINT in = Middle(area), alsoIn{in.x + 1, in.y};
    const POINT out{area.right + 20, in.y}, alsoOut{area.right + 21, in.y};
    const HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);

    EXPECT_EQ(arrow, host.MoveTo(in)) << "entering: still the arrow";
    HCURSOR hand = host.MoveTo(alsoIn);
    EXPECT_NE(arrow, hand);
    EXPECT_NE(nullptr, hand);
    EXPECT_EQ(hand, host.MoveTo(out)) << "leaving: still the hand";
    EXPECT_EQ(arrow, host.MoveTo(alsoOut));
    // Leaving the control from a link and coming back elsewhere: the hand first.
    host.MoveTo(in);
    EXPECT_EQ(hand, host.MoveTo(alsoOut));
}

// Real pointer movements: only SS_NOTIFY lets them reach the static, and the system sends each
// one's WM_SETCURSOR before its WM_MOUSEMOVE.
TEST_F(HyperStaticTest, RealPointerSeesTheHandOneMovementAfterEnteringAndTheArrowAfterLeaving) {
    HyperHost host("<A HREF=\"!first\">a link</A> and plain text after it");
    host.Paint();
    ASSERT_EQ(1u, host.Links().size());
    RECT area = host.Links()[0].Area;
    ::MapWindowPoints(host.Control->GetHandle(), nullptr, reinterpret_cast<POINT*>(&area), 2);
    const POINT in = Middle(area);
    const HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
    auto moveTo = [](POINT p) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = ::MulDiv(p.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = ::MulDiv(p.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        ::SendInput(1, &input, sizeof input);
        PumpFor(100);
        return ::GetCursor();
    };
    moveTo({area.right + 30, in.y});
    moveTo({area.right + 31, in.y});
    EXPECT_EQ(arrow, moveTo(in));
    HCURSOR hand = moveTo({in.x + 1, in.y});
    EXPECT_TRUE(host.Control->IsOverLink());
    EXPECT_NE(arrow, hand);
    EXPECT_EQ(hand, moveTo({area.right + 30, in.y}));
    EXPECT_EQ(arrow, moveTo({area.right + 31, in.y}));
}

TEST_F(HyperStaticTest, RightAndBottomEdgesAreOutsideAndLeftAndTopInside) {
    HyperHost host("<A HREF=\"!first\">a link</A> plain");
    host.Paint();
    ASSERT_EQ(1u, host.Links().size());
    const RECT a = host.Links()[0].Area;
    struct {
        POINT At;
        bool Followed;
    } cases[] = {
        {{a.left, a.top}, true},      {{a.right - 1, a.bottom - 1}, true},
        {{a.right, a.top}, false},    {{a.left, a.bottom}, false},
        {{a.left - 1, a.top}, false}, {{a.left, a.top - 1}, false},
    };
    for (const auto& c : cases) {
        Calls.clear();
        host.MoveTo(c.At);
        host.Click(c.At);
        EXPECT_EQ(c.Followed, host.Control->IsOverLink()) << c.At.x << ", " << c.At.y;
        EXPECT_EQ(c.Followed ? 1u : 0u, Calls.size()) << c.At.x << ", " << c.At.y;
    }
}

// A link in a tall font on the second line reaches up over the first line's link.
TEST_F(HyperStaticTest, WhereAreasOverlapTheFirstLinkIsFollowed) {
    HyperHost host("<A HREF=\"!first\">first link</A><BR><BR>"
                   "<FONT SIZE=60><A HREF=\"!second\">second</A></FONT>");
    host.Paint();
    ASSERT_EQ(2u, host.Links().size());
    RECT overlap;
    ASSERT_TRUE(::IntersectRect(&overlap, &host.Links()[0].Area, &host.Links()[1].Area))
        << "the areas must overlap for this test";
    host.Click(Middle(overlap));
    host.Click({overlap.left, host.Links()[1].Area.bottom - 1}); // only in the second
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), Calls);
}

TEST_F(HyperStaticTest, RegisteredTriggerRunsOncePerClickWithoutAMessage) {
    MessageBoxWatcher boxes;
    HyperHost host("<A HREF=\"!first\">a link</A>");
    host.Paint();
    ASSERT_EQ(1u, host.Links().size());
    host.Click(Middle(host.Links()[0].Area));
    host.Click(Middle(host.Links()[0].Area));
    EXPECT_EQ((std::vector<std::string>{"first", "first"}), Calls);
    PumpFor(100);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(HyperStaticTest, UnknownTriggersAndShellFailuresShowTheirMessages) {
    TTriggerRegistration nullTrigger{"null", nullptr};
    const std::string noTrigger = "Could not find trigger function.";
    const std::string noShell = "Could not get on to the internet.";
    struct {
        const char* Href;
        const std::string& Message;
    } cases[] = {
        {"!", noTrigger},        // the empty name
        {"!unknown", noTrigger}, // never registered
        {"!FIRST", noTrigger},   // names are case-sensitive
        {"! first", noTrigger},  // and not trimmed
        {"!null", noTrigger},    // registered without a function
        {"Z:\\quorvel-test\\no such file.quorvel", noShell},
    };
    for (const auto& c : cases) {
        MessageBoxWatcher boxes;
        HyperHost host(std::string("<A HREF=\"") + c.Href + "\">a link</A>");
        host.Paint();
        ASSERT_EQ(1u, host.Links().size()) << c.Href;
        host.Click(Middle(host.Links()[0].Area));
        auto seen = boxes.Boxes();
        ASSERT_EQ(1u, seen.size()) << c.Href;
        EXPECT_EQ(c.Message, seen[0].Text) << c.Href;
        EXPECT_EQ("Quorvel", seen[0].Caption) << c.Href;
        EXPECT_EQ(host.Window.GetHandle(), seen[0].Owner) << c.Href;
        EXPECT_TRUE(Calls.empty()) << c.Href;
    }
}

// Keys of HKEY_CLASSES_ROOT in the test's Wine prefix, made by the test and deleted with the
// object. Tracing verbs write their own name and the target they are given to a file: "open",
// and "other", the default verb, which a request without a verb runs.
class TracingShellKeys {
public:
    explicit TracingShellKeys(std::string traceFile) : TraceFile(std::move(traceFile)) {}
    ~TracingShellKeys() {
        for (const std::string& key : Made)
            ::RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    }
    TracingShellKeys(const TracingShellKeys&) = delete;
    TracingShellKeys& operator=(const TracingShellKeys&) = delete;

    // A new top-level key with its default value; a key that is already there is left alone.
    bool MakeKey(const std::string& key, const std::string& value) {
        HKEY existing = nullptr;
        if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &existing) ==
            ERROR_SUCCESS) {
            ::RegCloseKey(existing);
            return false;
        }
        Made.push_back(key);
        return SetValue(key, nullptr, value);
    }
    bool AddTracingVerbs(const std::string& key) const {
        return SetValue(key + "\\shell", nullptr, "other") && AddVerb(key, "open") &&
               AddVerb(key, "other");
    }

    static bool SetValue(const std::string& key, const char* name, const std::string& value) {
        HKEY opened = nullptr;
        if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &opened, nullptr) != ERROR_SUCCESS)
            return false;
        const LSTATUS status =
            ::RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1));
        ::RegCloseKey(opened);
        return status == ERROR_SUCCESS;
    }

private:
    bool AddVerb(const std::string& key, const std::string& verb) const {
        return SetValue(key + "\\shell\\" + verb + "\\command", nullptr,
                        "C:\\windows\\system32\\cmd.exe /c echo " + verb + " %1>\"" + TraceFile +
                            "\"");
    }

    const std::string TraceFile;
    std::vector<std::string> Made;
};

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string TempPath(const std::string& name) {
    char temp[MAX_PATH] = {};
    if (::GetTempPathA(sizeof temp, temp) == 0)
        throw std::runtime_error("no temporary directory");
    return std::string(temp) + name + "-" + std::to_string(::GetCurrentProcessId());
}

// Clicks a link to `target` and returns what the verb it ran wrote to `trace`, once that names
// the target. The wait is long: an emulated 32-bit command interpreter takes about a minute to
// start.
std::string FollowAndTrace(const std::string& target, const std::string& trace) {
    HyperHost host("<A HREF=\"" + target + "\">a link</A>");
    host.Paint();
    if (host.Links().size() != 1)
        return "no link";
    host.Click(Middle(host.Links()[0].Area));
    const DWORD start = ::GetTickCount();
    while (FileText(trace).find(target) == std::string::npos && ::GetTickCount() - start < 180000)
        PumpFor(50);
    return FileText(trace);
}

// The shell is asked to "open" the target, not to run its default verb; a handler that runs is
// success, so no message shows. Links name web addresses and files: a URL scheme and a file type
// of the test's own, each with two verbs. Wine runs "open" for a web address given no verb, so
// there only the file tells the two requests apart.
TEST_F(HyperStaticTest, ALinkTheShellOpensShowsNoMessage) {
    const std::string trace = TempPath("quorvel-link") + ".txt";
    const std::string document = TempPath("quorvel-link") + ".quorveltest";
    ::DeleteFileA(trace.c_str());
    TracingShellKeys keys(trace);
    ASSERT_TRUE(keys.MakeKey("quorvel-test", "URL:Quorvel test") &&
                keys.SetValue("quorvel-test", "URL Protocol", "") &&
                keys.AddTracingVerbs("quorvel-test"));
    ASSERT_TRUE(keys.MakeKey(".quorveltest", "QuorvelTest.Traced") &&
                keys.MakeKey("QuorvelTest.Traced", "Quorvel test file") &&
                keys.AddTracingVerbs("QuorvelTest.Traced"));
    std::ofstream(document) << "traced";

    for (const std::string& target : {std::string("quorvel-test:followed"), document}) {
        MessageBoxWatcher boxes;
        const std::string traced = FollowAndTrace(target, trace);
        EXPECT_EQ(0u, traced.find("open " + target)) << "the open verb never ran: " << traced;
        EXPECT_TRUE(boxes.Boxes().empty()) << target;
        ::DeleteFileA(trace.c_str());
    }
    ::DeleteFileA(document.c_str());
}

TEST_F(HyperStaticTest, SizeChangesTheWrapWidthOfTheNextPaint) {
    HyperHost host("one two three four <A HREF=\"!first\">link</A>", 400);
    host.Paint();
    ASSERT_EQ(1u, host.Links().size());
    const RECT wide = host.Links()[0].Area;

    host.Control->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(60, 300));
    EXPECT_EQ(60, host.Control->GetRenderer().AreaWidth);
    EXPECT_EQ(300, host.Control->GetRenderer().AreaHeight);
    EXPECT_EQ(wide.top, host.Links()[0].Area.top) << "no repaint of its own";
    host.Paint();
    EXPECT_GT(host.Links()[0].Area.top, wide.top) << "the link wrapped onto a later line";

    ::SetWindowPos(host.Control->GetHandle(), nullptr, 0, 0, 250, 90, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(250, host.Control->GetRenderer().AreaWidth);
    EXPECT_EQ(90, host.Control->GetRenderer().AreaHeight);
}

// A control whose next paint draws on a DC that takes no fonts, as one whose font was changed
// behind the renderer's back would: every font pop then shows the diagnostic box, and the drawing
// waits in the box's message loop. That paint itself leaves no ink.
class FontlessPaintStatic : public THyperStatic {
public:
    using THyperStatic::THyperStatic;
    bool FontlessNextPaint = false;

protected:
    void Paint(TDC& dc, bool erase, const RECT& rect) override {
        if (!FontlessNextPaint) {
            THyperStatic::Paint(dc, erase, rect);
            return;
        }
        FontlessNextPaint = false;
        TDC noFonts(nullptr);
        THyperStatic::Paint(noFonts, erase, rect);
    }
};

// Pixels of the control's client area in the text colour.
int InkPixels(HWND control) {
    RECT client;
    ::GetClientRect(control, &client);
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
    const HDC dc = ::GetDC(control);
    int inked = 0;
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x)
            inked += ::GetPixel(dc, x, y) == ink ? 1 : 0;
    }
    ::ReleaseDC(control, dc);
    return inked;
}

// A paint that comes while the control's drawing waits in its diagnostic box draws nothing, yet
// the system counts its area as painted; once that drawing is over the control asks for it again.
TEST_F(HyperStaticTest, APaintRefusedDuringADrawingComesAgainWhenTheDrawingIsOver) {
    BasicHyperHost<FontlessPaintStatic> host("<B>bold</B> and plain text");
    const HWND control = host.Control->GetHandle();
    RECT box{};
    bool leftInvalid = true;
    {
        // At the first box: a repaint, as for a strip that a dragged box uncovers.
        const FirstBoxAction repaint([&](HWND shown) {
            ::GetWindowRect(shown, &box);
            ::InvalidateRect(control, nullptr, TRUE);
            ::UpdateWindow(control);
            RECT update;
            leftInvalid = ::GetUpdateRect(control, &update, FALSE) != FALSE;
        });
        host.Control->FontlessNextPaint = true;
        host.Paint();
        ASSERT_TRUE(repaint.Ran()) << "the box never came up";
    }
    RECT window, overlap;
    ::GetWindowRect(control, &window);
    ASSERT_FALSE(::IntersectRect(&overlap, &box, &window))
        << "the box lay over the control, and closing it would repaint the control anyway";
    EXPECT_FALSE(leftInvalid) << "the refused paint's area stayed invalid by itself";
    EXPECT_EQ(0, InkPixels(control)) << "neither paint drew";

    RECT client, update;
    ::GetClientRect(control, &client);
    ASSERT_TRUE(::GetUpdateRect(control, &update, FALSE)) << "nothing asks for a repaint";
    EXPECT_TRUE(::EqualRect(&client, &update));
    ::UpdateWindow(control);
    EXPECT_GT(InkPixels(control), 0) << "the text never arrived";
}

// A screen reader hears the text as drawn, tags dropped, entities as the characters drawn for
// them (byte 0x80 as the system's code page draws it), a line end for each BR; the window text
// stays the markup, and Windows' own answers stay, such as the role.
TEST_F(HyperStaticTest, AScreenReaderHearsTheTextAsDrawnNotTheMarkup) {
    const std::string markup = "&lt;Quorvel&gt; <B>bold</B> <FONT SIZE=+2><A HREF=\"!first\">a "
                               "link</A></FONT><BR>next &amp; last &#128;<IMG SRC=\"none.bmp\">";
    HyperHost host(markup);
    const HWND control = host.Control->GetHandle();
    const HeardObject heard = HearClientArea(control);
    ASSERT_TRUE(heard.Found) << "no accessible object";
    EXPECT_EQ(L"<Quorvel> bold a link\r\nnext & last " + AsDrawn("\x80"), heard.Name);
    EXPECT_EQ(heard.WindowsRole, heard.Role) << "not the role Windows gives";
    EXPECT_EQ(control, heard.Window);

    char text[256] = {};
    ::SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(markup, text) << "the window text is no longer the markup";
    EXPECT_FALSE(::GetWindowLongPtrA(control, GWL_STYLE) & WS_TABSTOP) << "in the tab order";
}

// The control's pixels on the screen once its host has been repainted whole.
std::vector<std::uint32_t> Shown(HyperHost& host) {
    RepaintWhole(host.Window.GetHandle());
    RECT client;
    ::GetClientRect(host.Control->GetHandle(), &client);
    ::MapWindowPoints(host.Control->GetHandle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    return ScreenCapture(client).Take();
}

// The pixels of `area` (client coordinates) out of a capture of the whole client area.
std::vector<std::uint32_t> PartOf(const std::vector<std::uint32_t>& shown, HWND control,
                                  const RECT& area) {
    RECT client;
    ::GetClientRect(control, &client);
    std::vector<std::uint32_t> part;
    for (LONG y = std::max(area.top, 0L); y < std::min(area.bottom, client.bottom); ++y)
        for (LONG x = std::max(area.left, 0L); x < std::min(area.right, client.right); ++x)
            part.push_back(shown[static_cast<size_t>(y * client.right + x)]);
    return part;
}

// In high contrast the link is drawn in the theme's link colour and the text the markup colours
// red in the theme's text colour; with high contrast off, the drawing is exactly the normal
// theme's: red text and a blue link, pixel for pixel as without any stand-in.
TEST_F(HyperStaticTest, HighContrastDrawsInTheThemesColoursAndOffNothingChanges) {
    HyperHost host("<FONT COLOR=#FF0000>red words</FONT> <A HREF=\"!first\">a link</A>");
    const HWND control = host.Control->GetHandle();
    const std::vector<std::uint32_t> normal = Shown(host);
    ASSERT_EQ(1u, host.Links().size());
    const RECT link = host.Links()[0].Area;
    ASSERT_GT(PixelsOfColor(PartOf(normal, control, link), RGB(0, 0, 255)), 0) << "no blue link";
    ASSERT_GT(PixelsOfColor(normal, RGB(255, 0, 0)), 0) << "no red text";

    {
        HighContrastStandIn contrast(false);
        ASSERT_TRUE(contrast.Found());
        EXPECT_TRUE(Shown(host) == normal) << "high contrast off changed the drawing";
    }
    HighContrastStandIn contrast(true);
    const std::vector<std::uint32_t> high = Shown(host);
    const std::vector<std::uint32_t> linkPixels = PartOf(high, control, host.Links()[0].Area);
    EXPECT_GT(PixelsOfColor(linkPixels, ThemeLinkColor), 0) << "the link is not in the theme's";
    EXPECT_EQ(0, PixelsOfColor(high, RGB(0, 0, 255))) << "blue left in high contrast";
    EXPECT_EQ(0, PixelsOfColor(high, RGB(255, 0, 0))) << "the markup's red left in high contrast";
    EXPECT_GT(PixelsOfColor(high, ThemeTextColor), 0) << "no text in the theme's text colour";
}

TEST(TriggerRegistration, OwnsItsNameAndKeepsTheFirstOfTwo) {
    {
        TTriggerRegistration first{std::string("tr") + "igger", First};
        TTriggerRegistration again{"trigger", Second};
        EXPECT_TRUE(first.IsRegistered());
        EXPECT_FALSE(again.IsRegistered());
        auto entry = TriggerFunctions.find("trigger");
        ASSERT_NE(TriggerFunctions.end(), entry);
        EXPECT_EQ(&First, entry->second);
    }
    EXPECT_EQ(0u, TriggerFunctions.count("trigger"));
}

} // namespace
