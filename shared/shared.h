// Types and helpers that every unit of Kestrune shares: the Vector3 record,
// the random half-unit and the processor's time-stamp counter.
#pragma once

#include <cmath>
#include <cstdint>

struct Vector3 {
    float x, y, z;

    Vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // Each component is computed in double and rounded to float once.
    Vector3 operator+(const Vector3& b) const
    {
        return Vector3(float(double(x) + b.x), float(double(y) + b.y), float(double(z) + b.z));
    }
    Vector3 operator-(const Vector3& b) const
    {
        return Vector3(float(double(x) - b.x), float(double(y) - b.y), float(double(z) - b.z));
    }
    Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    Vector3 operator*(float s) const
    {
        return Vector3(float(double(x) * s), float(double(y) * s), float(double(z) * s));
    }
    Vector3 operator/(float s) const
    {
        return Vector3(float(double(x) / s), float(double(y) / s), float(double(z) / s));
    }
    double Length() const { return std::sqrt(double(x) * x + double(y) * y + double(z) * z); }
};

// rand() modulo 1000, times 0.001, minus 0.5: a value in [-0.5, 0.499] in
// steps of 0.001.
double RandomHalf();

// The processor's time-stamp counter (RDTSC, not serialised).
std::uint64_t ReadTimestamp();
