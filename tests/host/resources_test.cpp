// The resources as the resource script links them: the pictures that
// Windows shows for the saver (the icon in every size, the 140 x 70 preview
// logo of 24 bits per pixel) and the manifest, which this test program
// carries too and so runs under.
#include "host/resource.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The bytes of one resource of this executable; empty when there is none.
std::vector<unsigned char> ResourceBytes(LPCSTR type, LPCSTR name)
{
    HRSRC found = FindResourceA(nullptr, name, type);
    if (!found) return {};
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
    return std::vector<unsigned char>(data, data + SizeofResource(nullptr, found));
}

#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved, type, count;
};
struct IconGroupEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInResource;
    WORD id;
};
#pragma pack(pop)

IconGroupEntry GroupEntry(const std::vector<unsigned char>& group, size_t index)
{
    IconGroupEntry entry;
    std::memcpy(&entry, group.data() + sizeof(IconGroupHeader) + index * sizeof entry, sizeof entry);
    return entry;
}

// A 16-colour image: palette, colour bits and a mask that leaves a good part
// of it to show (a blank icon would be no mark at all).
void Check16ColourImage(const std::vector<unsigned char>& image, int size)
{
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER info;
    std::memcpy(&info, image.data(), sizeof info);
    EXPECT_EQ(info.biWidth, size);
    EXPECT_EQ(info.biHeight, 2 * size);  // the colour image and the mask
    EXPECT_EQ(info.biBitCount, 4);
    const size_t xorStride = size_t((size * 4 + 31) / 32 * 4), andStride = size_t((size + 31) / 32 * 4);
    const size_t maskAt = info.biSize + 16 * sizeof(RGBQUAD) + xorStride * size_t(size);
    ASSERT_EQ(image.size(), maskAt + andStride * size_t(size));
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            opaque += (image[maskAt + size_t(y) * andStride + size_t(x / 8)] & (0x80 >> (x % 8))) == 0;
    EXPECT_GT(opaque, size * size / 4);
}

// A 32-bit image with alpha: solid inside, smooth at its edges (pixels
// between clear and solid), clear in the corners, and its mask clear
// exactly where the alpha is.
void CheckAlphaImage(const std::vector<unsigned char>& image, int size)
{
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER info;
    std::memcpy(&info, image.data(), sizeof info);
    EXPECT_EQ(info.biWidth, size);
    EXPECT_EQ(info.biHeight, 2 * size);
    EXPECT_EQ(info.biBitCount, 32);
    EXPECT_EQ(info.biCompression, DWORD(BI_RGB));
    const size_t andStride = size_t((size + 31) / 32 * 4), maskAt = info.biSize + 4 * size_t(size * size);
    ASSERT_EQ(image.size(), maskAt + andStride * size_t(size));
    int solid = 0, between = 0, maskMismatches = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const unsigned char alpha = image[info.biSize + 4 * size_t(y * size + x) + 3];
            solid += alpha == 255;
            between += alpha > 0 && alpha < 255;
            const bool masked = image[maskAt + size_t(y) * andStride + size_t(x / 8)] & (0x80 >> (x % 8));
            maskMismatches += masked != (alpha == 0);
        }
    EXPECT_GT(solid, size * size / 2);
    EXPECT_GT(between, size);
    EXPECT_EQ(maskMismatches, 0);
    const size_t rows[] = {0, size_t(size - 1)};
    for (size_t y : rows)
        for (size_t x : rows)
            EXPECT_EQ(image[info.biSize + 4 * (y * size_t(size) + x) + 3], 0) << x << "," << y;
}

// The 256-pixel image: a PNG file of 8-bit RGBA, which the system decodes
// into an icon of that size.
void CheckPngImage(const std::vector<unsigned char>& image)
{
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GE(image.size(), 33u);
    EXPECT_EQ(std::memcmp(image.data(), signature, sizeof signature), 0);
    EXPECT_EQ(std::memcmp(image.data() + 12, "IHDR", 4), 0);
    auto big = [&image](size_t at) {
        return DWORD(image[at]) << 24 | DWORD(image[at + 1]) << 16 | DWORD(image[at + 2]) << 8 |
               image[at + 3];
    };
    EXPECT_EQ(big(16), 256u);
    EXPECT_EQ(big(20), 256u);
    EXPECT_EQ(image[24], 8);  // bits per channel
    EXPECT_EQ(image[25], 6);  // RGBA

    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(image.data()), DWORD(image.size()), TRUE,
                                          0x00030000, 256, 256, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAP colour{};
    GetObjectA(parts.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 256);
    EXPECT_EQ(colour.bmHeight, 256);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    DestroyIcon(icon);
}

