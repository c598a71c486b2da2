// Bitmap rows on the heap, for builds without Windows. There is no canvas
// here, so nothing ever holds a device context or queues drawing.
#include "framework/bitmap.h"

#include <cstring>

namespace bitmap_storage {

TBitmap::Storage Allocate(int, int height, int, int stride)
{
    TBitmap::Storage storage;
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (size == 0) return storage;
    storage.bits = new std::uint8_t[size];
    std::memset(storage.bits, 0xFF, size);
    return storage;
}

void Free(TBitmap::Storage& storage)
{
    delete[] storage.bits;
    storage = TBitmap::Storage();
}

void DestroyCanvas(TCanvas*) {}

}  // namespace bitmap_storage

void TBitmap::Dormant() {}

void TBitmap::Sync() const {}
