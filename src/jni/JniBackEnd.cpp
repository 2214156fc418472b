/*
 * Runs a static Java method named by strings and brings its result back as a C++ value. A call
 * gets the thread's environment, opens a frame for local references, looks up the class and
 * method, converts the arguments and invokes. An empty optional means that the call could not be
 * made or that it threw.
 */
#include "jni/JniBackEnd.h"

#include "jni/JavaText.h"

namespace kavrin {

namespace {

constexpr jint kLocalReferences = 32;

std::vector<jvalue> toJava(JNIEnv& env, const std::vector<JavaValue>& values) {
    std::vector<jvalue> arguments;
    for (const JavaValue& value : values) {
        jvalue& argument = arguments.emplace_back();
        if (const auto* text = std::get_if<std::string>(&value))
            argument.l = toJavaText(env, *text);
        else if (const auto* number = std::get_if<std::int32_t>(&value))
            argument.i = *number;
    }
    return arguments;
}

JavaValue invoke(JNIEnv& env, jclass type, jmethodID method, const JavaCall& call) {
    const std::vector<jvalue> arguments = toJava(env, call.arguments);
    // The end of the signature picks the JNI call. Whatever is neither void nor int is taken to
    // return a string.
    if (call.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(type, method, arguments.data());
        return {};
    }
    if (call.signature.ends_with(")I"))
        return env.CallStaticIntMethodA(type, method, arguments.data());
    const auto text = static_cast<jstring>(env.CallStaticObjectMethodA(type, method, arguments.data()));
    // After a throw the returned reference means nothing, and reading a string is not allowed
    // while the exception is pending.
    return env.ExceptionCheck() ? std::string() : fromJavaText(env, text);
}

std::optional<JavaValue> findAndInvoke(JNIEnv& env, const JavaCall& call) {
    const jclass type = env.FindClass(call.className.c_str());
    const jmethodID method = type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) {
        // A failed lookup raises a Java error. It is cleared here, so a missing class or method
        // does not block later calls.
        env.ExceptionClear();
        return std::nullopt;
    }
    JavaValue result = invoke(env, type, method, call);
    if (env.ExceptionCheck())
        return std::nullopt;
    return result;
}

} // namespace

std::optional<JavaValue> JniBackEnd::callStatic(const JavaCall& call) {
    JNIEnv* env = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || env->ExceptionCheck())
        return std::nullopt;
    // The main loop may never return to Java, so each call frees its own references.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK)
        return std::nullopt;
    auto result = findAndInvoke(*env, call);
    // Frees the class, argument and result references together; `result` holds a copy of any text,
    // so it outlives them.
    env->PopLocalFrame(nullptr);
    return result;
}

} // namespace kavrin
