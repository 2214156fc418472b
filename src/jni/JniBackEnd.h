#pragma once

#include "core/Namespace.h"
#include "engine/java/JavaBridge.h"

#include <jni.h>

namespace kavrin {

/// Calls into a real Java virtual machine, from a thread that is attached to it. An exception that a method throws
/// is left for the Java caller above, and no further method is called while it is pending.
class JniBackEnd : public JavaBackEnd {
public:
    explicit JniBackEnd(JavaVM& machine) : machine(machine) {}

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    JavaVM& machine;
};

} // namespace kavrin
