#pragma once

#include "core/Namespace.h"
#include "engine/java/JavaBridge.h"

namespace kavrin {

/// Answers the calls to the Java side on a desktop, which has no ads, no analytics and no sibling apps. Those calls
/// are not found, which the game takes as nothing done and nothing installed.
class DesktopJava : public JavaBackEnd {
public:
    std::optional<JavaValue> callStatic(const JavaCall& call) override;
};

} // namespace kavrin
