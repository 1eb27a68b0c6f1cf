#pragma once

#include <jni.h>

#include "bridge/JavaSide.h"

// The real Java side: AppJNI's static methods, looked up through JNI at each call.
class JniSide : public JavaSide {
public:
    // Made while the library loads, which is when the application's classes can be found.
    JniSide(JavaVM* machine, JNIEnv* env);

    void callVoid(const std::string& method, const JavaArguments& arguments) override;
    std::string callString(const std::string& method, const JavaArguments& arguments) override;

private:
    std::string call(const std::string& method, const JavaArguments& arguments, bool givesString);

    JavaVM* _machine;
    jclass _bridgeClass = nullptr;  // a global reference, held for the life of the process
};

// A Java string as UTF-8; null gives the empty text.
std::string toUtf8(JNIEnv* env, jstring text);
