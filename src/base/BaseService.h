#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What a service tells its listeners: its kind of event, a sub-kind and the state that changed.
struct ActionData {
    int type = -1;
    int value = -1;
    void* data = nullptr;
};

using ServiceHandler = std::function<void(const ActionData&)>;

// Gives every listener a name of its own.
class ServiceHelper {
public:
    static std::string makeServiceName();

private:
    static constexpr const char* _ServicePrefix = "SERVICE_NAME";
    static inline int _ServiceCount = 0;
};

// Base of whatever watches services. A listener that is destroyed hears nothing more.
//
// A listener has one event name for all services: a post from any of them runs all its handlers, and
// leaving one service drops them all. `ActionData::type` tells the events apart.
class BaseListener {
public:
    BaseListener() = default;
    BaseListener(const BaseListener&) = delete;
    BaseListener& operator=(const BaseListener&) = delete;

    const std::string& getEventName() const { return _event->name; }

private:
    friend class BaseService;

    struct Channel {
        std::string name = ServiceHelper::makeServiceName();
        std::vector<std::shared_ptr<ServiceHandler>> handlers;
    };

    std::shared_ptr<Channel> _event = std::make_shared<Channel>();
};

// The observer hub through which a state service notifies screens.
class BaseService {
public:
    explicit BaseService(std::string name = "no name") : _name(std::move(name)) {}
    virtual ~BaseService() = default;

    const std::string& getServiceName() const { return _name; }

    // Registers the listener, in place of its earlier registration if it has one.
    void addListener(BaseListener* listener, ServiceHandler handler);
    void removeListener(BaseListener* listener);
    void removeAllListener();

    // Delivers the event during the call, unless its value is -1 or it has no data. Listeners may come and go
    // meanwhile: one that left hears nothing more, and one that came hears the next event.
    void execute(const ActionData& action);

private:
    std::string _name;
    std::vector<std::weak_ptr<BaseListener::Channel>> _listeners;
};
