// Intrusive reference counting for engine objects (nodes, actions, textures).
// A new object starts with a count of 0; RefPtr retains and releases it.
// The scene graph owns nodes through RefPtr children; screens keep plain
// pointers to nodes that the graph owns. Main thread only.
//
// A RefPtr gives its raw pointer only through get(): a plain pointer taken
// from a factory's temporary would outlive the object it points at
// (`Sprite* s = Sprite::create()` frees the sprite at the semicolon), so
// that form does not compile.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

namespace lk {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) : refCount_(0) {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    // Destroys the object when the last reference goes.
    void release() {
        assert(refCount_ > 0);
        if (--refCount_ == 0) delete this;
    }
    uint32_t refCount() const { return refCount_; }

private:
    uint32_t refCount_ = 0;
};

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) {
        if (p_) p_->retain();
    }
    ~RefPtr() {
        if (p_) p_->release();
    }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

template <typename T, typename U>
bool operator==(const RefPtr<T>& a, const RefPtr<U>& b) {
    return a.get() == b.get();
}
template <typename T, typename U>
bool operator!=(const RefPtr<T>& a, const RefPtr<U>& b) {
    return a.get() != b.get();
}
template <typename T, typename U>
bool operator==(const RefPtr<T>& a, const U* b) {
    return a.get() == b;
}
template <typename T, typename U>
bool operator!=(const RefPtr<T>& a, const U* b) {
    return a.get() != b;
}
template <typename T, typename U>
bool operator==(const U* a, const RefPtr<T>& b) {
    return a == b.get();
}
template <typename T, typename U>
bool operator!=(const U* a, const RefPtr<T>& b) {
    return a != b.get();
}
template <typename T>
bool operator==(const RefPtr<T>& a, std::nullptr_t) {
    return !a;
}
template <typename T>
bool operator!=(const RefPtr<T>& a, std::nullptr_t) {
    return static_cast<bool>(a);
}
template <typename T>
bool operator==(std::nullptr_t, const RefPtr<T>& b) {
    return !b;
}
template <typename T>
bool operator!=(std::nullptr_t, const RefPtr<T>& b) {
    return static_cast<bool>(b);
}

// Creates a reference-counted object held by the returned pointer.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace lk
