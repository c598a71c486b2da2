// The logo intro's state: everything one intro keeps from its start to its
// end. Its caller (the run, or a test) makes one afresh for each intro, with
// the tick source its frames step by.
#pragma once

#include "content/datfile.h"
#include "content/texture.h"
#include "framework/bitmap.h"
#include "glview/gl_view.h"
#include "intro/saved_attributes.h"
#include "shared/vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

constexpr int SparkCount = 500;
constexpr int SmokeCount = 20;

// One puff of smoke or one spark.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    // 1 when born at the reveal edge, then fading; below 0.1 it may be born again.
    float life = 0.0f;
};

// The figures one frame derives from the state.
struct IntroFrameFigures {
    float timeStep = 0.0f;    // intro-time units (1200 ms) since the previous frame
    float frameScale = 0.0f;  // timeStep x 100: the scale of all motion and decay
    float sweepX = 0.0f;      // x of the reveal edge
    float fade = 0.0f;        // opacity of the shafts and shine strips
};

struct IntroState {
    IntroState(std::function<std::uint32_t()> ticks, std::function<unsigned()> seed)
        : tickCount(std::move(ticks)), randomSeed(std::move(seed))
    {}
    IntroState(const IntroState&) = delete;
    IntroState& operator=(const IntroState&) = delete;

    // The millisecond tick count, read once per frame.
    const std::function<std::uint32_t()> tickCount;
    // The seed of the particles' random numbers, read by the start.
    const std::function<unsigned()> randomSeed;
    // Saved by the start, restored on a skip, on the frame that ends the
    // intro, or when the state goes while the intro still runs. Declared
    // before the resources, so that it goes after them.
    std::optional<SavedAttributes> savedAttributes;

    GlView* introView = nullptr;
    std::vector<Particle> sparks;  // SparkCount of them from the start to the end
    std::vector<Particle> smoke;   // SmokeCount of them
    std::unique_ptr<DatFile> introArchive;
    std::unique_ptr<Texture> logoTexture;
    std::unique_ptr<Texture> smokeTexture;
    std::unique_ptr<Texture> shineTexture;
    std::uint32_t lastTick = 0;  // 0: no frame has run yet
    float introTime = 0.0f;      // intro-time units
    float logoAlpha = 1.0f;

    // "logo1.bmp" of introArchive, which the particles' logo test reads.
    TBitmap* logoBitmap = nullptr;
    // Set when "logo.dat" could not be read or lacks a picture: the next
    // frame ends the intro without drawing.
    bool skipped = false;
    IntroFrameFigures lastFrame;
};
