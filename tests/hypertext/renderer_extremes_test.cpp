// Markup whose numbers reach the ends of the 32-bit range: the pen, the pictures and the link
// areas end up where the clamped arithmetic puts them, never wrapped round to the other end of
// the range. Each drawing is recorded in a metafile and then made on a memory DC as well, which
// must survive it. IMG( in a markup stands for "<IMG SRC=" and the 100 x 40 test picture.
#include "tests/hypertext/drawing_probe.h"
#include "tests/hypertext/test_bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr POINT Start = {0, 60};

// Where things go in the base font, from Start.
struct Metrics {
    LOGFONTW Base;
    LONG Left;
    LONG LineHeight;
    LONG Width(const char* text) const { return MeasureText(Base, text).cx; }
    LONG Baseline(int line) const { return Start.y + (line + 1) * LineHeight; }
    // The top of the test picture drawn 40 high on the first line.
    LONG PictureTop() const { return Baseline(0) - 40 + 2; }
};

struct Expected {
    std::vector<RecordedText> Texts; // only Text and At are compared
    std::vector<RecordedBlit> Blits = {};
    std::vector<RECT> Links = {};
};

struct ExtremeCase {
    const char* Name;
    std::string Markup;
    std::function<Expected(const Metrics&)> Expect;
    POINT From = Start;
};

RecordedText At(const char* text, LONG x, LONG y) {
    return {text, {x, y}, {}, 0, 0};
}

