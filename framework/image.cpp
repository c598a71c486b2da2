// TImage: a picture placed on its parent, drawn there when visible.
#include "framework/image.h"

#include "framework/bitmap.h"
#include "framework/canvas.h"

TImage::TImage(TComponent* owner, TWinControl* parent)
    : TControl(owner, parent), picture_(std::make_unique<TBitmap>())
{}

TImage::~TImage() = default;

TCanvas* TImage::Canvas()
{
    return picture_->Canvas();
}

// Takes the picture's size now; set the picture first.
void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_) SetBounds(left_, top_, picture_->Width(), picture_->Height());
}

void TImage::PaintOnParent(HDC dc)
{
    if (picture_->Width() == 0 || picture_->Height() == 0) return;
    BitBlt(dc, left_, top_, width_, height_, picture_->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TImage::VisibleChanged()
{
    if (parent_ && parent_->Handle()) {
        RECT area{left_, top_, left_ + width_, top_ + height_};
        InvalidateRect(parent_->Handle(), &area, TRUE);
    }
}
