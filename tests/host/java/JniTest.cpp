// libkvgame.so in a real Java machine that checks every JNI call. This program links the same library, so it can
// make the game's calls and look at its state.

#include <gmock/gmock.h>
#include <jni.h>

#include "bridge/GameJniHelper.h"
#include "bridge/NativeMethods.h"
#include "data/MajorInfo.h"
#include "data/RoleInfo.h"
#include "engine/base/Events.h"
#include "engine/base/Tasks.h"
#include "tests/support/Eventually.h"

// The Java machine handles its own faults and never frees what it takes.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace {

std::string g_machineOutput;

jint captureOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    g_machineOutput += text;
    return length;
}

void startJavaAndLoadTheGame() {
    std::string check = "-Xcheck:jni", classPath = "-Djava.class.path=" KV_BRIDGE_JAR, output = "vfprintf";
    JavaVMOption options[] = {
        {output.data(), reinterpret_cast<void*>(captureOutput)}, {check.data()}, {classPath.data()}};
    JavaVMInitArgs arguments = {JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    jclass bridge = env->FindClass("kvgame/AppJNI");
    ASSERT_TRUE(bridge);
    jmethodID load = env->GetStaticMethodID(bridge, "load", "(Ljava/lang/String;)V");
    env->CallStaticVoidMethod(bridge, load, env->NewStringUTF(KV_GAME_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
    machine->DetachCurrentThread();  // the game's thread is not one of Java's
}

// One test, because a process can start only one Java machine.
TEST(Jni, CallsGoBothWaysWithTheirTextsIntact) {
    ASSERT_NO_FATAL_FAILURE(startJavaAndLoadTheGame());

    EXPECT_EQ(GameJniHelper::getResourcePath(), "/données/资源/🎴");
    EXPECT_EQ(GameJniHelper::gGetHaveLogo(), "");        // gives null
    EXPECT_EQ(GameJniHelper::getGameVersionCode(), "");  // is missing
    GameJniHelper::openFacebookJudge();                  // is missing
    GameJniHelper::exitMessage();                        // throws

    RoleInfo& account = *RoleInfo::getInstance();
    account.servers = {{.id = 7}};
    std::tie(account.userName, account.password) = std::tuple("名", "pw");
    // Often enough for leaked local references to draw a warning.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(GameJniHelper::getLoginUrl(), "http://login/名/pw");
    GameJniHelper::sendClipText("é娜🎴");
    GameJniHelper::sendClipText("a\xFF");
    GameJniHelper::openWebPay();
    EXPECT_EQ(GameJniHelper::getJavaStringValue("getCalls"),
              "[sendClipText, é娜🎴, 3]\n[sendClipText, a\uFFFD, 2]\n[openWebPay, 7, , , 15]");

    // Java answers these two from threads of its own.
    int payResult = 0;
    const auto listener = eng::notifications().listen(PayResultNotification,
                                                      [&](const eng::Event& event) { payResult = *event.data<int>(); });
    GameJniHelper::LoginSDK();
    GameJniHelper::openWallVideo();
    EXPECT_TRUE(eventually([&] {
        eng::runMainThreadTasks();
        return payResult == -7 && MajorInfo::getInstance()->channel == "渠道é🎴";
    }));
    EXPECT_TRUE(GameJniHelper::gPlayVideoEnd);
    EXPECT_THAT(g_machineOutput, Not(testing::HasSubstr("WARNING")));
}

}  // namespace
