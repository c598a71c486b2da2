// Vector3: three floats whose arithmetic is done in double and rounded to
// float once per component.
#pragma once

#include <cmath>

struct Vector3 {
    float x, y, z;

    Vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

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
