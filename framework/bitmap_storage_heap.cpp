// Bitmap rows on the heap, for builds without Windows. There is no canvas
// here, so nothing ever holds a device context or queues drawing.
#include "framework/bitmap.h"

namespace bitmap_storage {

TBitmap::Storage Allocate(int, int height, int, int stride)
{
    TBitmap::Storage storage;
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (size == 0) return storage;
    storage.rows.assign(size, 0xFF);
    storage.bits = storage.rows.data();
    return storage;
}

void Free(TBitmap::Storage& storage)
{
    storage = TBitmap::Storage();
}

}  // namespace bitmap_storage

// There is never a canvas to delete here.
void TBitmap::CanvasDeleter::operator()(TCanvas*) const {}

void TBitmap::Dormant() {}

void TBitmap::Sync() const {}
