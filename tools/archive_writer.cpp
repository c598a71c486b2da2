/*
 * Builds a data archive in memory and checks every input before its bytes go in. EntryFromArgument
 * splits an argument into name and path, picks the payload by the kind of the name, and hands the
 * file's bytes to BitmapPayload or MeshPayload. BuildArchive then joins the finished entries:
 * count, name records, payloads. Failures are raised as Exception, so a caller gets either a
 * complete result or none. Numbers go through PutInt32 and PutFloat, which fix the byte order
 * whatever the machine.
 */
#include "tools/archive_writer.h"

#include "content/datfile.h"
#include "content/entry_kind.h"
#include "framework/bitmap.h"
#include "framework/jpeg.h"
#include "framework/streams.h"
#include "framework/sysutils.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

// Bytes per name record, including at least one closing zero.
constexpr std::size_t NameRecordSize = 64;

// Appends the low 32 bits, lowest byte first: 258 becomes 02 01 00 00. Higher bits are dropped
// silently, so callers check the range beforehand.
void PutInt32(std::vector<std::uint8_t>& out, std::int64_t value)
{
    const auto bits = std::uint32_t(std::int32_t(value));
    for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(bits >> shift));
}

// Stores the float's bit pattern, not its rounded value: 1.5 is 0x3FC00000 and is written as 00 00
// C0 3F.
void PutFloat(std::vector<std::uint8_t>& out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutInt32(out, std::int32_t(bits));
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Exception(Format("Cannot open file %s", path.c_str()));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw Exception(Format("Cannot read file %s", path.c_str()));
    return bytes;
}

// The next token of an OFF text, with comments skipped.
class OffTokens {
public:
    // Splits the whole text at once. Going line by line lets a "#" cut off just the rest of its
    // own line; where there is none, find gives npos and substr keeps the full line.
    explicit OffTokens(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string word;
            while (words >> word) tokens_.push_back(word);
        }
    }
    bool AtEnd() const { return next_ == tokens_.size(); }
    // Valid only while AtEnd() is false; callers test that first.
    const std::string& Peek() const { return tokens_[next_]; }
    std::string Next(const char* what)
    {
        if (AtEnd()) throw Exception(Format("Mesh ends before %s", what));
        return tokens_[next_++];
    }
    // stoll stops quietly at the first character it cannot use, so the count of used characters is
    // compared with the token's length: "3.0" uses 1 of 3 and is refused.
    long long Integer(const char* what)
    {
        const std::string token = Next(what);
        std::size_t used = 0;
        long long value = 0;
        try {
            value = std::stoll(token, &used);
        } catch (const std::exception&) {
            // Tokens are never empty, so 0 always leads to the error below.
            used = 0;
        }
        if (used != token.size())
            throw Exception(Format("Mesh: %s is not a number: %s", what, token.c_str()));
        return value;
    }
    float Real(const char* what)
    {
        const std::string token = Next(what);
        std::size_t used = 0;
        float value = 0;
        try {
            value = std::stof(token, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stof accepts "nan" and "inf", hence the separate test for finite values.
        if (used != token.size() || !std::isfinite(value))
            throw Exception(Format("Mesh: %s is not a finite number: %s", what, token.c_str()));
        return value;
    }

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
};

}  // namespace

