// The archive reader: what valid archives give, and that every damaged or
// lying archive ends in an Exception without a crash or a leak.
#include "content/datfile.h"

#include "framework/bitmap.h"
#include "framework/sysutils.h"

#include "tests/support/archive_bytes.h"
#include "tests/support/jpeg_stream.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <jerror.h>

namespace {

// What one entry's slots hold after reading.
struct Slot {
    enum Kind { None, Bitmap, Sound, Mesh } kind;
    int width = 0;  // Bitmap: the picture's size; Mesh: vertex and face counts
    int height = 0;
};

struct ValidCase {
    const char* what;
    Bytes archive;
    std::vector<std::string> names;
    std::vector<Slot> slots;
    // GetBitmap(name) must give the bitmap of entry `index`, or null for -1.
    std::vector<std::pair<std::string, int>> lookups;
};

const Bytes& SmallPicture()
{  // 2 x 1
    static const Bytes jpeg = EncodeJpeg(2, 1, 3, 200, 100, 50);
    return jpeg;
}
const Bytes& OtherPicture()
{  // 3 x 5
    static const Bytes jpeg = EncodeJpeg(3, 5, 3, 10, 20, 30);
    return jpeg;
}

std::vector<ValidCase> ValidCases()
{
    const Slot none{Slot::None}, sound{Slot::Sound}, small{Slot::Bitmap, 2, 1}, other{Slot::Bitmap, 3, 5};
    return {
        {"no entries", ArchiveBytes().Int32(0).Get(), {}, {}, {{"logo1.bmp", -1}, {"", -1}}},
        {"name found whatever its case",
         ArchiveBytes().Int32(1).Name("LOGO1.BMP").Picture(SmallPicture()).Get(),
         {"LOGO1.BMP"},
         {small},
         {{"logo1.bmp", 0}, {"Logo1.Bmp", 0}, {"logo1", -1}}},
        {"duplicate names: the first wins",
         ArchiveBytes()
             .Int32(2)
             .Name("pic.bmp")
             .Name("PIC.bmp")
             .Picture(SmallPicture())
             .Picture(OtherPicture())
             .Get(),
         {"pic.bmp", "PIC.bmp"},
         {small, other},
         {{"pic.bmp", 0}, {"PIC.BMP", 0}}},
        {"kinds after the first dot, or the whole name",
         ArchiveBytes()
             .Int32(7)
             .Name("Pic.BMP")
             .Name("pic.Bmp")
             .Name("bmp")
             .Name("a.b.bmp")
             .Name("noise.snd")
             .Name("readme.txt")
             .Name("bmp.")
             .Picture(SmallPicture())
             .Picture(OtherPicture())
             .Picture(SmallPicture())
             .Get(),
         {"Pic.BMP", "pic.Bmp", "bmp", "a.b.bmp", "noise.snd", "readme.txt", "bmp."},
         {small, other, small, none, sound, none, none},
         {{"bmp", 2}, {"a.b.bmp", -1}, {"noise.snd", -1}, {"readme.txt", -1}, {"missing.bmp", -1}}},
        {"a sound between two pictures takes no bytes",
         ArchiveBytes()
             .Int32(3)
             .Name("a.bmp")
             .Name("s.snd")
             .Name("b.bmp")
             .Picture(SmallPicture())
             .Picture(OtherPicture())
             .Get(),
         {"a.bmp", "s.snd", "b.bmp"},
         {small, sound, other},
         {{"b.bmp", 2}, {"s.snd", -1}}},
        {"an empty mesh has an 8-byte payload",
         ArchiveBytes().Int32(2).Name("m.off").Name("p.bmp").Int32(0).Int32(0).Picture(SmallPicture()).Get(),
         {"m.off", "p.bmp"},
         {{Slot::Mesh, 0, 0}, small},
         {{"m.off", -1}, {"p.bmp", 1}}},
        {"trailing bytes change nothing",
         ArchiveBytes().Int32(1).Name("p.bmp").Picture(SmallPicture()).Raw(Bytes(100, 0xAB)).Get(),
         {"p.bmp"},
         {small},
         {{"p.bmp", 0}}},
        {"name bytes after the zero are ignored; 63 characters fit",
         ArchiveBytes()
             .Int32(2)
             .Name("x.snd", 0x41)
             .Name(std::string(59, 'n') + ".bmp")
             .Picture(SmallPicture())
             .Get(),
         {"x.snd", std::string(59, 'n') + ".bmp"},
         {sound, small},
         {{std::string(59, 'N') + ".BMP", 1}}},
    };
}

TEST(DatFile, ReadsValidArchives)
{
    for (const ValidCase& c : ValidCases()) {
        SCOPED_TRACE(c.what);
        TempFile file(c.archive);
        const DatFile dat(file.Path());

        ASSERT_EQ(dat.entryNames.Count(), int(c.names.size()));
        for (int i = 0; i < int(c.names.size()); ++i) EXPECT_EQ(dat.entryNames[i], c.names[i]);

        for (int i = 0; i < DatFile::MaxEntries; ++i) {
            const Slot s = i < int(c.slots.size()) ? c.slots[i] : Slot{Slot::None};
            SCOPED_TRACE("entry " + std::to_string(i));
            ASSERT_EQ(dat.entryBitmaps[i] != nullptr, s.kind == Slot::Bitmap);
            EXPECT_EQ(dat.entrySounds[i] != nullptr, s.kind == Slot::Sound);
            ASSERT_EQ(dat.entryMeshes[i] != nullptr, s.kind == Slot::Mesh);
            if (s.kind == Slot::Bitmap) {
                EXPECT_EQ(dat.entryBitmaps[i]->Width(), s.width);
                EXPECT_EQ(dat.entryBitmaps[i]->Height(), s.height);
                EXPECT_EQ(dat.entryBitmaps[i]->PixelFormat(), pf24bit);
            }
            if (s.kind == Slot::Mesh) {
                EXPECT_EQ(dat.entryMeshes[i]->vertexCount, s.width);
                EXPECT_EQ(dat.entryMeshes[i]->faceCount, s.height);
                EXPECT_EQ(dat.entryMeshes[i]->vertices.size(), std::size_t(s.width));
                EXPECT_EQ(dat.entryMeshes[i]->faces.size(), std::size_t(s.height) * 12);
            }
        }
        for (const auto& [name, index] : c.lookups) {
            SCOPED_TRACE("GetBitmap(" + name + ")");
            EXPECT_EQ(dat.GetBitmap(name), index < 0 ? nullptr : dat.entryBitmaps[index].get());
        }
    }
}

TEST(DatFile, MeshHoldsVerticesAndFaceRecordsAsStored)
{
    const Bytes faces = {0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 255, 128};
    TempFile file(ArchiveBytes()
                      .Int32(2)
                      .Name("shape.OFF")
                      .Name("after.bmp")
                      .Int32(3)
                      .Int32(2)  // V, then F
                      .Float(1.5f)
                      .Float(-2.0f)
                      .Float(0.25f)
                      .Float(0)
                      .Float(1e-3f)
                      .Float(-7.75f)
                      .Float(100)
                      .Float(200)
                      .Float(300)
                      .Raw(faces)
                      .Picture(SmallPicture())
                      .Get());
    const DatFile dat(file.Path());
    const Off& mesh = *dat.entryMeshes[0];
    EXPECT_EQ(mesh.vertexCount, 3);
    EXPECT_EQ(mesh.faceCount, 2);
    const float expected[3][3] = {{1.5f, -2.0f, 0.25f}, {0, 1e-3f, -7.75f}, {100, 200, 300}};
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(mesh.vertices[v].x, expected[v][0]);
        EXPECT_EQ(mesh.vertices[v].y, expected[v][1]);
        EXPECT_EQ(mesh.vertices[v].z, expected[v][2]);
    }
    EXPECT_EQ(mesh.faces, faces);
    // The picture after the mesh starts right after its face records.
    ASSERT_NE(dat.GetBitmap("after.bmp"), nullptr);
    EXPECT_EQ(dat.GetBitmap("after.bmp")->Width(), 2);
}

