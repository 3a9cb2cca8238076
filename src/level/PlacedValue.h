// A value of a thing that play changes, kept beside the field play runs on as the level file (or
// the editor) placed it: the level file keeps it, the editor tunes and shows it and its save writes
// it, while play moves the field freely. It is taken from the field when the thing is placed (the
// readers take it once a thing is read, the editor when it puts one down), or else the first time
// it is asked for, as the field stands then: a thing that play made has no placed value of its own.
#pragma once

namespace game {

template <class T>
class PlacedValue {
public:
    // The placed value, taken from `field` first if it has not been taken yet.
    T& Of(const T& field) {
        if (!taken_) Take(field);
        return value_;
    }
    // The same without taking it: `field` stands for it until it is taken.
    const T& Peek(const T& field) const { return taken_ ? value_ : field; }
    void Take(const T& field) {
        value_ = field;
        taken_ = true;
    }

private:
    T value_{};
    bool taken_ = false;
};

}  // namespace game