// Decodes the picture only to check it; the payload holds the given JPEG bytes unchanged.
std::vector<std::uint8_t> BitmapPayload(const std::vector<std::uint8_t>& jpeg)
{
    if (jpeg.empty()) throw Exception("Empty JPEG file");
    TMemoryStream stream;
    stream.WriteBuffer(jpeg.data(), jpeg.size());
    // Writing left the position at the end, and decoding has to start at the first byte.
    stream.SetPosition(0);
    TJPEGImage image;
    image.LoadFromStream(stream);
    TBitmap bitmap;
    image.DecodeInto(bitmap);
    if (bitmap.PixelFormat() != pf24bit) throw Exception("Not a colour JPEG (three components)");
    if (jpeg.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw Exception("JPEG file too large");

    std::vector<std::uint8_t> payload;
    payload.reserve(4 + jpeg.size());
    PutInt32(payload, std::int64_t(jpeg.size()));
    payload.insert(payload.end(), jpeg.begin(), jpeg.end());
    return payload;
}

std::vector<std::uint8_t> MeshPayload(const std::string& offText)
{
    OffTokens tokens(offText);
    // Peek needs a token, so AtEnd is tested first; an empty text then fails at the vertex count.
    if (!tokens.AtEnd() && tokens.Peek() == "OFF") tokens.Next("the header");
    const long long vertices = tokens.Integer("the vertex count");
    const long long faces = tokens.Integer("the face count");
    // Must be present and a number, but its value is not used.
    tokens.Integer("the edge count");
    // 12 bytes each must fit the archive's 32-bit lengths.
    constexpr long long Most = std::numeric_limits<std::int32_t>::max() / 12;
    // The limit is 2147483647 / 12 = 178956970. Checking here also keeps PutInt32 from cutting the
    // counts short.
    if (vertices < 0 || faces < 0 || vertices > Most || faces > Most)
        throw Exception(Format("Mesh: bad counts %lld and %lld", vertices, faces));

    std::vector<std::uint8_t> payload;
    PutInt32(payload, vertices);
    PutInt32(payload, faces);
    for (long long v = 0; v < vertices; ++v)
        for (const char* axis : {"a vertex's x", "a vertex's y", "a vertex's z"})
            PutFloat(payload, tokens.Real(axis));
    for (long long f = 0; f < faces; ++f) {
        if (tokens.Integer("a face's corner count") != 3) throw Exception("Mesh: only triangles are stored");
        for (int corner = 0; corner < 3; ++corner) {
            const long long index = tokens.Integer("a face's vertex index");
            // With 3 vertices the indices 0 to 2 are valid; with none, every face is refused.
            if (index < 0 || index >= vertices)
                throw Exception(Format("Mesh: vertex index %lld out of range", index));
            PutInt32(payload, index);
        }
    }
    // Leftover tokens mean that the counts do not match the text.
    if (!tokens.AtEnd()) throw Exception(Format("Mesh: unexpected text: %s", tokens.Peek().c_str()));
    return payload;
}

PackEntry EntryFromArgument(const std::string& argument)
{
    // Only the first "=" splits, so a path may contain more: "a.bmp=x=y.jpg" gives the path
    // "x=y.jpg". Without one, substr takes the whole argument as the name.
    const std::size_t equals = argument.find('=');
    PackEntry entry;
    entry.name = argument.substr(0, equals);
    const EntryKind kind = KindOfEntry(entry.name);
    const bool carriesPayload = kind == EntryKind::Bitmap || kind == EntryKind::Mesh;
    if (equals == std::string::npos) {
        if (carriesPayload) throw Exception(Format("Entry %s needs a file: NAME=FILE", entry.name.c_str()));
        return entry;
    }
    // Reached whenever an "=" was given, so "noise.snd=" is refused too.
    if (!carriesPayload)
        throw Exception(Format("Entry %s carries no payload; give it without a file", entry.name.c_str()));
    const std::string path = argument.substr(equals + 1);
    // Caught and raised again to put the path in front, as the payload functions do not know which
    // file they are given.
    try {
        const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        entry.payload = kind == EntryKind::Bitmap ? BitmapPayload(bytes)
                                                  : MeshPayload(std::string(bytes.begin(), bytes.end()));
    } catch (const Exception& e) {
        throw Exception(Format("%s: %s", path.c_str(), e.Message().c_str()));
    }
    return entry;
}

// Needs two passes, since all name records come before the first payload. Payloads are copied as
// given; matching them to the name's kind is left to EntryFromArgument.
std::vector<std::uint8_t> BuildArchive(const std::vector<PackEntry>& entries)
{
    if (entries.size() > std::size_t(DatFile::MaxEntries))
        throw Exception(Format("%zu entries, at most %d are allowed", entries.size(), DatFile::MaxEntries));
    std::vector<std::uint8_t> out;
    PutInt32(out, std::int64_t(entries.size()));
    for (const PackEntry& entry : entries) {
        if (entry.name.size() >= NameRecordSize)
            throw Exception(Format("Name too long (at most 63 characters): %s", entry.name.c_str()));
        // Records are padded with zeros, so a zero inside a name could not be told from the
        // padding.
        if (entry.name.find('\0') != std::string::npos) throw Exception("Name holds a zero byte");
        const std::size_t start = out.size();
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        // Fills the record up to its full size: "a.snd" is followed by 59 zeros.
        out.resize(start + NameRecordSize, 0);
    }
    // No offsets or separators are written, so a payload's extent must follow from its own leading
    // length or counts.
    for (const PackEntry& entry : entries) out.insert(out.end(), entry.payload.begin(), entry.payload.end());
    return out;
}
