// The controls the settings dialog is made of: panel, group box, label,
// combo box, check box, memo and button. All but the panel are Windows'
// standard controls, of which they set what the dialog uses; a panel has no
// bevel.
#pragma once

#include "framework/component.h"
#include "framework/control.h"

#include <windows.h>

#include <memory>
#include <string>

class TStrings;

enum TAlignment { taLeftJustify, taCenter };

class TPanel : public TWinControl {
public:
    TPanel(TComponent* owner, TWinControl* parent);
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TComponent* owner, TWinControl* parent);
};

class TLabel : public TWinControl {
public:
    TLabel(TComponent* owner, TWinControl* parent);
    void SetAlignment(TAlignment alignment);

    // A label that is not aligned takes the size of its text in its font
    // whenever either changes.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void Notify(WORD code) override;

private:
    void FitText();
};

// A drop-down list with an edit field.
class TComboBox : public TWinControl {
public:
    TComboBox(TComponent* owner, TWinControl* parent);
    void AddItem(const std::string& text);
    int ItemCount() const;
    std::string Item(int index) const;
    int ItemIndex() const;         // -1: nothing selected
    void SetItemIndex(int index);  // an index outside the list selects nothing
    void SetItemHeight(int height);
    bool DroppedDown() const;  // the list is open

protected:
    void BoundsChanged() override;
    void KeepDesign(int m, int d) override;
    void ScaleContent(int m, int d) override;
    bool ControlColors(HDC, LRESULT*) override { return false; }

private:
    int itemHeight_ = 13;
    int designItemHeight_ = 13;
};

// A check box whose caption wraps onto further lines where it is wider than
// the box.
class TCheckBox : public TWinControl {
public:
    TCheckBox(TComponent* owner, TWinControl* parent);
    bool Checked() const;
    void SetChecked(bool checked);
};

// A multi-line edit whose lines are a TStrings. The user may type into it
// whatever the text's length.
class TMemo : public TWinControl {
public:
    TMemo(TComponent* owner, TWinControl* parent);
    ~TMemo() override;
    TStrings& Lines();

protected:
    void ScaleContent(int m, int d) override;
    bool ControlColors(HDC, LRESULT*) override { return false; }

private:
    std::unique_ptr<TStrings> lines_;
};

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, TWinControl* parent);
    void Click();  // as a click of the mouse

protected:
    void Notify(WORD code) override;
    bool ControlColors(HDC, LRESULT*) override { return false; }
};
