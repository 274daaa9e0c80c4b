/*
 * Builds .bmp file bytes in memory and writes them to temporary files that the tests hand to the
 * renderer. BitmapFile appends its pixels after the head that BitmapFileHead builds from
 * InfoBytes, so the sizes written into the head must match the pixel bytes that follow. TempFile
 * writes its bytes once, when it is made, and deletes the file when it goes.
 */
#include "tests/hypertext/test_bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

std::vector<BYTE> BitmapFile(int width, int height, COLORREF (*color)(int x, int y)) {
    // Each row is padded to a multiple of four bytes: a width of 10 gives 30 bytes of pixels and a
    // stride of 32.
    const int stride = (width * 3 + 3) / 4 * 4;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::vector<BYTE> bytes =
        BitmapFileHead(InfoBytes(info, {}), static_cast<std::size_t>(stride * height));
    // A positive biHeight makes the file bottom-up, so the bottom row, y = height - 1, is written
    // first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = color(x, y);
            // Each pixel is stored blue, green, red.
            bytes.push_back(GetBValue(c));
            bytes.push_back(GetGValue(c));
            bytes.push_back(GetRValue(c));
        }
        // Zeros fill the row out to the stride.
        bytes.resize(bytes.size() + static_cast<std::size_t>(stride - width * 3));
    }
    return bytes;
}

std::vector<BYTE> BitmapFileHead(const std::vector<BYTE>& info, std::size_t pixelBytes, DWORD gap) {
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // The pixels start after the 14-byte file header and the info, plus any gap asked for.
    file.bfOffBits = static_cast<DWORD>(sizeof file + info.size()) + gap;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixelBytes);
    std::vector<BYTE> bytes(sizeof file + info.size());
    std::memcpy(bytes.data(), &file, sizeof file);
    std::copy(info.begin(), info.end(), bytes.begin() + sizeof file);
    return bytes;
}

std::vector<BYTE> InfoBytes(const BITMAPINFOHEADER& header, const std::vector<BYTE>& after) {
    std::vector<BYTE> bytes(header.biSize + after.size());
    std::memcpy(bytes.data(), &header, std::min<std::size_t>(sizeof header, header.biSize));
    std::copy(after.begin(), after.end(), bytes.begin() + header.biSize);
    return bytes;
}

COLORREF BandedColor(int x, int y) {
    // Red steps by 20 every ten columns, from 20 at column 0 to 200 at column 99, and green
    // differs between the halves; blue stays at 90, so no part is white.
    return RGB(20 + 20 * (x / 10), y < BandedHeight / 2 ? 60 : 180, 90);
}

TempFile::TempFile(const std::vector<BYTE>& bytes) {
    char directory[MAX_PATH];
    char name[MAX_PATH];
    // With 0 as its number, GetTempFileNameA creates an empty file of a unique name, which
    // CreateFileA below then overwrites.
    if (::GetTempPathA(MAX_PATH, directory) == 0 ||
        ::GetTempFileNameA(directory, "qrv", 0, name) == 0)
        throw std::runtime_error("no temporary file");
    Name = name;
    const HANDLE file = ::CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok =
        file != INVALID_HANDLE_VALUE &&
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    // The handle is closed whether or not the write succeeded, before any throw.
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    if (!ok)
        throw std::runtime_error("cannot write a temporary file");
}

TempFile::~TempFile() {
    ::DeleteFileA(Name.c_str());
}
