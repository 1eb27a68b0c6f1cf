#pragma once

#include <list>

#include "bridge/JavaSide.h"
#include "engine/scene/Scheduler.h"
#include "host/desktop/JavaThread.h"

// Plays the Java side on the desktop: a platform whose login always succeeds and whose payments are pretend.
class DesktopJava : public JavaSide {
public:
    struct Call {
        std::string method;
        JavaArguments arguments;
    };

    // Only a practice server may be told of a payment that nobody has made.
    DesktopJava(std::string resourcePath, std::string loginUrl, bool practice);

    // The platform's splash, at whose end it asks for the login screen.
    void showSplash();

    void callVoid(const std::string& method, const JavaArguments& arguments) override;
    std::string callString(const std::string& method, const JavaArguments& arguments) override;

    // What the game has called, oldest first, with tokens and passwords blanked.
    const std::vector<Call>& calls() const { return _calls; }
    JavaThread& thread() { return _thread; }

private:
    struct Answer {
        float secondsLeft;
        eng::Task call;
    };

    void record(const std::string& method, JavaArguments arguments);
    void offerPayment(const std::string& order);
    // The platform's screens take their time in game time, so that a driver need not wait for them.
    void answerAfter(float seconds, eng::Task call);
    void sendDueAnswers(float dt);

    std::string _resourcePath;
    std::string _loginUrl;
    bool _practice;
    std::string _accessToken;
    std::string _refreshToken;
    std::vector<Call> _calls;
    std::list<Answer> _answers;
    eng::Ref<eng::Scheduler::Timer> _timer;
    JavaThread _thread;
};
