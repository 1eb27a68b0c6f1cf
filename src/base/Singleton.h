#pragma once

#include <utility>
#include <vector>

// Knows every singleton that is alive, so that the application can end them all.
class Singletons {
public:
    // Destroys the singletons that are still alive, newest first.
    static void destroyAll() {
        while (!s_destroyers.empty()) s_destroyers.back()();
    }

private:
    template <class T>
    friend class Singleton;

    static inline std::vector<void (*)()> s_destroyers;
};

// The managers' common form: one instance, made on first use. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (!s_instance) {
            s_instance = new T;
            Singletons::s_destroyers.push_back(&destroyInstance);
        }
        return s_instance;
    }

    // The instance, or null when there is none; for destructors, which must not bring one back.
    static T* existingInstance() { return s_instance; }

    static void destroyInstance() {
        std::erase(Singletons::s_destroyers, &destroyInstance);
        delete std::exchange(s_instance, nullptr);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* s_instance = nullptr;
};
