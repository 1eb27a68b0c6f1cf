#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace eng {

// Base of everything that is shared by counted references. Main thread only.
class Object {
public:
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The second step of make(), when virtual calls work and the object is counted. False: make() gives null.
    virtual bool init() { return true; }

    // Unique among all objects of the run.
    int serial() const { return _serial; }
    int referenceCount() const { return _references; }

protected:
    Object() : _serial(++s_lastSerial) {}

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() { ++_references; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    static inline int s_lastSerial = 0;
    int _serial;
    int _references = 0;
    std::shared_ptr<bool> _alive;
};

// An owning reference. It converts to and from a plain pointer, which borrows.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (_object) static_cast<Object*>(_object)->retain();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_object) static_cast<Object*>(_object)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

// A reference that does not own, and reads null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _alive(object ? static_cast<Object*>(object)->aliveFlag() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

// Constructs and initialises an object; null when its init() fails.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    if (!static_cast<Object*>(object.get())->init()) return nullptr;
    return object;
}

// Wraps a callback so that it does nothing once its owner is gone, and keeps the owner alive while it runs.
template <class Callback>
auto guarded(Object* owner, Callback callback) {
    return [weak = Weak<Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (Ref<Object> alive = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace eng
