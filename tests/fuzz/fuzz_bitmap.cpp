// Feeds arbitrary bytes to the bitmap checks, once as a .bmp file and once as a bitmap resource
// (a packed DIB). Wherever they accept the bytes, the aligned copy of the header, masks and
// colour table goes with the pixels to a stand-in for CreateDIBitmap that reads every byte GDI
// would read, with sizes it works out itself from the header: a size the checks get wrong shows
// as a read past the buffer, which AddressSanitizer stops.
#include "framework/dib_layout.h"
#include "framework/gdi_exception.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Size = std::uint64_t;

constexpr Size InfoHeaderBytes = sizeof(BITMAPINFOHEADER);
constexpr Size MaskBytes = 3 * sizeof(DWORD);

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Every byte read is folded into this, so that the compiler cannot drop the reads.
volatile unsigned ReadSum;

void ReadBytes(const BYTE* bytes, Size count) {
    unsigned sum = 0;
    for (Size i = 0; i < count; ++i)
        sum += bytes[i];
    ReadSum = ReadSum + sum;
}

// GDI reads three masks at offset 40 whatever the header size; after a 40-byte header they push
// the colour table back. A table of a paletted picture holds at most as many colours as its
// pixels can index; the table of a deeper one is as long as biClrUsed says.
Size ColourTableOffset(const BITMAPINFOHEADER& h) {
    return h.biCompression == BI_BITFIELDS && h.biSize == InfoHeaderBytes
               ? InfoHeaderBytes + MaskBytes
               : h.biSize;
}

Size ColourCount(const BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8)
        return h.biClrUsed;
    const Size limit = Size{1} << h.biBitCount;
    return h.biClrUsed != 0 && h.biClrUsed < limit ? h.biClrUsed : limit;
}

Size PixelBytes(const BITMAPINFOHEADER& h) {
    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4)
        return h.biSizeImage;
    const Size stride = (Size(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    const Size rows = static_cast<Size>(h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight);
    return stride * rows;
}

// What CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS) reads.
void ReadAsGdiDoes(const BITMAPINFO* info, const BYTE* bits) {
    const auto* base = reinterpret_cast<const BYTE*>(info);
    const BITMAPINFOHEADER& h = info->bmiHeader;
    ReadBytes(base, h.biSize);
    if (h.biCompression == BI_BITFIELDS)
        ReadBytes(base + InfoHeaderBytes, MaskBytes);
    ReadBytes(base + ColourTableOffset(h), ColourCount(h) * sizeof(RGBQUAD));
    ReadBytes(bits, PixelBytes(h));
}

void DrawIfAccepted(const BYTE* data, std::size_t size,
                    TDibLayout (*check)(const BYTE*, std::size_t)) {
    TDibLayout layout;
    try {
        layout = check(data, size);
    } catch (const TXGdi&) {
        return;
    }
    const std::vector<DWORD> storage = AlignedInfo(data, layout);
    Require(std::memcmp(storage.data(), data + layout.InfoOffset, layout.InfoSize) == 0);
    ReadAsGdiDoes(reinterpret_cast<const BITMAPINFO*>(storage.data()), data + layout.BitsOffset);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DrawIfAccepted(data, size, CheckBitmapFile);
    DrawIfAccepted(data, size, CheckPackedDib);
    return 0;
}
