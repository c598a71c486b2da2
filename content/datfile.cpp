// Reading a data archive. Every field is checked against the bytes that are
// left in the file before anything is allocated for it, so a damaged or
// lying archive ends in an Exception and never in a huge allocation or a
// read of bytes that are not there.
#include "content/datfile.h"

#include "content/entry_kind.h"
#include "framework/jpeg.h"
#include "framework/streams.h"
#include "framework/sysutils.h"

#include <cstring>

namespace {

// Each name takes a fixed 64 bytes in the file. One of them must be the terminating zero, so a
// name has at most 63 characters.
constexpr int NameRecordSize = 64;
constexpr int VertexSize = 12;  // three 32-bit floats
constexpr int FaceRecordSize = 12;

// Builds the value byte by byte, so neither the host's byte order nor the alignment of p matters:
// the bytes 10 27 00 00 (hex) give 10000. Each byte is widened to unsigned before its shift,
// because a top byte of 0x80 or more would not fit a signed int.
std::uint32_t LittleEndian32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The archive's file with the checks that every read goes through.
class ArchiveReader {
public:
    // Keeps references to the stream and the path, so both must outlive the reader. The size is
    // taken once, here.
    ArchiveReader(TStream& file, const std::string& path) : file_(file), path_(path), size_(file.Size()) {}

    TStream& File() { return file_; }
    std::int64_t Left() { return size_ - file_.Position(); }

    // A 32-bit signed number; `what` names the field for the message when
    // the file ends before it.
    std::int32_t ReadInt32(const std::string& what)
    {
        if (Left() < 4) Damaged("it ends before " + what);
        std::uint8_t bytes[4];
        file_.ReadBuffer(bytes, sizeof bytes);
        return std::int32_t(LittleEndian32(bytes));
    }

    [[noreturn]] void Damaged(const std::string& detail)
    {
        throw Exception(Format("Damaged archive %s: %s", path_.c_str(), detail.c_str()));
    }

private:
    TStream& file_;
    const std::string& path_;
    const std::int64_t size_;
};

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// The payload is a 32-bit length followed by that many bytes of JPEG data.
void ReadBitmap(ArchiveReader& in, const std::string& name, TBitmap& bitmap)
{
    const std::int32_t length = in.ReadInt32("the length of entry " + Quoted(name));
    if (length <= 0) in.Damaged(Format("entry %s has the length %d", Quoted(name).c_str(), int(length)));
    // The stream's own words for a payload that runs past the end.
    if (length > in.Left()) throw Exception("Stream read error");

    TJPEGImage jpeg;
    {
        // Copying exactly length bytes leaves the archive at the next entry, however much of them
        // the decoder uses. The copy is freed at the end of this block, before the picture is
        // decoded.
        TMemoryStream memory;
        memory.CopyFrom(in.File(), length);
        memory.SetPosition(0);
        jpeg.LoadFromStream(memory);
    }
    jpeg.DecodeInto(bitmap);
}

void ReadMesh(ArchiveReader& in, const std::string& name, Off& mesh)
{
    const std::string counts = "the counts of entry " + Quoted(name);
    mesh.vertexCount = in.ReadInt32(counts);
    mesh.faceCount = in.ReadInt32(counts);
    if (mesh.vertexCount < 0 || mesh.faceCount < 0)
        in.Damaged(Format("entry %s has the counts %d and %d", Quoted(name).c_str(), int(mesh.vertexCount),
                          int(mesh.faceCount)));
    // Widened before multiplying: 200,000,000 vertices need 2,400,000,000 bytes, which overflows
    // 32 bits and could slip past the size check below.
    const std::int64_t vertexBytes = std::int64_t(mesh.vertexCount) * VertexSize;
    const std::int64_t faceBytes = std::int64_t(mesh.faceCount) * FaceRecordSize;
    if (vertexBytes + faceBytes > in.Left())
        in.Damaged("the mesh of entry " + Quoted(name) + " runs past the end of the file");

    std::vector<std::uint8_t> raw(std::size_t(vertexBytes), 0);
    if (!raw.empty()) in.File().ReadBuffer(raw.data(), raw.size());
    mesh.vertices.assign(std::size_t(mesh.vertexCount), Vector3());
    float xyz[3];
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t bits = LittleEndian32(&raw[v * VertexSize + 4 * c]);
            // Copies the bit pattern rather than converting the number: 0x3F800000 becomes 1.0.
            std::memcpy(&xyz[c], &bits, sizeof bits);
        }
        mesh.vertices[v] = Vector3(xyz[0], xyz[1], xyz[2]);
    }
    // Faces stay as the file's raw bytes, 12 to a face, with no byte-order conversion here.
    mesh.faces.assign(std::size_t(faceBytes), 0);
    if (!mesh.faces.empty()) in.File().ReadBuffer(mesh.faces.data(), mesh.faces.size());
}

}  // namespace

// All names come first, then the payloads in the same order with no offsets between them, so each
// read must stop exactly where the next entry begins. An exception leaves the constructor, so no
// caller sees a half-read archive.
DatFile::DatFile(const std::string& path)
{
    TFileStream file(path);
    ArchiveReader in(file, path);

    const std::int32_t count = in.ReadInt32("its entry count");
    if (count < 0) in.Damaged(Format("negative entry count %d", int(count)));
    // The second loop uses the entry number as an index into the per-kind tables, which this limit
    // bounds.
    if (count > MaxEntries) in.Damaged(Format("%d entries, at most %d are allowed", int(count), MaxEntries));
    if (std::int64_t(count) * NameRecordSize > in.Left()) in.Damaged("it ends inside its names");

    for (int i = 0; i < count; ++i) {
        char record[NameRecordSize];
        file.ReadBuffer(record, sizeof record);
        const void* zero = std::memchr(record, 0, sizeof record);
        if (!zero) in.Damaged(Format("name %d has no terminating zero byte", i + 1));
        entryNames.Add(
            std::string(record, static_cast<std::size_t>(static_cast<const char*>(zero) - record)));
    }

    for (int i = 0; i < count; ++i) {
        const std::string name = entryNames[i];
        switch (KindOfEntry(name)) {
        case EntryKind::Bitmap:
            entryBitmaps[i] = std::make_unique<TBitmap>();
            ReadBitmap(in, name, *entryBitmaps[i]);
            break;
        // Takes no bytes from the file, so the next entry is read from the same position.
        case EntryKind::Sound: entrySounds[i] = std::make_unique<Sound>(); break;
        case EntryKind::Mesh:
            entryMeshes[i] = std::make_unique<Off>();
            ReadMesh(in, name, *entryMeshes[i]);
            break;
        case EntryKind::Other: break;
        }
    }
}

// Gives null for an unknown name and for an entry of another kind, whose bitmap slot was not
// filled. The archive keeps ownership of the bitmap.
TBitmap* DatFile::GetBitmap(const std::string& name) const
{
    const int index = entryNames.IndexOf(name);
    return index >= 0 && index < MaxEntries ? entryBitmaps[index].get() : nullptr;
}
