// The archive packer: the bytes it writes, what it refuses, and archives it
// makes read back by DatFile.
#include "tools/archive_writer.h"

#include "content/datfile.h"
#include "framework/sysutils.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/jpeg_stream.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

namespace {

// Turns text into the byte form that TempFile takes, one byte per character with no terminating
// zero.
Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

TEST(Packer, WritesCountNameRecordsAndPayloadsInOrder)
{
    // By the layout BuildArchive writes, this comes to 4 + 3 * 64 + 4 = 200 bytes. The first entry
    // has an empty payload, so it leaves no trace after the name records.
    const Bytes archive = BuildArchive({{"a.snd", {}}, {"b.off", {1, 2, 3}}, {"c", {9}}});
    const Bytes expected =
        ArchiveBytes().Int32(3).Name("a.snd").Name("b.off").Name("c").Raw({1, 2, 3, 9}).Get();
    EXPECT_EQ(archive, expected);
}

TEST(Packer, RefusesWhatTheArchiveCannotHold)
{
    // Both limits are tested on each side: 100 entries pass and 101 fail, a name of 63 characters
    // passes and one of 64 fails, as its record would have no room for a closing zero.
    EXPECT_NO_THROW(BuildArchive(std::vector<PackEntry>(100, {"x.snd", {}})));
    EXPECT_THROW(BuildArchive(std::vector<PackEntry>(101, {"x.snd", {}})), Exception);
    EXPECT_NO_THROW(BuildArchive({{std::string(63, 'n'), {}}}));
    EXPECT_THROW(BuildArchive({{std::string(64, 'n'), {}}}), Exception);
    // The explicit length 3 keeps the zero byte in the string; without it the constructor would
    // stop at "a".
    EXPECT_THROW(BuildArchive({{std::string("a\0b", 3), {}}}), Exception);
}

TEST(Packer, MeshPayloadFromOffText)
{
    // The text has both a whole-line comment and one after a vertex. The edge count is read but
    // not stored, so the payload is 8 bytes of counts, 36 of vertices and 12 of indices.
    const Bytes payload = MeshPayload("OFF\n# a triangle\n3 1 0\n0 0 0\n1.5 0 -2\n0 1 0  # top\n3 0 1 2\n");
    const Bytes expected = ArchiveBytes()
                               .Int32(3)
                               .Int32(1)
                               .Float(0)
                               .Float(0)
                               .Float(0)
                               .Float(1.5f)
                               .Float(0)
                               .Float(-2)
                               .Float(0)
                               .Float(1)
                               .Float(0)
                               .Int32(0)
                               .Int32(1)
                               .Int32(2)
                               .Get();
    EXPECT_EQ(payload, expected);
    // Without the OFF header the first token is already the vertex count, and an empty mesh is
    // valid.
    EXPECT_EQ(MeshPayload("0 0 0"), ArchiveBytes().Int32(0).Int32(0).Get());
}

TEST(Packer, RefusesBadMeshText)
{
    // Each text breaks one rule and keeps to the others, so a case fails the test if its own check
    // is lost.
    const char* cases[] = {
        "",                                                     // no counts
        "OFF\n1 0 0\n1 2",                                      // a vertex cut short
        "OFF\n-1 0 0\n",                                        // negative count
        "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 3\n",           // index out of range
        "OFF\n4 1 0\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n4 0 1 2 3\n",  // not a triangle
        "OFF\n1 0 0\nnan 0 0\n",                                // not finite
        "OFF\n1 0 0\n0 0 zero\n",                               // not a number
        "OFF\n0 0 0\nextra",                                    // text after the mesh
    };
    for (const char* text : cases) {
        // Names the text in the failure message, since the loop runs them all through one
        // assertion.
        SCOPED_TRACE(text);
        EXPECT_THROW(MeshPayload(text), Exception);
    }
}

TEST(Packer, EntriesFromArguments)
{
    const TempFile colour(EncodeJpeg(4, 2, 3, 1, 2, 3));
    const TempFile gray(EncodeJpeg(4, 2, 1, 1, 0, 0));
    const TempFile notJpeg(Text("not a picture"));
    // The counts stand on the header's line, as line breaks only matter for ending comments.
    const TempFile mesh(Text("OFF 0 0 0"));

    const PackEntry picture = EntryFromArgument("p.bmp=" + colour.Path());
    EXPECT_EQ(picture.name, "p.bmp");
    EXPECT_EQ(picture.payload, ArchiveBytes().Picture(EncodeJpeg(4, 2, 3, 1, 2, 3)).Get());
    EXPECT_EQ(EntryFromArgument("noise.snd").payload, Bytes{});
    EXPECT_EQ(EntryFromArgument("m.off=" + mesh.Path()).payload, ArchiveBytes().Int32(0).Int32(0).Get());

    // These fail at different stages: the match of name and file, opening the file, decoding it,
    // and the check for colour.
    const std::string refused[] = {
        "p.bmp",                       // a picture needs its file
        "m.off",                       // so does a mesh
        "noise.snd=" + colour.Path(),  // a sound carries nothing
        "p.bmp=" + gray.Path(),        // only colour pictures
        "p.bmp=" + notJpeg.Path(),
        "p.bmp=no-such-file.jpg",
    };
    for (const std::string& argument : refused) {
        SCOPED_TRACE(argument);
        EXPECT_THROW(EntryFromArgument(argument), Exception);
    }
}

TEST(Packer, ArchivesReadBack)
{
    const TempFile logo(EncodeJpeg(8, 4, 3, 200, 10, 10));
    const TempFile mesh(Text("OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 2 1 0\n"));
    // The order here fixes the indices used below: logo 0, beep 1, tri 2, second 3.
    const TempFile archive(BuildArchive(
        {EntryFromArgument("LOGO.bmp=" + logo.Path()), EntryFromArgument("beep.snd"),
         EntryFromArgument("tri.off=" + mesh.Path()), EntryFromArgument("second.bmp=" + logo.Path())}));
    const DatFile dat(archive.Path());
    // The ASSERT forms stop the test before a wrong count or a null pointer is used by the lines
    // that follow.
    ASSERT_EQ(dat.entryNames.Count(), 4);
    // Packed as "LOGO.bmp" but asked for in lower case, so the lookup has to ignore case.
    ASSERT_NE(dat.GetBitmap("logo.bmp"), nullptr);
    EXPECT_EQ(dat.GetBitmap("logo.bmp")->Width(), 8);
    // This picture lies behind another picture, a sound and a mesh, so it is found only if the
    // reader steps over exactly the bytes written for them.
    ASSERT_NE(dat.GetBitmap("second.bmp"), nullptr);
    EXPECT_NE(dat.entrySounds[1], nullptr);
    ASSERT_NE(dat.entryMeshes[2], nullptr);
    EXPECT_EQ(dat.entryMeshes[2]->vertices[1].x, 1.0f);
    // The face was given as 2 1 0, so a reordering of its corners would show.
    EXPECT_EQ(dat.entryMeshes[2]->faces, ArchiveBytes().Int32(2).Int32(1).Int32(0).Get());
}

}  // namespace
