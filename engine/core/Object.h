#pragma once
// Identity and handles shared by scene objects and components.
//
// Every engine object owns an anchor that points back at it. A `Ref<T>` holds the anchor, not
// the object: once the object is removed the anchor is cleared and every handle to it reads
// as empty. Nothing dangles, and a handle can outlive its scene (singleton fields do).
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

class Object;

namespace detail {
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
    // A copy is a new object with its own identity: handles to the original stay with it.
    Object(const Object&) : Object() {}
    // Nothing is copied (the identity stays), so assigning to itself is harmless.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { anchor_->target = nullptr; }

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

protected:
    // Called on removal so handles read empty from this moment, before the memory goes.
    void clearHandles() { anchor_->target = nullptr; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

// A handle that reads as empty once its object is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor_(object ? object->anchor() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : anchor_(other.rawAnchor()) {}

    T* get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { anchor_.reset(); }

    const std::shared_ptr<detail::Anchor>& rawAnchor() const { return anchor_; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace eng
