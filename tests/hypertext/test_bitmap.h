// Bitmap files made by the tests, and temporary files that remove themselves.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Appends the bytes of `value` as they lie in memory.
template <class T> void AppendBytes(std::vector<BYTE>& bytes, const T& value) {
    const auto* p = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
}

// A 24-bit bottom-up .bmp file; `color` gives the pixel at (x, y), y counted from the top.
std::vector<BYTE> BitmapFile(int width, int height, COLORREF (*color)(int x, int y));

// A .bmp file's 14-byte file header and `info` (a header and any masks and colour table after
// it), for `pixelBytes` of pixels that start `gap` bytes after the info; the pixels are not in it.
std::vector<BYTE> BitmapFileHead(const std::vector<BYTE>& info, std::size_t pixelBytes,
                                 DWORD gap = 0);
// The header `header` and then `after` (masks or a colour table), as a file holds them; a header
// longer than a BITMAPINFOHEADER (biSize says) has zeros past it.
std::vector<BYTE> InfoBytes(const BITMAPINFOHEADER& header, const std::vector<BYTE>& after);

// The picture tests' 100 x 40 bitmap: ten bands of 10 columns and a top and a bottom half, each
// of the 20 parts in its own colour, none of them white.
constexpr int BandedWidth = 100;
constexpr int BandedHeight = 40;
COLORREF BandedColor(int x, int y);

class TempFile {
public:
    explicit TempFile(const std::vector<BYTE>& bytes);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return Name; }

private:
    std::string Name;
};
