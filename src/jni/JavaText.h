#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// JNI's own "UTF" functions speak a modified UTF-8 that garbles characters beyond the Basic Multilingual Plane, so
// texts cross as UTF-16. What is not valid on one side becomes U+FFFD on the other.
namespace kavrin {

jstring toJavaText(JNIEnv& env, std::string_view text);
/// A null reference gives the empty text.
std::string fromJavaText(JNIEnv& env, jstring text);

} // namespace kavrin
