#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Keeps a registration in force; destroying or resetting it undoes the registration.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    // The registry holds the token weakly and drops the entry once it has expired.
    explicit Subscription(std::shared_ptr<void> token) : _token(std::move(token)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { _token.reset(); }
    explicit operator bool() const { return _token != nullptr; }

private:
    std::shared_ptr<void> _token;
};

// Calls its listeners in the order they came. A listener may come or go during delivery.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        std::erase_if(_listeners, [](const auto& entry) { return entry.expired(); });
        auto token = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(token);
        return Subscription(token);
    }

    void emit(Args... args) const {
        for (const auto& entry : std::vector(_listeners)) {
            if (auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
};

}  // namespace eng