TEST(DatFile, PicturePixelsAreDecoded)
{
    TempFile file(ArchiveBytes().Int32(1).Name("p.bmp").Picture(EncodeJpeg(16, 8, 3, 200, 100, 50)).Get());
    const DatFile dat(file.Path());
    const TBitmap& bitmap = *dat.GetBitmap("p.bmp");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t c = bitmap.Pixel(x, y);  // 0x00BBGGRR
            EXPECT_NEAR(int(c & 0xFF), 200, 3);
            EXPECT_NEAR(int((c >> 8) & 0xFF), 100, 3);
            EXPECT_NEAR(int((c >> 16) & 0xFF), 50, 3);
        }
    }
}

// An archive with every kind of payload: cut anywhere, it must be refused.
Bytes FullArchive()
{
    return ArchiveBytes()
        .Int32(5)
        .Name("a.bmp")
        .Name("s.snd")
        .Name("m.off")
        .Name("x.txt")
        .Name("b.bmp")
        .Picture(SmallPicture())
        .Int32(2)
        .Int32(1)
        .Float(1)
        .Float(2)
        .Float(3)
        .Float(4)
        .Float(5)
        .Float(6)
        .Raw(Bytes(12, 1))
        .Picture(OtherPicture())
        .Get();
}

TEST(DatFile, ArchiveCutAnywhereIsRefused)
{
    const Bytes full = FullArchive();
    {
        TempFile file(full);
        const DatFile whole(file.Path());  // the uncut archive reads
        EXPECT_NE(whole.GetBitmap("b.bmp"), nullptr);
    }
    TempFile file(Bytes{});
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        file.Rewrite(Bytes(full.begin(), full.begin() + std::ptrdiff_t(length)));
        EXPECT_THROW(DatFile{file.Path()}, Exception);
    }
}

