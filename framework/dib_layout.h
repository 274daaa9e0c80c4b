// Where the parts of a device-independent bitmap lie in a buffer, checked before GDI reads any of
// it: the header, the colour masks and colour table after it, and the pixels must all lie inside
// the buffer, or TXGdi is raised. A packed DIB (what a bitmap resource holds) is the header, the
// masks and table, then the pixels; a .bmp file puts a 14-byte file header in front and says in
// it where the pixels start. Portable: the fuzzer runs it natively.
#ifndef QUORVEL_FRAMEWORK_DIB_LAYOUT_H
#define QUORVEL_FRAMEWORK_DIB_LAYOUT_H

#include "framework/dib_format.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct TDibLayout {
    std::size_t InfoOffset; // the BITMAPINFO: header, masks, colour table
    std::size_t InfoSize;   // all that GDI reads of it; any gap up to the pixels is not part of it
    std::size_t BitsOffset; // the pixels
};

TDibLayout CheckPackedDib(const BYTE* data, std::size_t size);
TDibLayout CheckBitmapFile(const BYTE* data, std::size_t size);

// The header, masks and colour table, copied where a BITMAPINFO may lie: in a file they follow
// the 14-byte file header, misaligned for one. A gap before the pixels, which GDI never reads,
// stays behind, so a file with a large one is not held twice.
std::vector<DWORD> AlignedInfo(const BYTE* data, const TDibLayout& layout);

// Whether a file of `fileSize` bytes may be read whole as a bitmap into a buffer that holds at
// most `bufferLimit` bytes. A bitmap file states its sizes in 32 bits, so one of 4 GiB or more is
// no bitmap; in the 32-bit build no buffer reaches 2 GiB.
bool IsReadableBitmapFileSize(std::uint64_t fileSize, std::uint64_t bufferLimit);

#endif
