// The pictures that Windows shows for the saver, as the resource script
// links them: the icon with a 32 x 32 and a 16 x 16 image of 16 colours, and
// the 140 x 70 preview logo of 24 bits per pixel.
#include "host/resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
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

TEST(Resources, TheIconHasA32And16PixelImageOf16Colours)
{
    const std::vector<unsigned char> group = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_KESTRUNE));
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    IconGroupHeader header;
    std::memcpy(&header, group.data(), sizeof header);
    EXPECT_EQ(header.type, 1);
    ASSERT_EQ(header.count, 2);
    ASSERT_EQ(group.size(), sizeof header + 2 * sizeof(IconGroupEntry));

    for (int i = 0; i < 2; ++i) {
        IconGroupEntry entry;
        std::memcpy(&entry, group.data() + sizeof header + size_t(i) * sizeof entry, sizeof entry);
        const int size = i == 0 ? 32 : 16;
        SCOPED_TRACE(size);
        EXPECT_EQ(entry.width, size);
        EXPECT_EQ(entry.height, size);
        EXPECT_EQ(entry.colourCount, 16);
        EXPECT_EQ(entry.bitCount, 4);

        const std::vector<unsigned char> image = ResourceBytes(RT_ICON, MAKEINTRESOURCEA(entry.id));
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        BITMAPINFOHEADER info;
        std::memcpy(&info, image.data(), sizeof info);
        EXPECT_EQ(info.biWidth, size);
        EXPECT_EQ(info.biHeight, 2 * size);  // the colour image and the mask
        EXPECT_EQ(info.biBitCount, 4);
        const size_t xorStride = size_t((size * 4 + 31) / 32 * 4), andStride = size_t((size + 31) / 32 * 4);
        const size_t maskAt = info.biSize + 16 * sizeof(RGBQUAD) + xorStride * size_t(size);
        ASSERT_EQ(image.size(), maskAt + andStride * size_t(size));

        // The mask leaves a good part of the image to show: a blank icon
        // would be no mark at all.
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += (image[maskAt + size_t(y) * andStride + size_t(x / 8)] & (0x80 >> (x % 8))) == 0;
        EXPECT_GT(opaque, size * size / 4);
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

}  // namespace
