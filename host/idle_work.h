// A run's work for the message loop's idle turns, installed as the
// application's idle handler while this object lives (or until the handler
// removes itself).
#pragma once

#include "framework/application.h"

class IdleWork {
public:
    explicit IdleWork(TIdleEvent work) { Application->OnIdle = std::move(work); }
    ~IdleWork()
    {
        if (Application) Application->OnIdle = nullptr;
    }
    IdleWork(const IdleWork&) = delete;
    IdleWork& operator=(const IdleWork&) = delete;
};