RecordedBlit Blit(POINT at, SIZE drawn, POINT from, SIZE taken) {
    return {at, drawn, from, taken};
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

const ExtremeCase ExtremeCases[] = {
    // The pen stops at the end of the range, so the next word no longer fits.
    {"WidestPictureSendsTheNextWordToTheNextLine", "IMG( WIDTH=2147483647>ab",
     [](const Metrics& m) {
         return Expected{{At("ab", m.Left, m.Baseline(1))},
                         {Blit({m.Left, m.PictureTop()}, {LONG_MAX, 40}, {0, 0}, {100, 40})}};
     }},
    // SUBX=2147483648 is stored as INT_MIN: the source runs from there to the bitmap's edge, a
    // width beyond the range, so the widest there is.
    {"LowestSubXTakesTheWidestSource", "IMG( SUBX=2147483648>ab",
     [](const Metrics& m) {
         return Expected{
             {At("ab", m.Left + 100, m.Baseline(0))},
             {Blit({m.Left, m.PictureTop()}, {100, 40}, {LONG_MIN, 0}, {LONG_MAX, 40})}};
     }},
    {"TabPastTheEndOfTheRangeStopsThere", "IMG( WIDTH=2147483600><TAB>ab",
     [](const Metrics& m) {
         return Expected{{At("ab", m.Left, m.Baseline(1))},
                         {Blit({m.Left, m.PictureTop()}, {2147483600, 40}, {0, 0}, {100, 40})}};
     }},
    {"SpecialCharacterAtTheEndOfTheRangeLeavesThePenThere", "IMG( WIDTH=2147483647>&amp;ab",
     [](const Metrics& m) {
         return Expected{{At("&", LONG_MAX, m.Baseline(0)), At("ab", m.Left, m.Baseline(1))},
                         {Blit({m.Left, m.PictureTop()}, {LONG_MAX, 40}, {0, 0}, {100, 40})}};
     }},
    // 2147483649 is stored as -2147483647: two such pictures move the pen left past the range.
    {"TwoPicturesOfTheMostNegativeWidthStopThePenAtTheLeftEnd",
     "IMG( WIDTH=2147483649>IMG( WIDTH=2147483649>ab",
     [](const Metrics& m) {
         const LONG second = m.Left - LONG_MAX;
         return Expected{{At("ab", LONG_MIN, m.Baseline(0))},
                         {Blit({m.Left, m.PictureTop()}, {-LONG_MAX, 40}, {0, 0}, {100, 40}),
                          Blit({second, m.PictureTop()}, {-LONG_MAX, 40}, {0, 0}, {100, 40})}};
     }},
    // A size of INT_MIN has no negation, which mirroring needs: it is drawn one less.
    {"LowestWidthIsDrawnOneLess", "IMG( WIDTH=2147483648>ab",
     [](const Metrics& m) {
         return Expected{{At("ab", m.Left - LONG_MAX, m.Baseline(0))},
                         {Blit({m.Left, m.PictureTop()}, {-LONG_MAX, 40}, {0, 0}, {100, 40})}};
     }},
    {"LowestHeightPutsThePictureTopAtTheEndOfTheRange", "IMG( HEIGHT=2147483648>ab",
     [](const Metrics& m) {
         return Expected{{At("ab", m.Left + 100, m.Baseline(0))},
                         {Blit({m.Left, LONG_MAX}, {100, -LONG_MAX}, {0, 0}, {100, 40})}};
     }},
    {"LowestSubSizesAreTakenOneLess", "IMG( SUBWIDTH=2147483648 SUBHEIGHT=2147483648>ab",
     [](const Metrics& m) {
         return Expected{
             {At("ab", m.Left - LONG_MAX, m.Baseline(0))},
             {Blit({m.Left, LONG_MAX}, {-LONG_MAX, -LONG_MAX}, {0, 0}, {-LONG_MAX, -LONG_MAX})}};
     }},
    // The link begins at the end of the range and its word wraps: the area holds no point.
    {"LinkAfterTheWidestPictureWraps", "IMG( WIDTH=2147483647><A HREF=x>ab</A>",
     [](const Metrics& m) {
         const LONG bottom = m.Baseline(0) + 3;
         return Expected{{At("ab", m.Left, m.Baseline(1))},
                         {Blit({m.Left, m.PictureTop()}, {LONG_MAX, 40}, {0, 0}, {100, 40})},
                         {{LONG_MAX, bottom - m.LineHeight, m.Left + m.Width("ab"), bottom}}};
     }},
    // The system gives a font of that size a line height near the end of the range, so each
    // break (the wrap before "a", then BR) meets the end.
    {"LinesOfTheTallestFontStopAtTheBottomEnd", "<FONT SIZE=2147483647>a<BR>b",
     [](const Metrics& m) {
         return Expected{{At("a", m.Left, LONG_MAX), At("b", m.Left, LONG_MAX)}};
     }},
    // Each superscript raises the baseline by a quarter of the tall font and its end tag lowers
    // it by a quarter of the smaller one, so the pairs climb past the top of the range and a last
    // superscript leaves the baseline there; the (empty) link then lies at the top end, its top
    // no higher than the range allows.
    {"SuperscriptsOfTheTallestFontStopAtTheTopEnd",
     "<FONT SIZE=2147483647>" + Repeat("<SUP></SUP>", 40) + "<SUP><A HREF=x></A>",
     [](const Metrics& m) {
         return Expected{{}, {}, {{m.Left, LONG_MIN, m.Left, LONG_MIN + 3}}};
     }},
    // The margin and the first baseline lie past the end: every piece wraps to where it was.
    {"StartAtTheEndOfTheRange",
     "<A HREF=x>ab</A> cd",
     [](const Metrics& m) {
         const LONG end = LONG_MAX;
         return Expected{{At("ab", end, end), At(" ", end, end), At("cd", end, end)},
                         {},
                         {{end, end - m.LineHeight, end, end}}};
     },
     {LONG_MAX - 2, LONG_MAX - 2}},
};

std::string WithPicture(std::string markup, const std::string& path) {
    const std::string tag = "<IMG SRC=\"" + path + "\"";
    for (std::size_t at = markup.find("IMG("); at != std::string::npos;
         at = markup.find("IMG(", at + tag.size()))
        markup.replace(at, 4, tag);
    return markup;
}

class Extremes : public testing::TestWithParam<ExtremeCase> {
protected:
    TempFile Banded{BitmapFile(BandedWidth, BandedHeight, BandedColor)};
};

TEST_P(Extremes, PenPicturesAndLinksStayInRange) {
    const ExtremeCase& c = GetParam();
    WinHyperText probe("a");
    const LOGFONTW base = RecordDrawing(probe).FontsCreated.at(0);
    const Metrics metrics{base, Start.x + 5, MeasureText(base, "H").cy};
    const Expected expected = c.Expect(metrics);

    WinHyperText document(WithPicture(c.Markup, Banded.Path()));
    document.AreaWidth = 1000;
    const Recording drawn = RecordDrawing(document, c.From);

    ASSERT_EQ(drawn.Texts.size(), expected.Texts.size());
    for (std::size_t i = 0; i < expected.Texts.size(); ++i) {
        EXPECT_EQ(drawn.Texts[i].Text, expected.Texts[i].Text) << "text " << i;
        EXPECT_EQ(drawn.Texts[i].At.x, expected.Texts[i].At.x) << "text " << i;
        EXPECT_EQ(drawn.Texts[i].At.y, expected.Texts[i].At.y) << "text " << i;
    }
    ASSERT_EQ(drawn.Blits.size(), expected.Blits.size());
    for (std::size_t i = 0; i < expected.Blits.size(); ++i) {
        const RecordedBlit& b = drawn.Blits[i];
        const RecordedBlit& e = expected.Blits[i];
        EXPECT_EQ((std::vector<LONG>{b.At.x, b.At.y, b.Drawn.cx, b.Drawn.cy}),
                  (std::vector<LONG>{e.At.x, e.At.y, e.Drawn.cx, e.Drawn.cy}))
            << "where picture " << i << " goes";
        EXPECT_EQ((std::vector<LONG>{b.From.x, b.From.y, b.Taken.cx, b.Taken.cy}),
                  (std::vector<LONG>{e.From.x, e.From.y, e.Taken.cx, e.Taken.cy}))
            << "what picture " << i << " shows";
    }
    ASSERT_EQ(document.Links.size(), expected.Links.size());
    for (std::size_t i = 0; i < expected.Links.size(); ++i) {
        const RECT& a = document.Links[i].Area;
        const RECT& e = expected.Links[i];
        EXPECT_EQ((std::vector<LONG>{a.left, a.top, a.right, a.bottom}),
                  (std::vector<LONG>{e.left, e.top, e.right, e.bottom}))
            << "link " << i;
    }

    Canvas canvas(200, 120, RGB(255, 255, 255));
    document.Draw(canvas.Dc(), c.From);
    EXPECT_EQ(document.Links.size(), expected.Links.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, Extremes, testing::ValuesIn(ExtremeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
