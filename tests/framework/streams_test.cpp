/*
 * Puts file and memory streams through reads, writes, seeks and copies, and where both can do the
 * same, expects the same answer. Read and Write report how many bytes they moved, while ReadBuffer
 * and WriteBuffer raise when they cannot move them all. Each stream has one position that reading,
 * writing and seeking share, so a stream is rewound after it is filled and the order of steps
 * matters. Sequence makes the bytes, TempFile puts them on disk, and Contents reads a stream back
 * whole.
 */
#include "framework/streams.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The values run 3, 10, 17 and so on, wrapping at 256. Neighbours always differ, so a copy that is
// off by one byte does not pass.
Bytes Sequence(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

// The whole stream, read from its start.
Bytes Contents(TStream& stream)
{
    // Moves the stream's position and leaves it at the end; a caller that goes on using the stream
    // has to seek first.
    Bytes bytes(std::size_t(stream.Size()));
    stream.SetPosition(0);
    stream.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + name;
}

// A file with the given bytes, removed again at the end of the test.
class TempFile {
public:
    // The file is written and closed here, before a stream opens it. Binary mode keeps Windows
    // from turning a byte 10 into two bytes.
    TempFile(const std::string& name, const Bytes& bytes) : path_(TempPath(name))
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (!file) throw std::runtime_error("cannot create " + path_);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    // Declare a TempFile before the stream that reads it: locals are destroyed in reverse order,
    // so the stream closes first, and Windows may refuse to delete a file that is still open.
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

TEST(FileStream, OpenErrorNamesThePath)
{
    // The folder is missing too, so the open cannot succeed.
    const std::string path = TempPath("no-such-folder-kestrune/missing.dat");
    EXPECT_EQ(MessageOf([&] { TFileStream stream(path); }), "Cannot open file " + path);
}

TEST(FileStream, ReadsAndCannotWrite)
{
    const Bytes content = Sequence(10);
    TempFile file("stream-read.bin", content);
    TFileStream stream(file.Path());
    EXPECT_EQ(stream.Size(), 10);
    EXPECT_EQ(stream.Position(), 0);

    Bytes head(4);
    stream.ReadBuffer(head.data(), head.size());
    EXPECT_EQ(head, Bytes(content.begin(), content.begin() + 4));
    EXPECT_EQ(stream.Position(), 4);

    // Asks for more than is left: after 4 of the 10 bytes, Read delivers the remaining 6 and
    // reports that instead of raising.
    Bytes rest(20);
    EXPECT_EQ(stream.Read(rest.data(), rest.size()), 6u);
    EXPECT_EQ(rest[5], content[9]);

    const std::uint8_t byte = 1;
    // On a read-only stream Write reports 0 bytes, and WriteBuffer turns the same refusal into an
    // exception.
    EXPECT_EQ(stream.Write(&byte, 1), 0u);
    EXPECT_EQ(MessageOf([&] { stream.WriteBuffer(&byte, 1); }), "Stream write error");
}

// The same seeks on both kinds of stream: the position they name, or an
// error that leaves the position where it was.
TEST(Streams, SeekBounds)
{
    const Bytes content = Sequence(10);
    TempFile file("stream-seek.bin", content);
    // The cases run in this order on one stream, and those from the current position build on the
    // one before: 2 after 3 gives 5, and -16 after 15 gives -1. A result of -1 stands for the
    // error. The largest offsets would overflow when added to the position or the size.
    struct Case {
        std::int64_t offset;
        SeekOrigin origin;
        std::int64_t result;
    } cases[] = {
        {3, SeekOrigin::Beginning, 3},
        {2, SeekOrigin::Current, 5},
        {-1, SeekOrigin::End, 9},
        {0, SeekOrigin::End, 10},
        {5, SeekOrigin::End, 15},  // past the end is allowed; reads give nothing
        {-1, SeekOrigin::Beginning, -1},
        {-16, SeekOrigin::Current, -1},
        {-11, SeekOrigin::End, -1},
        {std::numeric_limits<std::int64_t>::max(), SeekOrigin::Current, -1},
        {std::numeric_limits<std::int64_t>::max(), SeekOrigin::End, -1},
    };
    std::unique_ptr<TStream> streams[] = {std::make_unique<TFileStream>(file.Path()),
                                          std::make_unique<TMemoryStream>()};
    streams[1]->WriteBuffer(content.data(), content.size());
    // The memory stream stands at its end after the write; this puts it at 0, where the file
    // stream starts.
    streams[1]->SetPosition(0);
    for (auto& stream : streams) {
        for (const Case& c : cases) {
            const std::int64_t before = stream->Position();
            SCOPED_TRACE(testing::Message()
                         << "from " << before << " by " << c.offset << " origin " << int(c.origin));
            if (c.result < 0) {
                EXPECT_EQ(MessageOf([&] { stream->Seek(c.offset, c.origin); }), "Stream seek error");
                EXPECT_EQ(stream->Position(), before);
                continue;
            }
            EXPECT_EQ(stream->Seek(c.offset, c.origin), c.result);
            EXPECT_EQ(stream->Position(), c.result);
            std::uint8_t byte = 0;
            if (c.result < 10) {
                EXPECT_EQ(stream->Read(&byte, 1), 1u);
                EXPECT_EQ(byte, content[std::size_t(c.result)]);
                // Takes back the one byte just read, so the next case starts from the position
                // this one named.
                stream->Seek(-1, SeekOrigin::Current);
            } else {
                EXPECT_EQ(stream->Read(&byte, 1), 0u);
            }
        }
        // Seeking past the end and reading there must not make the stream longer.
        EXPECT_EQ(stream->Size(), 10);
    }
}

TEST(Streams, ShortReadRaisesAndZeroCountsAreFine)
{
    const Bytes content = Sequence(5);
    TempFile file("stream-short.bin", content);
    std::unique_ptr<TStream> streams[] = {std::make_unique<TFileStream>(file.Path()),
                                          std::make_unique<TMemoryStream>()};
    streams[1]->WriteBuffer(content.data(), content.size());
    streams[1]->SetPosition(0);
    for (auto& stream : streams) {
        Bytes buffer(6);
        // With a count of zero the pointer is not needed, so null is accepted.
        stream->ReadBuffer(nullptr, 0);
        EXPECT_EQ(MessageOf([&] { stream->ReadBuffer(buffer.data(), 6); }), "Stream read error");
        // Sets the position anew, so the next check does not depend on where the failed read left
        // it. Position 5 is the end, and even one byte is too many.
        stream->SetPosition(5);
        EXPECT_EQ(MessageOf([&] { stream->ReadBuffer(buffer.data(), 1); }), "Stream read error");
    }
}

TEST(MemoryStream, WritesGrowTheStreamAndFillGapsWithZeros)
{
    TMemoryStream stream;
    EXPECT_EQ(stream.Size(), 0);
    const Bytes content = Sequence(4);
    stream.WriteBuffer(content.data(), content.size());
    // Position 6 in a stream of 4 bytes: the write that follows ends at 8, and bytes 4 and 5
    // become the gap.
    stream.Seek(2, SeekOrigin::End);
    stream.WriteBuffer(content.data(), 2);
    ASSERT_EQ(stream.Size(), 8);
    const Bytes want = {content[0], content[1], content[2], content[3], 0, 0, content[0], content[1]};
    EXPECT_EQ(Contents(stream), want);

    stream.SetPosition(1);  // overwrite in the middle
    stream.WriteBuffer(content.data(), 2);
    EXPECT_EQ(stream.Size(), 8);
    const Bytes overwritten = Contents(stream);
    EXPECT_EQ(overwritten[1], content[0]);
    EXPECT_EQ(overwritten[3], content[3]);

    // A position no memory could reach: the write fails, nothing changes.
    TMemoryStream empty;
    // The seek itself succeeds, but writing one byte here would end past the largest 64-bit value.
    empty.Seek(std::numeric_limits<std::int64_t>::max(), SeekOrigin::Beginning);
    EXPECT_EQ(MessageOf([&] { empty.WriteBuffer(content.data(), 1); }), "Stream write error");
    EXPECT_EQ(empty.Size(), 0);
}

TEST(CopyFrom, CopiesFromTheSourcePosition)
{
    // Larger than any sensible copy chunk, so the copy takes several rounds.
    const Bytes content = Sequence(300001);
    TempFile file("stream-copy.bin", content);
    TFileStream source(file.Path());
    // Starting at 1 leaves exactly 300000 bytes, and a copy that rewound the source first would
    // give different contents.
    source.SetPosition(1);
    TMemoryStream target;
    target.CopyFrom(source, 300000);
    EXPECT_EQ(source.Position(), 300001);
    ASSERT_EQ(target.Size(), 300000);
    EXPECT_EQ(Contents(target), Bytes(content.begin() + 1, content.end()));

    // The source is at its end here. A count of zero copies nothing and raises nothing; it does
    // not stand for the whole source.
    target.CopyFrom(source, 0);
    EXPECT_EQ(target.Size(), 300000);
}

TEST(CopyFrom, SourceEndingEarlyRaisesReadError)
{
    const Bytes content = Sequence(10);
    TMemoryStream source;
    source.WriteBuffer(content.data(), content.size());
    // Counts as a damaged archive might give: far more than the source holds,
    // up to more than memory could hold. None may be allocated up front.
    for (std::int64_t count :
         {std::int64_t(11), std::int64_t(1) << 40, std::numeric_limits<std::int64_t>::max()}) {
        // The failed copy before may have moved the source, so each round starts again with all 10
        // bytes ahead; 11 is then just one too many.
        source.SetPosition(0);
        TMemoryStream target;
        EXPECT_EQ(MessageOf([&] { target.CopyFrom(source, count); }), "Stream read error") << count;
    }
    TMemoryStream target;
    source.SetPosition(0);
    // A negative count is refused with the same error, and the target stays empty.
    EXPECT_EQ(MessageOf([&] { target.CopyFrom(source, -1); }), "Stream read error");
    EXPECT_EQ(target.Size(), 0);
}
