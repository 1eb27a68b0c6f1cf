/*
 * Calls static methods of one Java class from C++ and converts strings in both directions. The
 * constructor looks the class up once and keeps it; callVoid and callString share call, which
 * attaches the current thread, builds the signature from the arguments, finds the method and
 * invokes it. A Java exception is cleared on the spot and shows up only as an empty result.
 */
#include "host/java/JniSide.h"

#include "engine/base/Log.h"

namespace {

constexpr const char* BridgeClass = "kvgame/AppJNI";
constexpr const char* StringType = "Ljava/lang/String;";
// Each text argument takes four references in toJava (byte array, class, charset name, result), so
// seven texts use 28.
constexpr jint LocalReferences = 32;

// Frees the local references made while it lives; a native thread never returns to Java, which otherwise would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : _env(env) { env->PushLocalFrame(LocalReferences); }
    // Null means that no reference is carried out, so results must be copied into C++ objects
    // before the frame ends.
    ~LocalFrame() { _env->PopLocalFrame(nullptr); }

private:
    JNIEnv* _env;
};

// Most JNI calls are not allowed while an exception is pending, so this runs before any further
// work.
bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionClear();
    return thrown;
}

// Texts cross as byte arrays that Java converts: JNI's own string functions use a modified UTF-8, which garbles
// emoji and aborts on bytes that it does not expect.
jstring toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env->FindClass("java/lang/String");
    jmethodID fromBytes = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    jobject result = env->NewObject(string, fromBytes, bytes, env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : static_cast<jstring>(result);
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return {};
    std::string utf8(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

JniSide::JniSide(JavaVM* machine, JNIEnv* env) : _machine(machine) {
    // FindClass gives a local reference that dies with the current native call, hence the global
    // one below. Without the class, _bridgeClass stays null and call returns at once.
    jclass found = env->FindClass(BridgeClass);
    if (clearException(env))
        eng::log("the Java class %s is missing", BridgeClass);
    else
        _bridgeClass = static_cast<jclass>(env->NewGlobalRef(found));
}

void JniSide::callVoid(const std::string& method, const JavaArguments& arguments) { call(method, arguments, false); }

std::string JniSide::callString(const std::string& method, const JavaArguments& arguments) {
    return call(method, arguments, true);
}

std::string JniSide::call(const std::string& method, const JavaArguments& arguments, bool givesString) {
    JNIEnv* env = nullptr;
    // Attaching a thread that is already attached only fetches its env. A daemon thread does not
    // hold up the machine's shutdown.
    if (!_bridgeClass || _machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        return {};
    }
    const LocalFrame frame(env);

    // For an int and a text with a text result this becomes
    // "(ILjava/lang/String;)Ljava/lang/String;".
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        signature += number ? "I" : StringType;
        values.push_back(number ? jvalue{.i = *number} : jvalue{.l = toJava(env, std::get<std::string>(argument))});
    }
    signature += std::string(")") + (givesString ? StringType : "V");

    jmethodID found = env->GetStaticMethodID(_bridgeClass, method.c_str(), signature.c_str());
    if (clearException(env)) return {};

    jobject result = nullptr;
    if (givesString)
        result = env->CallStaticObjectMethodA(_bridgeClass, found, values.data());
    else
        env->CallStaticVoidMethodA(_bridgeClass, found, values.data());
    if (clearException(env)) {
        eng::log("the Java method %s threw", method.c_str());
        return {};
    }
    // After a void call the result is still null, which toUtf8 turns into the empty text.
    return toUtf8(env, static_cast<jstring>(result));
}
