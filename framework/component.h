// TComponent: the framework's ownership of components by components, and
// the notification event that components raise. Components have no names
// and are not streamed: forms and their controls are made in code.
#pragma once

#include "framework/sysutils.h"

#include <functional>
#include <vector>

using TNotifyEvent = std::function<void(TObject* sender)>;

// A component owns the components made with it as owner and deletes them,
// last made first, when it is deleted.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

protected:
    // Deletes the owned components, last made first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};