// The icon: the emblem at 16, 24, 32, 48 and 256 pixels with alpha, and the
// 16-colour 32 and 16 pixel images for systems and places without it.
TEST(Resources, TheIconHoldsAlphaImagesOfEverySizeAnd16ColourOnes)
{
    const std::vector<unsigned char> group = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_KESTRUNE));
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    IconGroupHeader header;
    std::memcpy(&header, group.data(), sizeof header);
    EXPECT_EQ(header.type, 1);
    ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(IconGroupEntry));

    struct Image {
        int size, bits;
    };
    const Image expected[] = {{256, 32}, {48, 32}, {32, 32}, {24, 32}, {16, 32}, {32, 4}, {16, 4}};
    EXPECT_EQ(header.count, std::size(expected));
    for (const Image& want : expected) {
        SCOPED_TRACE(std::to_string(want.size) + " pixels, " + std::to_string(want.bits) + " bits");
        // The directory writes 256 as 0.
        const BYTE side = BYTE(want.size % 256);
        int found = -1;
        for (int i = 0; i < header.count; ++i) {
            const IconGroupEntry entry = GroupEntry(group, size_t(i));
            if (entry.width == side && entry.height == side && entry.bitCount == want.bits) found = i;
        }
        ASSERT_GE(found, 0);
        const IconGroupEntry entry = GroupEntry(group, size_t(found));
        EXPECT_EQ(entry.colourCount, want.bits == 4 ? 16 : 0);
        EXPECT_EQ(entry.planes, 1);
        const std::vector<unsigned char> image = ResourceBytes(RT_ICON, MAKEINTRESOURCEA(entry.id));
        EXPECT_EQ(image.size(), entry.bytesInResource);
        if (want.bits == 4)
            Check16ColourImage(image, want.size);
        else if (want.size == 256)
            CheckPngImage(image);
        else
            CheckAlphaImage(image, want.size);
    }
}

TEST(Resources, ThePreviewLogoIs140By70At24Bits)
{
    const std::vector<unsigned char> bitmap = ResourceBytes(RT_BITMAP, MAKEINTRESOURCEA(IDB_PREVIEW_LOGO));
    ASSERT_GE(bitmap.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER info;
    std::memcpy(&info, bitmap.data(), sizeof info);
    EXPECT_EQ(info.biWidth, 140);
    EXPECT_EQ(info.biHeight, 70);
    EXPECT_EQ(info.biBitCount, 24);
    EXPECT_EQ(info.biCompression, DWORD(BI_RGB));
}

// The manifest at work: the standard controls come from Common Controls 6,
// which draws them in the system's visual style, and the program is aware
// of each monitor's pixel density. It names Windows 10 and 11 among the
// systems it is made for, and asks every version of them for a density of
// each monitor.
TEST(Resources, TheManifestAsksForCommonControls6AndPerMonitorDensity)
{
    // A button of Common Controls 6 knows the size its text needs; the
    // system's older button does not.
    HWND button = CreateWindowExA(0, "BUTTON", "OK", WS_POPUP, 0, 0, 75, 25, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    SIZE ideal{};
    EXPECT_TRUE(SendMessageA(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
    EXPECT_GT(ideal.cx, 0);
    DestroyWindow(button);
    // The library comes from the side-by-side store, as the manifest names it.
    const HMODULE controls = GetModuleHandleA("comctl32.dll");
    ASSERT_NE(controls, nullptr);
    char path[MAX_PATH] = "";
    GetModuleFileNameA(controls, path, MAX_PATH);
    std::string library = path;
    for (char& c : library) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(library.find("microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::string::npos)
        << path;

    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);

    const std::vector<unsigned char> manifest =
        ResourceBytes(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    const std::string text(manifest.begin(), manifest.end());
    EXPECT_NE(text.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos);
    // Each monitor's density on every Windows 10: Per Monitor v2 where the
    // system has it, else the Per Monitor that follows it in the list
    // (version 1607, which ignores dpiAware beside dpiAwareness), and
    // dpiAware's own per-monitor value for a system without dpiAwareness.
    EXPECT_NE(text.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(text.find(">true/pm</dpiAware>"), std::string::npos);
}

}  // namespace
