#pragma once

#include <string>

// Posted when a payment has ended; from the Java side it carries the result as an int.
inline constexpr const char* PayResultNotification = "MsgPayResult";

// The Java side's calls to the game. It makes them on its own thread; each hands its work to the main thread.
namespace native {

void viewEndCallback();
void getViewEndJNI();
void setGameOver();

void setLoginUrl(std::string url, std::string channel);
void cancelSocket();
// Returns only once the launch has finished.
void replaceLoginSecne();

void payResult(int result);
void googlePlayCharge(std::string first, std::string second, std::string third);
void googlePlayChargeChannel(std::string first, std::string second, std::string third, std::string fourth);
void sendPelkoCharge();

}  // namespace native
