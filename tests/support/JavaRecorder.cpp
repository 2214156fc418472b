/*
 * Stands in for the Java side: it records each static call as text such as "name(1, a)" and gives
 * the answer prepared for that method.
 */
#include "support/JavaRecorder.h"

#include <fmt/format.h>

namespace {

struct ArgumentText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

} // namespace

JavaRecorder& JavaRecorder::install() {
    auto owned = std::make_unique<JavaRecorder>();
    // Taken before the move, and valid only while the bridge keeps this recorder installed.
    JavaRecorder& recorder = *owned;
    engine::java().install(std::move(owned));
    return recorder;
}

std::optional<engine::JavaValue> JavaRecorder::callStatic(const engine::JavaCall& call) {
    std::vector<std::string> arguments;
    for (const engine::JavaValue& argument : call.arguments)
        arguments.push_back(std::visit(ArgumentText{}, argument));
    calls.push_back(fmt::format("{}({})", call.method, fmt::join(arguments, ", ")));
    if (onCall)
        onCall(calls.back());

    // A prepared answer comes first, even for a void method; a non-void call without one gets
    // nullopt.
    if (const auto answer = answers.find(call.method); answer != answers.end())
        return answer->second;
    if (call.signature.ends_with('V'))
        return engine::JavaValue{};
    return std::nullopt;
}
