// The drawing walk. One pass: the text before the first tag, then for each tag its effect and the
// text after it. Text is cut into pieces that end at a space (the space stays with its piece) or
// at the end of the stretch; a piece goes to the next line when its right end plus the 5-pixel
// right margin would pass AreaWidth. Nothing is measured ahead, so a piece wider than the line
// still breaks the line first and then runs past the margin.
//
// Example, AreaWidth 60 with "ab " 14 and "cd" 12 pixels wide: "ab " is drawn at x 5; "cd" at
// 5 + 14 = 19 would end at 19 + 12 + 5 = 36 <= 60, so it stays on the line.
#include "hypertext/win_hyper_text.h"

#include "framework/out_of_memory.h"
#include "hypertext/clamped_sum.h"
#include "hypertext/keywords.h"

namespace {

constexpr int MarginInset = 5; // from the start point to the left margin, and the right margin
constexpr int TabSpacing = 50; // tab stops lie every 50 pixels from the left margin
constexpr int LinkDescent = 3; // a link's area reaches this far below its baseline

// The height of "H" in the font selected now, measured afresh each time.
int LineHeight(const TDC& dc) {
    return dc.GetTextExtent("H", 1).cy;
}

bool Fits(int areaWidth, LONG x, LONG width) {
    return static_cast<long long>(x) + width + MarginInset <= areaWidth;
}

// Down by the line height of the font selected now, back to the left margin.
void BreakLine(const TDC& dc, POINT& pen, int left) {
    pen.y = ClampedSum(pen.y, LineHeight(dc));
    pen.x = left;
}

// The next tab stop strictly right of x, the stops lying every TabSpacing pixels from `left`.
LONG NextTabStop(LONG x, int left) {
    return ClampToLong(((static_cast<long long>(x) - left) / TabSpacing + 1) * TabSpacing + left);
}

} // namespace

// Ends the drawing on every way out of Draw: the DC gets its font back and no font survives.
class WinHyperText::DrawingScope {
public:
    DrawingScope(WinHyperText& document, TDC& dc, LOGFONTA& font)
        : Document(document), Dc(dc), PreviousFont(document.BeginDrawing(dc, font)) {
        Document.Drawing = true;
    }
    ~DrawingScope() {
        Document.EndDrawing(Dc, PreviousFont);
        Document.Drawing = false;
    }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    WinHyperText& Document;
    TDC& Dc;
    HGDIOBJ PreviousFont;
};

// The diagnostic box of a font pop runs a message loop, and a repaint of the same control from
// there (the user drags the box over it) would start a second drawing on this object, whose end
// would empty the first one's font stack under it. That second call draws nothing and returns
// false.
bool WinHyperText::Draw(TDC& dc, POINT start) {
    if (Drawing)
        return false;
    ExitOnOutOfMemory([&] {
        POINT pen{ClampedSum(start.x, MarginInset), start.y};
        const int left = pen.x;
        LOGFONTA font{};
        const DrawingScope drawing(*this, dc, font);
        Links.clear();
        ApplyTopColors(dc);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
        pen.y = ClampedSum(pen.y, LineHeight(dc));
        pen = DrawTextRun(dc, LeadingRun(), pen, left);
        for (const HyperTextTag* tag = Tags; tag != nullptr; tag = tag->Next) {
            ActOnTag(dc, *tag, font, pen, left);
            const LONG linkLeft = pen.x;
            const LONG linkBottom = ClampedSum(pen.y, LinkDescent);
            pen = DrawTextRun(dc, RunAfter(*tag), pen, left);
            if (tag->Type == HTK_A) {
                const LONG linkTop = ClampedSum(linkBottom, -LineHeight(dc));
                const RECT area{linkLeft, linkTop, pen.x, linkBottom};
                Links.push_back({area, static_cast<const HyperTextAnchorStartTag*>(tag)});
            }
        }
    });
    return true;
}

void WinHyperText::ActOnTag(TDC& dc, const HyperTextTag& tag, LOGFONTA& font, POINT& pen,
                            int left) {
    switch (tag.Type) {
    case HTK_BR:
        BreakLine(dc, pen, left);
        break;
    case HTK_TAB:
        pen.x = NextTabStop(pen.x, left);
        break;
    case HTK_IMG:
        DrawImage(dc, pen, static_cast<const HyperTextImageTag&>(tag));
        break;
    case HTK_SPCHR: { // one byte, never wrapped
        const char byte = static_cast<const HyperTextSpecialCharTag&>(tag).DrawnByte();
        dc.TextOut(pen.x, pen.y, &byte, 1);
        pen.x = ClampedSum(pen.x, dc.GetTextExtent(&byte, 1).cx);
        break;
    }
    default:
        if (IsFontStartTag(tag) || IsFontEndTag(tag))
            ApplyFontTag(dc, tag, font, pen);
        break;
    }
}

POINT WinHyperText::DrawTextRun(TDC& dc, std::string_view stretch, POINT pen, int left) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        if (stretch[i] != ' ' && i + 1 != stretch.size())
            continue;
        const char* const piece = stretch.data() + start;
        const int length = static_cast<int>(i - start + 1);
        const LONG width = dc.GetTextExtent(piece, length).cx;
        if (!Fits(AreaWidth, pen.x, width))
            BreakLine(dc, pen, left);
        dc.TextOut(pen.x, pen.y, piece, length);
        pen.x = ClampedSum(pen.x, width);
        start = i + 1;
    }
    return pen;
}
