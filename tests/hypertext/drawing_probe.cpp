/*
 * Renders a document into an in-memory enhanced metafile and replays its records through a reader
 * that tracks the font table, the selected font and the text and background colours. Each text
 * output becomes a recorded text and each stretched blit a recorded blit. The metafile must be
 * closed before it is enumerated, and the reader's Finish runs only after enumeration so every
 * delete record is counted. MeasureText measures on a throwaway memory DC. Canvas keeps its DIB
 * selected into its memory DC for its whole lifetime.
 */
#include "tests/hypertext/drawing_probe.h"

#include <map>
#include <stdexcept>

namespace {

std::string ToAnsi(const WCHAR* text, int length) {
    // Two bytes per wide character is room for double-byte code pages.
    std::string ansi(static_cast<std::size_t>(length) * 2, '\0');
    const int written = ::WideCharToMultiByte(CP_ACP, 0, text, length, ansi.data(),
                                              static_cast<int>(ansi.size()), nullptr, nullptr);
    // Trims to the bytes actually written; a zero return leaves an empty string.
    ansi.resize(static_cast<std::size_t>(written));
    return ansi;
}

// Walks the records in order, keeping the metafile's object table and the DC state that the
// text records need.
class RecordReader {
public:
    Recording Result;

    // Records arrive in metafile order, so each text record takes whatever font and colours the
    // earlier select and set records left in place.
    void Read(const ENHMETARECORD& record) {
        switch (record.iType) {
        case EMR_EXTCREATEFONTINDIRECTW: {
            const auto& r = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW&>(record);
            // The key is the metafile object table slot. A later create into a freed slot
            // overwrites the entry, so a select by index finds the newest font.
            Fonts[r.ihFont] = r.elfw.elfLogFont;
            LiveFonts[r.ihFont] = true;
            Result.FontsCreated.push_back(r.elfw.elfLogFont);
            break;
        }
        case EMR_SELECTOBJECT: {
            const DWORD index = reinterpret_cast<const EMRSELECTOBJECT&>(record).ihObject;
            // Selecting a brush, pen or stock object finds no entry here and leaves the current
            // font unchanged.
            if (Fonts.count(index) != 0)
                CurrentFont = Fonts[index];
            break;
        }
        case EMR_DELETEOBJECT:
            // Erasing an index that is not a font does nothing. The font stays in Fonts, so only
            // its live flag goes.
            LiveFonts.erase(reinterpret_cast<const EMRDELETEOBJECT&>(record).ihObject);
            break;
        case EMR_SETTEXTCOLOR:
            TextColor = reinterpret_cast<const EMRSETTEXTCOLOR&>(record).crColor;
            break;
        case EMR_SETBKCOLOR:
            Background = reinterpret_cast<const EMRSETBKCOLOR&>(record).crColor;
            break;
        case EMR_EXTTEXTOUTW: {
            const auto& r = reinterpret_cast<const EMREXTTEXTOUTW&>(record);
            const auto* text = reinterpret_cast<const WCHAR*>(
                reinterpret_cast<const BYTE*>(&record) + r.emrtext.offString);
            AddText(ToAnsi(text, static_cast<int>(r.emrtext.nChars)), r.emrtext);
            break;
        }
        case EMR_EXTTEXTOUTA: {
            const auto& r = reinterpret_cast<const EMREXTTEXTOUTA&>(record);
            const char* text = reinterpret_cast<const char*>(&record) + r.emrtext.offString;
            AddText(std::string(text, r.emrtext.nChars), r.emrtext);
            break;
        }
        case EMR_STRETCHBLT: {
            const auto& r = reinterpret_cast<const EMRSTRETCHBLT&>(record);
            Result.Blits.push_back(
                {{r.xDest, r.yDest}, {r.cxDest, r.cyDest}, {r.xSrc, r.ySrc}, {r.cxSrc, r.cySrc}});
            break;
        }
        default:
            break;
        }
    }

    // Counts slots whose create was never followed by a delete; two creates and one delete give 1.
    void Finish() { Result.FontsLeftUndeleted = static_cast<int>(LiveFonts.size()); }

private:
    void AddText(std::string text, const EMRTEXT& where) {
        const POINT at{where.ptlReference.x, where.ptlReference.y};
        Result.Texts.push_back({std::move(text), at, CurrentFont, TextColor, Background});
    }

    std::map<DWORD, LOGFONTW> Fonts;
    std::map<DWORD, bool> LiveFonts;
    LOGFONTW CurrentFont{};
    COLORREF TextColor = RGB(0, 0, 0);
    COLORREF Background = CLR_INVALID; // until the drawing sets one
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM reader) {
    reinterpret_cast<RecordReader*>(reader)->Read(*record);
    // A nonzero return keeps the enumeration going through every record.
    return 1;
}

} // namespace

Recording RecordDrawing(WinHyperText& document, POINT start) {
    // With no reference DC and no file name, the metafile is kept in memory and based on the
    // screen device.
    const HDC recorder = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    if (recorder == nullptr)
        throw std::runtime_error("CreateEnhMetaFileA failed");
    {
        // The inner scope destroys the wrapper before CloseEnhMetaFile ends the recording DC.
        TDC dc(recorder);
        document.Draw(dc, start);
    }
    const HENHMETAFILE metafile = ::CloseEnhMetaFile(recorder);
    RecordReader reader;
    ::EnumEnhMetaFile(nullptr, metafile, ReadRecord, &reader, nullptr);
    ::DeleteEnhMetaFile(metafile);
    // Called after enumeration so that deletes anywhere in the metafile are counted.
    reader.Finish();
    return reader.Result;
}

SIZE MeasureText(const LOGFONTW& font, const std::string& text) {
    // The font is selected before measuring, and the previous object is restored before the font
    // is deleted, so the font is never deleted while selected.
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HFONT handle = ::CreateFontIndirectW(&font);
    const HGDIOBJ previous = ::SelectObject(dc, handle);
    SIZE size{0, 0};
    ::GetTextExtentPointA(dc, text.data(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, previous);
    ::DeleteObject(handle);
    ::DeleteDC(dc);
    return size;
}

Canvas::Canvas(int width, int height, COLORREF background)
    : Width(width), Height(height), Memory(::CreateCompatibleDC(nullptr)), Context(Memory) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: row y starts at y * width
    info.bmiHeader.biPlanes = 1;
    // 32 bits per pixel gives one DWORD per pixel with no row padding, which the indexing in Pixel
    // relies on.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    Bitmap = ::CreateDIBSection(Memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (Bitmap == nullptr)
        throw std::runtime_error("CreateDIBSection failed");
    Bits = static_cast<const DWORD*>(bits);
    // The previous bitmap is kept so the destructor can reselect it before deleting the DIB.
    PreviousBitmap = ::SelectObject(Memory, Bitmap);
    const HBRUSH brush = ::CreateSolidBrush(background);
    const RECT all{0, 0, width, height};
    ::FillRect(Memory, &all, brush);
    ::DeleteObject(brush);
}

Canvas::~Canvas() {
    ::SelectObject(Memory, PreviousBitmap);
    ::DeleteObject(Bitmap);
    ::DeleteDC(Memory);
}

// DIB pixels are 0x00RRGGBB; COLORREF is 0x00BBGGRR.
COLORREF Canvas::Pixel(int x, int y) const {
    ::GdiFlush();
    // GdiFlush first makes batched GDI drawing reach the bits before they are read.
    const DWORD p = Bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                         static_cast<std::size_t>(x)];
    // For example, a DIB pixel 0x00112233 becomes RGB(0x11,0x22,0x33), which is COLORREF
    // 0x00332211.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
