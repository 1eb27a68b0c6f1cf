/*
 * Answers the calls that the game makes to Java, chosen by method name. Each call is recorded
 * first. Answers that go back into the game wait in a list that the scheduler's timer counts down,
 * and those that are due are posted to the JavaThread, so the game hears them from a thread other
 * than its own. A name that is not handled is only recorded, and callString() then returns an
 * empty string.
 */
#include "host/desktop/DesktopJava.h"

#include "base/Routes.h"
#include "bridge/NativeMethods.h"
#include "engine/app/Director.h"
#include "engine/base/Json.h"

namespace {

constexpr const char* Channel = "desktop";
constexpr float SplashSeconds = 1;
constexpr float DialogSeconds = 0.3f;
constexpr int PaymentSucceeded = 0;
enum BoxType { Question = 0, Notice = 1 };

std::string textAt(const JavaArguments& arguments, size_t index) {
    // A missing argument, or one that is not a string, reads as empty.
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : "";
}

}  // namespace

DesktopJava::DesktopJava(std::string resourcePath, std::string loginUrl, bool practice)
    : _resourcePath(std::move(resourcePath)),
      _loginUrl(std::move(loginUrl)),
      _practice(practice),
      _timer(eng::director().scheduler().every(0, [this](float dt) { sendDueAnswers(dt); })) {}

void DesktopJava::showSplash() { answerAfter(SplashSeconds, native::replaceLoginSecne); }

void DesktopJava::callVoid(const std::string& method, const JavaArguments& arguments) {
    record(method, arguments);
    if (method == "LoginSDK") {
        // The address is copied into the task, which runs later and on the other thread.
        answerAfter(DialogSeconds, [url = _loginUrl] { native::setLoginUrl(url, Channel); });
    } else if (method == "sendPelkoToken") {
        // Kept for getAccessToken and getRefreshToken, which hand them back.
        _accessToken = textAt(arguments, 0);
        _refreshToken = textAt(arguments, 1);
    } else if (method == "SDKPay") {
        offerPayment(textAt(arguments, 0));
    } else if (method == "sendPelkoPay") {
        // Even with a delay of 0 the answer waits for the next sendDueAnswers(), so it is not made
        // from inside this call.
        answerAfter(0, [] { native::payResult(PaymentSucceeded); });
    } else if (method == "playVideo") {
        answerAfter(0, native::viewEndCallback);
    } else if (method == "sendClipText") {
        eng::View::setClipboard(textAt(arguments, 0));
    } else if (method == "openWebPay") {
        routes::showConfirmBox("There is no web shop on a computer. Recharge from the Shop instead.", Notice);
    }
}

std::string DesktopJava::callString(const std::string& method, const JavaArguments& arguments) {
    record(method, arguments);
    if (method == "getResourcePath") return _resourcePath;
    if (method == "getAccessToken") return _accessToken;
    if (method == "getRefreshToken") return _refreshToken;
    if (method == "getChannel") return Channel;
    return "";
}

void DesktopJava::offerPayment(const std::string& order) {
    // Without the practice server the order ends at this notice: it is not parsed, and no charge
    // is sent.
    if (!_practice)
        return routes::showConfirmBox("Payments here are pretend and need the practice server. Nothing was paid.",
                                      Notice);
    const std::string price = eng::Json::parse(order)["_price"].asString();
    // The charge is queued from the box's own callback, so it waits for the box and then another
    // 0.3 seconds.
    routes::showConfirmBox("Pretend to pay " + price + "?\nNo real money is charged.", Question,
                           [this] { answerAfter(DialogSeconds, native::sendPelkoCharge); });
}

void DesktopJava::record(const std::string& method, JavaArguments arguments) {
    // The arguments came by value, so blanking them changes the record alone. All of them are
    // blanked, not just the first.
    if (method == "sendPelkoToken" || method == "getLoginUrl") std::ranges::fill(arguments, "***");
    _calls.push_back({method, std::move(arguments)});
}

void DesktopJava::answerAfter(float seconds, eng::Task call) { _answers.push_back({seconds, std::move(call)}); }

void DesktopJava::sendDueAnswers(float dt) {
    for (Answer& answer : _answers) {
        // An answer due in 1 second goes out on the fourth tick of 0.25. Those due on the same
        // tick are posted in the order they were queued.
        answer.secondsLeft -= dt;
        if (answer.secondsLeft <= 0) _thread.post(answer.call);
    }
    // The same test as above, so whatever was just posted leaves the list and is not sent twice.
    _answers.remove_if([](const Answer& answer) { return answer.secondsLeft <= 0; });
}