std::string JpegError(int code)
{
    return "JPEG error #" + std::to_string(code);
}

TEST(DatFile, LyingFieldsAreRefused)
{
    const auto one = [](const std::string& name) { return ArchiveBytes().Int32(1).Name(name); };
    struct Case {
        const char* what;
        Bytes archive;
        std::string message;  // a part of the Exception's message
    };
    const Case cases[] = {
        {"empty file", {}, "ends before its entry count"},
        {"count cut short", {1, 0}, "ends before its entry count"},
        {"negative count", ArchiveBytes().Int32(-1).Get(), "negative entry count -1"},
        {"most negative count", ArchiveBytes().Int32(INT32_MIN).Get(), "negative entry count"},
        {"101 entries", ArchiveBytes().Int32(101).Get(), "101 entries, at most 100"},
        {"huge count", ArchiveBytes().Int32(INT32_MAX).Get(), "at most 100"},
        {"fewer names than counted", ArchiveBytes().Int32(2).Name("a.snd").Get(), "ends inside its names"},
        {"name without a zero byte", ArchiveBytes().Int32(1).Raw(Bytes(64, 'x')).Get(),
         "name 1 has no terminating zero"},
        {"picture without its length", one("p.bmp").Get(), "ends before the length of entry \"p.bmp\""},
        {"picture length cut short", one("p.bmp").Raw({5, 0}).Get(), "ends before the length"},
        {"picture length zero", one("p.bmp").Int32(0).Get(), "entry \"p.bmp\" has the length 0"},
        {"picture length negative", one("p.bmp").Int32(-5).Raw(Bytes(10, 0)).Get(), "has the length -5"},
        {"picture longer than the file", one("p.bmp").Int32(1000).Raw(SmallPicture()).Get(),
         "Stream read error"},
        {"picture length at the limit", one("p.bmp").Int32(INT32_MAX).Get(), "Stream read error"},
        {"picture that is not a JPEG", one("p.bmp").Int32(4).Raw({'a', 'b', 'c', 'd'}).Get(),
         JpegError(JERR_NO_SOI)},
        {"picture of a lone start marker", one("p.bmp").Int32(2).Raw({0xFF, 0xD8}).Get(), "JPEG error #"},
        {"mesh without counts", one("m.off").Get(), "ends before the counts of entry \"m.off\""},
        {"mesh without face count", one("m.off").Int32(0).Get(), "ends before the counts"},
        {"mesh with negative vertex count", one("m.off").Int32(-1).Int32(0).Get(), "has the counts -1 and 0"},
        {"mesh with negative face count", one("m.off").Int32(0).Int32(-3).Get(), "has the counts 0 and -3"},
        {"mesh with huge vertex count", one("m.off").Int32(INT32_MAX).Int32(0).Get(), "runs past the end"},
        {"mesh with huge face count", one("m.off").Int32(0).Int32(INT32_MAX).Get(), "runs past the end"},
        {"mesh one byte short", one("m.off").Int32(1).Int32(1).Raw(Bytes(23, 0)).Get(), "runs past the end"},
        {"second picture longer than the file",
         ArchiveBytes()
             .Int32(2)
             .Name("a.bmp")
             .Name("b.bmp")
             .Picture(SmallPicture())
             .Int32(50)
             .Raw(Bytes(49, 0))
             .Get(),
         "Stream read error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile file(c.archive);
        try {
            DatFile dat(file.Path());
            ADD_FAILURE() << "read without an error";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
        }
    }
}

TEST(DatFile, MissingFileCannotBeOpened)
{
    const std::string path = "no-such-folder/logo.dat";
    try {
        DatFile dat(path);
        ADD_FAILURE() << "opened a missing file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + path);
    }
}

}  // namespace
