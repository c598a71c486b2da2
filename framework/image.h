// TImage: a picture placed on its parent control.
#pragma once

#include "framework/component.h"
#include "framework/control.h"

#include <windows.h>

#include <memory>

class TBitmap;
class TCanvas;

// Holds a picture; draws nothing unless shown.
class TImage : public TControl {
public:
    TImage(TComponent* owner, TWinControl* parent);
    ~TImage() override;
    TBitmap& Picture() { return *picture_; }
    TCanvas* Canvas();                // the picture's canvas
    void SetAutoSize(bool autoSize);  // takes the picture's size: set the picture first

protected:
    void PaintOnParent(HDC dc) override;
    void VisibleChanged() override;

private:
    std::unique_ptr<TBitmap> picture_;
    bool autoSize_ = false;
};
