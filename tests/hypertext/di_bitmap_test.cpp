// The class library's bitmap reader: what it accepts from files and resources, that GDI makes of
// each format the colours the file holds, and that it refuses, with TXGdi, every file whose
// header, masks or pixels would take GDI past the file's end or have it read one part as another.
#include "framework/di_bitmap.h"
#include "framework/dib_layout.h"
#include "framework/gdi_exception.h"
#include "tests/hypertext/gdi_ledger.h"
#include "tests/hypertext/renderer_test_ids.h"
#include "tests/hypertext/test_bitmap.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t InfoAt = sizeof(BITMAPFILEHEADER);

COLORREF Gradient(int x, int y) {
    return RGB(x * 40, y * 90, 7);
}

// 3 x 2 at 24 bits: rows of 9 bytes padded to 12, 54 + 24 = 78 bytes.
std::vector<BYTE> SmallFile() {
    return BitmapFile(3, 2, Gradient);
}

template <class T> void Poke(std::vector<BYTE>& bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

BITMAPINFOHEADER InfoOf(const std::vector<BYTE>& bytes) {
    BITMAPINFOHEADER info;
    std::memcpy(&info, bytes.data() + InfoAt, sizeof info);
    return info;
}

void SetInfo(std::vector<BYTE>& bytes, const std::function<void(BITMAPINFOHEADER&)>& change) {
    BITMAPINFOHEADER info = InfoOf(bytes);
    change(info);
    Poke(bytes, InfoAt, info);
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    const HDC memory = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(memory, bitmap);
    const COLORREF pixel = ::GetPixel(memory, x, y);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    return pixel;
}

struct FileCase {
    const char* Name;
    std::function<void(std::vector<BYTE>&)> Change;
    bool Accepted;
};

const FileCase FileCases[] = {
    {"Plain", [](auto&) {}, true},
    {"TopDown", [](auto& b) { SetInfo(b, [](auto& i) { i.biHeight = -2; }); }, true},
    // Bytes after the pixels are harmless.
    {"TrailingBytes", [](auto& b) { b.resize(b.size() + 5); }, true},
    {"WrongMagic", [](auto& b) { b[1] = 'N'; }, false},
    {"CoreHeader", [](auto& b) { SetInfo(b, [](auto& i) { i.biSize = 12; }); }, false},
    {"UnknownHeaderSize", [](auto& b) { SetInfo(b, [](auto& i) { i.biSize = 4000; }); }, false},
    // A V5 header is 124 bytes; the file holds 64 after its file header.
    {"HeaderSizePastTheEnd",
     [](auto& b) { SetInfo(b, [](auto& i) { i.biSize = sizeof(BITMAPV5HEADER); }); }, false},
    {"PixelsOffsetPastTheEnd", [](auto& b) { Poke<DWORD>(b, 10, 79); }, false},
    {"PixelsOffsetInsideTheHeader", [](auto& b) { Poke<DWORD>(b, 10, 20); }, false},
    {"ZeroWidth", [](auto& b) { SetInfo(b, [](auto& i) { i.biWidth = 0; }); }, false},
    {"TwoPlanes", [](auto& b) { SetInfo(b, [](auto& i) { i.biPlanes = 2; }); }, false},
    {"OddBitCount", [](auto& b) { SetInfo(b, [](auto& i) { i.biBitCount = 7; }); }, false},
    {"UnknownCompression", [](auto& b) { SetInfo(b, [](auto& i) { i.biCompression = BI_JPEG; }); },
     false},
    // 8 bits per pixel: a table of 256 entries would run past the end.
    {"ColourTablePastTheEnd", [](auto& b) { SetInfo(b, [](auto& i) { i.biBitCount = 8; }); },
     false},
    {"MoreColoursThanTheDepthAllows",
     [](auto& b) {
         SetInfo(b, [](auto& i) {
             i.biBitCount = 8;
             i.biClrUsed = 257;
         });
     },
     false},
    // Row size times rows overflows 32 bits; checked without multiplying.
    {"HugeDimensions",
     [](auto& b) {
         SetInfo(b, [](auto& i) {
             i.biWidth = 0x7FFFFFFF;
             i.biHeight = 0x7FFFFFFF;
             i.biBitCount = 32;
         });
     },
     false},
    {"LowestHeight", [](auto& b) { SetInfo(b, [](auto& i) { i.biHeight = INT32_MIN; }); }, false},
    {"RleLongerThanTheFile",
     [](auto& b) {
         SetInfo(b, [](auto& i) {
             i.biBitCount = 8;
             i.biCompression = BI_RLE8;
             i.biClrUsed = 1;
             i.biSizeImage = 100;
         });
     },
     false},
};

class BitmapFiles : public testing::TestWithParam<FileCase> {};

TEST_P(BitmapFiles, AcceptedOrRefused) {
    std::vector<BYTE> bytes = SmallFile();
    GetParam().Change(bytes);
    const TempFile file(bytes);
    if (GetParam().Accepted) {
        const TDiBitmap bitmap(file.Path().c_str());
        EXPECT_NE(bitmap.GetHandle(), nullptr);
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(bitmap.GetInfoHeader().biBitCount, 24);
    } else {
        EXPECT_THROW(TDiBitmap(file.Path().c_str()), TXGdi);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapFiles, testing::ValuesIn(FileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The colour of a palette's entry `i`: each of 256 entries a colour of its own.
COLORREF PaletteEntry(DWORD i) {
    return RGB(i, 255 - i, 7);
}

// A paletted picture two pixels wide and one high, at `bits` per pixel, whose table holds `entries`
// colours and whose header says biClrUsed `used`: the first pixel takes the table's first colour,
// the second its last.
std::vector<BYTE> PalettedFile(WORD bits, DWORD used, DWORD entries) {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = 2;
    info.biHeight = 1;
    info.biPlanes = 1;
    info.biBitCount = bits;
    info.biClrUsed = used;
    std::vector<BYTE> table;
    for (DWORD i = 0; i < entries; ++i)
        AppendBytes(table, RGBQUAD{GetBValue(PaletteEntry(i)), GetGValue(PaletteEntry(i)),
                                   GetRValue(PaletteEntry(i)), 0});
    // The second pixel's index, most significant bits first, after the first's 0; the row padded
    // to a DWORD.
    std::vector<BYTE> row(4);
    const unsigned last = entries - 1;
    if (bits == 8)
        row[1] = static_cast<BYTE>(last);
    else
        row[0] = static_cast<BYTE>(last << (8 - 2 * bits));
    std::vector<BYTE> bytes = BitmapFileHead(InfoBytes(info, table), row.size());
    bytes.insert(bytes.end(), row.begin(), row.end());
    return bytes;
}

struct PaletteCase {
    const char* Name;
    WORD Bits;
    DWORD Used; // biClrUsed; 0 means the full table of the depth
    DWORD Entries;
    bool Accepted;
};

// A full table, as editors commonly write it, stated or implied, is accepted; one entry more than
// the depth can index is refused.
const PaletteCase PaletteCases[] = {
    {"OneBitFull", 1, 2, 2, true},
    {"OneBitOneTooMany", 1, 3, 3, false},
    {"FourBitsFull", 4, 16, 16, true},
    {"FourBitsOneTooMany", 4, 17, 17, false},
    {"EightBitsFull", 8, 256, 256, true},
    {"EightBitsFullUnstated", 8, 0, 256, true},
    {"EightBitsOneTooMany", 8, 257, 257, false},
};

class PalettedFiles : public testing::TestWithParam<PaletteCase> {};

TEST_P(PalettedFiles, TakeTheFullTableOfTheirDepthAndNoMore) {
    const PaletteCase& c = GetParam();
    const TempFile file(PalettedFile(c.Bits, c.Used, c.Entries));
    if (!c.Accepted) {
        EXPECT_THROW(TDiBitmap(file.Path().c_str()), TXGdi);
        return;
    }
    const TDiBitmap bitmap(file.Path().c_str());
    EXPECT_EQ(PaletteEntry(0), PixelOf(bitmap.GetHandle(), 0, 0));
    EXPECT_EQ(PaletteEntry(c.Entries - 1), PixelOf(bitmap.GetHandle(), 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Tables, PalettedFiles, testing::ValuesIn(PaletteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BitmapFile, EveryTruncationIsRefused) {
    const std::vector<BYTE> whole = SmallFile();
    for (std::size_t keep = 0; keep < whole.size(); ++keep) {
        const TempFile file(std::vector<BYTE>(whole.begin(), whole.begin() + keep));
        EXPECT_THROW(TDiBitmap(file.Path().c_str()), TXGdi) << keep << " bytes";
    }
}

// What a buffer holds in each build: the 32-bit build's stop below 2 GiB, the 64-bit build's far
// beyond the 4 GiB that a bitmap file can state.
constexpr std::uint64_t BufferLimit32 = 0x7FFFFFFF;
constexpr std::uint64_t BufferLimit64 = 0x7FFFFFFFFFFFFFFF;

TEST(BitmapFile, SizesNoBufferOrBitmapHoldsAreRefused) {
    EXPECT_EQ(std::vector<BYTE>().max_size(), sizeof(void*) == 4 ? BufferLimit32 : BufferLimit64);
    const struct {
        std::uint64_t Size;
        std::uint64_t BufferLimit;
        bool Readable;
    } cases[] = {
        {0x7FFFFFFF, BufferLimit32, true},   {0x80000000, BufferLimit32, false},
        {0xFFFFFFFF, BufferLimit32, false},  {0xFFFFFFFF, BufferLimit64, true},
        {0x100000000, BufferLimit64, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReadableBitmapFileSize(c.Size, c.BufferLimit), c.Readable)
            << std::hex << c.Size << " into " << c.BufferLimit;
}

// Writes `bytes` at `offset` into the file at `path` and ends the file after them; what lies
// between the old end and `offset` becomes a hole, which takes no room on the disk.
void WriteAtOffset(const std::string& path, std::uint64_t offset, const std::vector<BYTE>& bytes) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD written = 0;
    const bool done =
        file != INVALID_HANDLE_VALUE && ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && ::SetEndOfFile(file);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    if (!done)
        throw std::runtime_error("cannot write into " + path);
}

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
        throw std::runtime_error("no memory counters");
    return counters;
}

// A whole bitmap followed by a hole that takes the file to 4 GiB and more: the reader refuses it
// before it makes a buffer. Without that the 32-bit build would cut the size to the bitmap's
// and draw it, and the 64-bit build would fill 4 GiB of memory before finding the read short.
TEST(BitmapFile, OneOf4GiBOrMoreIsRefusedBeforeABufferIsMade) {
    const std::vector<BYTE> picture = SmallFile();
    const TempFile file(picture);
    WriteAtOffset(file.Path(), 0x100000000 + picture.size(), {});
    const SIZE_T peakBefore = MemoryCounters().PeakWorkingSetSize;
    EXPECT_THROW(TDiBitmap(file.Path().c_str()), TXGdi);
    // Compared rather than subtracted: the 32-bit build under emulation has reported a peak
    // lower than the one before.
    EXPECT_LT(MemoryCounters().PeakWorkingSetSize, peakBefore + (SIZE_T{1} << 30));
}

TEST(BitmapFile, MissingFileAndDirectoryAreRefused) {
    EXPECT_THROW(TDiBitmap("no-such-picture.bmp"), TXGdi);
    EXPECT_THROW(TDiBitmap(""), TXGdi);
    char directory[MAX_PATH];
    ASSERT_NE(::GetTempPathA(MAX_PATH, directory), 0u);
    EXPECT_THROW(TDiBitmap{directory}, TXGdi);
}

TEST(BitmapResource, FoundByIdentifierOrRefused) {
    const HINSTANCE self = ::GetModuleHandleA(nullptr);
    const TDiBitmap bitmap(self, IDB_TEST_PALETTED);
    EXPECT_EQ(bitmap.Width(), 20);
    EXPECT_EQ(bitmap.Height(), 8);
    EXPECT_EQ(bitmap.GetInfoHeader().biBitCount, 8);
    EXPECT_THROW(TDiBitmap(self, 0), TXGdi);
    EXPECT_THROW(TDiBitmap(self, IDB_TEST_PALETTED + 1), TXGdi);
}

// The pixels survive the trip through the palette into the screen-format bitmap.
TEST(BitmapResource, PaletteColoursArrive) {
    const TDiBitmap bitmap(::GetModuleHandleA(nullptr), IDB_TEST_PALETTED);
    EXPECT_EQ(PixelOf(bitmap.GetHandle(), 0, 0), RGB(10, 200, 30));
    EXPECT_EQ(PixelOf(bitmap.GetHandle(), 19, 7), RGB(220, 40, 160));
}

DWORD ProtectionAt(const BYTE* address) {
    MEMORY_BASIC_INFORMATION region{};
    ::VirtualQuery(address, &region, sizeof region);
    return region.Protect;
}

// Two pages, the second one inaccessible: bytes placed by AtPageEnd end where the first page does,
// so that a read of one byte past them faults.
class GuardedPage {
public:
    GuardedPage() {
        SYSTEM_INFO system;
        ::GetSystemInfo(&system);
        PageSize = system.dwPageSize;
        Base = static_cast<BYTE*>(
            ::VirtualAlloc(nullptr, 2 * PageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD was;
        if (Base == nullptr || !::VirtualProtect(Base + PageSize, PageSize, PAGE_NOACCESS, &was))
            throw std::runtime_error("no guarded page");
    }
    ~GuardedPage() { ::VirtualFree(Base, 0, MEM_RELEASE); }
    GuardedPage(const GuardedPage&) = delete;
    GuardedPage& operator=(const GuardedPage&) = delete;

    const BYTE* AtPageEnd(const std::vector<BYTE>& bytes) {
        BYTE* at = Base + PageSize - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

private:
    std::size_t PageSize;
    BYTE* Base;
};

// Masks that take red from the low byte: GDI turns the pixel into MaskedColor only if it reads
// them.
constexpr std::array<DWORD, 3> SwappedMasks = {0x000000FF, 0x0000FF00, 0x00FF0000};
constexpr DWORD MaskedPixel = 0x00332211;
constexpr COLORREF MaskedColor = RGB(0x11, 0x22, 0x33);

// A packed 1 x 1 DIB at 32 bits with BI_BITFIELDS, a header of `headerSize` bytes and its pixel at
// `pixelAt`, the last bytes. The masks lie at offset 40, where GDI reads them whatever the header
// size says, if they fit before the pixel.
std::vector<BYTE> OnePixelBitfields(DWORD headerSize, std::size_t pixelAt) {
    std::vector<BYTE> bytes(pixelAt + sizeof MaskedPixel);
    BITMAPINFOHEADER info{};
    info.biSize = headerSize;
    info.biWidth = 1;
    info.biHeight = 1;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_BITFIELDS;
    Poke(bytes, 0, info);
    if (pixelAt >= sizeof info + sizeof SwappedMasks)
        Poke(bytes, sizeof info, SwappedMasks);
    Poke(bytes, pixelAt, MaskedPixel);
    return bytes;
}

struct HeaderSizeCase {
    const char* Name;
    DWORD HeaderSize;
    std::size_t PixelAt;
    bool Accepted;
};

const HeaderSizeCase HeaderSizeCases[] = {
    {"Info40MasksAfterIt", 40, 52, true},
    {"Info40NoRoomForTheMasks", 40, 40, false},
    // Sizes between 40 and 52: the masks GDI reads at 40 run past the end or over the pixel.
    {"Size41PixelAfterTheHeader", 41, 41, false},
    {"Size44PixelAfterTheHeader", 44, 44, false},
    {"Size51PixelAfterTheHeader", 51, 51, false},
    {"Size44PixelAfterTheMasks", 44, 52, false},
    {"Size52MasksInside", 52, 52, true},
    {"Size56MasksInside", 56, 56, true},
    {"V4", sizeof(BITMAPV4HEADER), sizeof(BITMAPV4HEADER), true},
    {"V5", sizeof(BITMAPV5HEADER), sizeof(BITMAPV5HEADER), true},
    {"Size64", 64, 64, false},
    // Between the V4 and V5 headers, and past the V5 header.
    {"Size112", 112, 112, false},
    {"Size128", 128, 128, false},
};

class BitfieldsHeaderSizes : public testing::TestWithParam<HeaderSizeCase> {};

// At the end of a readable page: what the check accepts, GDI reads without a fault and with the
// masks where the check counted them.
TEST_P(BitfieldsHeaderSizes, AcceptedOnlyWhereGdiFindsTheMasks) {
    const HeaderSizeCase& c = GetParam();
    const std::vector<BYTE> dib = OnePixelBitfields(c.HeaderSize, c.PixelAt);
    GuardedPage page;
    const BYTE* at = page.AtPageEnd(dib);
    ASSERT_EQ(ProtectionAt(at + dib.size()), static_cast<DWORD>(PAGE_NOACCESS));
    if (!c.Accepted) {
        EXPECT_THROW(CheckPackedDib(at, dib.size()), TXGdi);
        return;
    }
    const TDibLayout layout = CheckPackedDib(at, dib.size());
    EXPECT_EQ(layout.BitsOffset, c.PixelAt);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(at + layout.InfoOffset);
    const HDC screen = ::GetDC(nullptr);
    const HBITMAP bitmap = ::CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT,
                                            at + layout.BitsOffset, info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(PixelOf(bitmap, 0, 0), MaskedColor);
    ::DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Cases, BitfieldsHeaderSizes, testing::ValuesIn(HeaderSizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Small pictures in the formats GDI unpacks with what follows the header: masks, a colour table,
// run-length codes. None of their colours is black and no two entries of a table are alike, so
// masks or a table that GDI did not find where the reader put them show in the pixels.
constexpr int DrawnWidth = 5;
constexpr int DrawnHeight = 3;

constexpr std::array<COLORREF, 4> Palette = {RGB(200, 30, 40), RGB(20, 180, 60), RGB(30, 60, 220),
                                             RGB(240, 200, 10)};

// In runs of two along a row, for the run-length codes to pack.
int PaletteIndexAt(int x, int y) {
    return (x / 2 + y) % 4;
}

COLORREF PaletteColorAt(int x, int y) {
    return Palette[static_cast<std::size_t>(PaletteIndexAt(x, y))];
}

COLORREF BitfieldsColorAt(int x, int y) {
    return RGB(40 + x * 40, 60 + y * 90, 7);
}

BITMAPINFOHEADER DrawnHeader(DWORD headerSize, WORD bitCount, DWORD compression) {
    BITMAPINFOHEADER header{};
    header.biSize = headerSize;
    header.biWidth = DrawnWidth;
    header.biHeight = DrawnHeight;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    header.biClrUsed = bitCount <= 8 ? static_cast<DWORD>(Palette.size()) : 0;
    return header;
}

std::vector<BYTE> PaletteTable() {
    std::vector<BYTE> table;
    for (COLORREF c : Palette)
        AppendBytes(table, RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0});
    return table;
}

std::vector<BYTE> FileOf(const std::vector<BYTE>& info, const std::vector<BYTE>& pixels) {
    std::vector<BYTE> bytes = BitmapFileHead(info, pixels.size());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

// 32 bits a pixel after a 40-byte header and the masks that take red from the low byte.
std::vector<BYTE> SwappedBitfieldsFile() {
    std::vector<BYTE> masks;
    AppendBytes(masks, SwappedMasks);
    std::vector<BYTE> pixels;
    for (int y = DrawnHeight - 1; y >= 0; --y) {
        for (int x = 0; x < DrawnWidth; ++x) {
            const COLORREF c = BitfieldsColorAt(x, y);
            AppendBytes(pixels,
                        DWORD{GetRValue(c)} | DWORD{GetGValue(c)} << 8 | DWORD{GetBValue(c)} << 16);
        }
    }
    return FileOf(InfoBytes(DrawnHeader(40, 32, BI_BITFIELDS), masks), pixels);
}

// 4 bits a pixel, two pixels a byte, the left one in the high half; rows padded to 4 bytes.
std::vector<BYTE> Palette4Pixels() {
    constexpr std::size_t stride = (DrawnWidth * 4 + 31) / 32 * 4;
    std::vector<BYTE> pixels(stride * DrawnHeight);
    for (int y = 0; y < DrawnHeight; ++y) {
        const std::size_t row = stride * static_cast<std::size_t>(DrawnHeight - 1 - y);
        for (int x = 0; x < DrawnWidth; ++x)
            pixels[row + static_cast<std::size_t>(x / 2)] |=
                static_cast<BYTE>(PaletteIndexAt(x, y) << (x % 2 == 0 ? 4 : 0));
    }
    return pixels;
}

std::vector<BYTE> Palette4File(DWORD headerSize) {
    return FileOf(InfoBytes(DrawnHeader(headerSize, 4, BI_RGB), PaletteTable()), Palette4Pixels());
}

// Each row as runs (a count and an index) and an end of line; the last end of line ends the
// picture instead.
std::vector<BYTE> Rle8File() {
    std::vector<BYTE> codes;
    for (int y = DrawnHeight - 1; y >= 0; --y) {
        for (int x = 0; x < DrawnWidth;) {
            int run = 1;
            while (x + run < DrawnWidth && PaletteIndexAt(x + run, y) == PaletteIndexAt(x, y))
                ++run;
            codes.push_back(static_cast<BYTE>(run));
            codes.push_back(static_cast<BYTE>(PaletteIndexAt(x, y)));
            x += run;
        }
        codes.push_back(0);
        codes.push_back(0);
    }
    codes.back() = 1;
    BITMAPINFOHEADER header = DrawnHeader(40, 8, BI_RLE8);
    header.biSizeImage = static_cast<DWORD>(codes.size());
    return FileOf(InfoBytes(header, PaletteTable()), codes);
}

struct DrawnCase {
    const char* Name;
    std::vector<BYTE> (*File)();
    COLORREF (*ColorAt)(int x, int y);
    std::size_t InfoSize; // the header, the masks and the colour table
};

const DrawnCase DrawnCases[] = {
    {"Bitfields32SwappedMasks", SwappedBitfieldsFile, BitfieldsColorAt, 40 + 12},
    {"Palette4Info", [] { return Palette4File(sizeof(BITMAPINFOHEADER)); }, PaletteColorAt,
     40 + 16},
    {"Palette4V4", [] { return Palette4File(sizeof(BITMAPV4HEADER)); }, PaletteColorAt, 108 + 16},
    {"Palette4V5", [] { return Palette4File(sizeof(BITMAPV5HEADER)); }, PaletteColorAt, 124 + 16},
    {"Rle8", Rle8File, PaletteColorAt, 40 + 16},
};

class DrawnBitmapFiles : public testing::TestWithParam<DrawnCase> {};

void ExpectPixels(const TDiBitmap& bitmap, COLORREF (*colorAt)(int x, int y)) {
    ASSERT_EQ(bitmap.Width(), DrawnWidth);
    ASSERT_EQ(bitmap.Height(), DrawnHeight);
    for (int y = 0; y < DrawnHeight; ++y)
        for (int x = 0; x < DrawnWidth; ++x)
            EXPECT_EQ(PixelOf(bitmap.GetHandle(), x, y), colorAt(x, y)) << x << ", " << y;
}

// The screen bitmap the reader makes holds the picture's own colours.
TEST_P(DrawnBitmapFiles, ArriveWithTheirColours) {
    const TempFile file(GetParam().File());
    const TDiBitmap bitmap(file.Path().c_str());
    ExpectPixels(bitmap, GetParam().ColorAt);
}

// What the reader copies for GDI before the pixels, and no more.
TEST_P(DrawnBitmapFiles, InfoIsTheHeaderTheMasksAndTheColourTable) {
    const std::vector<BYTE> bytes = GetParam().File();
    EXPECT_EQ(CheckBitmapFile(bytes.data(), bytes.size()).InfoSize, GetParam().InfoSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawnBitmapFiles, testing::ValuesIn(DrawnCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A picture whose pixels lie 256 MiB after its colour table, the gap a hole in the file: the
// reader holds the file once, and GDI finds the table and the pixels across the gap.
TEST(BitmapFile, AGapBeforeThePixelsIsNotHeldTwice) {
    constexpr DWORD gap = DWORD{256} << 20;
    const std::vector<BYTE> info =
        InfoBytes(DrawnHeader(sizeof(BITMAPV5HEADER), 4, BI_RGB), PaletteTable());
    const std::vector<BYTE> pixels = Palette4Pixels();
    const std::vector<BYTE> head = BitmapFileHead(info, pixels.size(), gap);
    const TempFile file(head);
    WriteAtOffset(file.Path(), head.size() + gap, pixels);

    const SIZE_T before = MemoryCounters().WorkingSetSize;
    const TDiBitmap bitmap(file.Path().c_str());
    EXPECT_LT(MemoryCounters().PeakWorkingSetSize - before, gap + gap / 2) << "the gap was copied";
    ExpectPixels(bitmap, PaletteColorAt);
}

// While the object lives it holds its bitmap and nothing else: the screen DC the bitmap was made
// for is already back.
TEST(BitmapOwnership, TheBitmapIsReleasedWithTheObject) {
    const GdiLedger gdi;
    ASSERT_TRUE(gdi.Complete());
    HBITMAP handle;
    {
        const TDiBitmap bitmap(::GetModuleHandleA(nullptr), IDB_TEST_PALETTED);
        handle = bitmap.GetHandle();
        EXPECT_EQ(gdi.Outstanding(), 1u);
        EXPECT_EQ(::GetObjectType(handle), static_cast<DWORD>(OBJ_BITMAP));
    }
    EXPECT_GE(gdi.Made(), 1u);
    EXPECT_EQ(gdi.Outstanding(), 0u);
    EXPECT_EQ(::GetObjectType(handle), 0u);
}

} // namespace
