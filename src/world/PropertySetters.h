// The setters that fill the level readers' property tables (level objects and foes): each reads the
// value of the property now being read from the context into one field of the class the property
// belongs to. On a thing of another class it logs one line and changes nothing; a rejected value
// (logged by the context) leaves the field as it was.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <string>

#include "fw/Math.h"
#include "level/LevelFileContext.h"

namespace game {

class Enemy;
class LevelObject;

namespace propertyset {

// What the log line calls the thing being read.
inline const char* Noun(const LevelObject&) { return "object"; }
inline const char* Noun(const Enemy&) { return "foe"; }

// The thing as the class the property belongs to, or null after a log line.
template <class T, class Base>
T* As(Base& thing, LevelFileContext& context) {
    T* t = dynamic_cast<T*>(&thing);
    if (t == nullptr) context.Warn(std::string("this kind of ") + Noun(thing) + " has no such property; ignored");
    return t;
}

// Each setter below is a callable (thing, context) for a table of LevelObject or Enemy setters.

template <class T>
auto Int(int T::*field, int min = INT_MIN, int max = INT_MAX) {
    return [field, min, max](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Int(min, max)) t->*field = *v;
    };
}

// An integer held to [min, max]: a value outside is taken as the nearest end, with a log line.
template <class T>
auto ClampedInt(int T::*field, int min, int max) {
    return [field, min, max](auto& thing, LevelFileContext& c) {
        T* t = As<T>(thing, c);
        auto v = t ? c.Held(min, max) : std::nullopt;
        if (v) t->*field = *v;
    };
}

template <class T>
auto Bool(bool T::*field) {
    return [field](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Bool()) t->*field = *v;
    };
}

template <class T>
auto Decimal(float T::*field) {
    return [field](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Decimal()) t->*field = *v;
    };
}

// A decimal held to [min, max]: a value outside is taken as the nearest end, with a log line.
template <class T>
auto ClampedDecimal(float T::*field, float min, float max) {
    return [field, min, max](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Decimal(min, max)) t->*field = *v;
    };
}

// An integer stored in one coordinate (x when `x` is set, else y) of a vector field.
template <class T>
auto IntAxis(fw::Vector2 T::*field, bool x) {
    return [field, x](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Int()) (x ? (t->*field).X : (t->*field).Y) = static_cast<float>(*v);
    };
}

// A decimal stored in one coordinate of a vector field, held to [min, max] (any level's extent
// unless given).
template <class T>
auto DecimalAxis(fw::Vector2 T::*field, bool x, float min = -static_cast<float>(LevelFileContext::MaxMagnitude),
                 float max = static_cast<float>(LevelFileContext::MaxMagnitude)) {
    return [field, x, min, max](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Decimal(min, max)) (x ? (t->*field).X : (t->*field).Y) = *v;
    };
}

// An integer stored in one coordinate of one point of an array of points.
template <class T, size_t N>
auto PointAxis(std::array<fw::Vector2, N> T::*field, size_t index, bool x) {
    return [field, index, x](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Int()) {
                fw::Vector2& p = (t->*field)[index];
                (x ? p.X : p.Y) = static_cast<float>(*v);
            }
    };
}

// An integer stored in one element of an array of integers.
template <class T, size_t N>
auto Element(std::array<int, N> T::*field, size_t index) {
    return [field, index](auto& thing, LevelFileContext& c) {
        if (T* t = As<T>(thing, c))
            if (auto v = c.Int()) (t->*field)[index] = *v;
    };
}

}  // namespace propertyset
}  // namespace game
