// What libkvgame.so exports to the Java side.

#include <jni.h>

#include "app/AppDelegate.h"
#include "bridge/NativeMethods.h"
#include "host/java/JniSide.h"

extern "C" {

// The virtual machine calls this when the library is loaded, and JNI_ERR makes the loading fail.
// Both objects are static because they must outlive this call. They are made in this order and
// destroyed in reverse.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    static JniSide java(machine, env);
    static AppDelegate application;
    return JNI_VERSION_1_6;
}

// Java finds these functions by name: this one belongs to the native method viewEndCallback of
// kvgame.AppJNI. Renaming the package, class or method on one side alone breaks the link.
JNIEXPORT void Java_kvgame_AppJNI_viewEndCallback(JNIEnv*, jclass) { native::viewEndCallback(); }

JNIEXPORT void Java_kvgame_AppJNI_setGameOver(JNIEnv*, jclass) { native::setGameOver(); }

JNIEXPORT void Java_kvgame_AppJNI_payResult(JNIEnv*, jclass, jint result) { native::payResult(result); }

JNIEXPORT void Java_kvgame_AppJNI_googlePlayCharge(JNIEnv* env, jclass, jstring first, jstring second, jstring third) {
    // The strings are converted here because the references and env are valid only on this thread
    // and during this call.
    native::googlePlayCharge(toUtf8(env, first), toUtf8(env, second), toUtf8(env, third));
}

JNIEXPORT void Java_kvgame_AppJNI_googlePlayChargeChannel(JNIEnv* env, jclass, jstring first, jstring second,
                                                          jstring third, jstring fourth) {
    native::googlePlayChargeChannel(toUtf8(env, first), toUtf8(env, second), toUtf8(env, third), toUtf8(env, fourth));
}

JNIEXPORT void Java_kvgame_AppJNI_sendPelkoCharge(JNIEnv*, jclass) { native::sendPelkoCharge(); }

JNIEXPORT void Java_kvgame_AppJNI_setLoginUrl(JNIEnv* env, jclass, jstring url, jstring channel) {
    native::setLoginUrl(toUtf8(env, url), toUtf8(env, channel));
}

JNIEXPORT void Java_kvgame_AppJNI_cancelSocket(JNIEnv*, jclass) { native::cancelSocket(); }

JNIEXPORT void Java_kvgame_AppJNI_replaceLoginSecne(JNIEnv*, jclass) { native::replaceLoginSecne(); }

// Bound to GameActivity, unlike the others, which belong to AppJNI.
JNIEXPORT void Java_kvgame_GameActivity_getViewEndJNI(JNIEnv*, jclass) { native::getViewEndJNI(); }

}  // extern "C"
