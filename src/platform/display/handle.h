#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace varnholt {

/// What a Handle needs to know of a display object.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    /// Takes the object and all in it off the display for good. A second call does nothing.
    virtual void remove() = 0;
    bool isRemoved() const { return removed; }

protected:
    virtual ~Counted() = default;
    void retain() { ++references; }
    void release() {
        if (--references == 0)
            delete this;
    }

    bool removed = false;

private:
    template <class T>
    friend class Handle;

    /// The first reference is that of the parent, or of whoever is about to give it one.
    int references = 1;
};

/// A checked reference to a display object. It is false when empty or when the object has been
/// removed. It never dangles: a removed object can still be read and changed, to no effect, and
/// going through an empty handle throws. The object lives until it is removed, held or not.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : counted(object) { retain(); }
    Handle(const Handle& other) : counted(other.counted) { retain(); }
    Handle(Handle&& other) noexcept : counted(std::exchange(other.counted, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : counted(other.counted) {
        retain();
    }
    Handle& operator=(Handle other) noexcept {
        std::swap(counted, other.counted);
        return *this;
    }
    ~Handle() {
        if (counted)
            counted->release();
    }

    explicit operator bool() const { return counted && !counted->isRemoved(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!counted)
            throw std::logic_error("an empty display handle was used");
        return *static_cast<T*>(counted);
    }
    /// Null unless the object is alive.
    T* get() const { return *this ? static_cast<T*>(counted) : nullptr; }

    /// Empty unless the object is alive and a U.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    /// Removes the object, if there is one, and empties the handle.
    void remove() {
        const Handle held = std::move(*this);
        if (held.counted)
            held.counted->remove();
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return counted == other.counted;
    }

private:
    template <class U>
    friend class Handle;

    void retain() {
        if (counted)
            counted->retain();
    }

    Counted* counted = nullptr;
};

}  // namespace varnholt
