#pragma once

#include <type_traits>

namespace engine {

// A class-wide value of the game (a controller's instance slot, a counter, a flag) that goes
// back to its first value whenever a World is made. The game makes one world per run, so in
// play this changes nothing; a test's fresh world starts from a fresh run without a list of
// every slot to clear. Slots are static members or function-local statics only.
class SlotBase {
public:
    SlotBase(const SlotBase&) = delete;
    SlotBase& operator=(const SlotBase&) = delete;

    // Every slot of the program back to its first value (the World's constructor).
    static void reset_all();

protected:
    SlotBase();
    // Slots live as long as the program; nothing ever unregisters one.
    ~SlotBase() = default;
    virtual void reset() = 0;
};

template <class T>
class Slot;

// A slot of a class type is that type (a Ref, a record): its own members, operators and
// comparisons stay as they are. It goes back to a default-made T.
template <class T>
requires std::is_class_v<T>
class Slot<T> : public T, private SlotBase {
public:
    Slot() : T() {}
    Slot& operator=(const T& value) {
        T::operator=(value);
        return *this;
    }

private:
    void reset() override { T::operator=(T()); }
};

// A slot of a number or a flag reads and writes like the plain value.
template <class T>
requires std::is_arithmetic_v<T>
class Slot<T> : private SlotBase {
public:
    Slot(T initial = T()) : initial_(initial), value_(initial) {}
    Slot& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator T() const { return value_; }
    Slot& operator+=(T d) {
        value_ += d;
        return *this;
    }
    Slot& operator-=(T d) {
        value_ -= d;
        return *this;
    }
    T& operator++() { return ++value_; }
    T operator++(int) { return value_++; }
    T& operator--() { return --value_; }
    T operator--(int) { return value_--; }

private:
    void reset() override { value_ = initial_; }
    T initial_;
    T value_;
};

}  // namespace engine
