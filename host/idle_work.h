// A run's work for the message loop's idle turns: the one place that sets
// and clears the application's idle handler. Installed while this object
// lives, or until the work stops itself.
#pragma once

#include "framework/application.h"

#include <utility>

class IdleWork {
public:
    explicit IdleWork(TIdleEvent work) { Application->OnIdle = std::move(work); }
    ~IdleWork() { Stop(); }
    IdleWork(const IdleWork&) = delete;
    IdleWork& operator=(const IdleWork&) = delete;

    // No more idle work: from now on the loop waits for messages.
    void Stop()
    {
        if (Application) Application->OnIdle = nullptr;
    }
};
