/*
 * Passes static calls to the back end and narrows the result to the type asked for, so that a
 * missing back end, a missing result and one of another type all come out as `nullopt`.
 */
#include "engine/java/JavaBridge.h"

#include "engine/base/Service.h"

namespace engine {

namespace {

template <class T>
std::optional<T> resultAs(const std::optional<JavaValue>& result) {
    // The type is checked first because `std::get` throws on a mismatch; nothing is converted.
    if (result && std::holds_alternative<T>(*result))
        return std::get<T>(*result);
    return std::nullopt;
}

} // namespace

bool JavaBridge::callVoid(const JavaCall& call) {
    // Any result counts as success, whatever type it holds.
    return callStatic(call).has_value();
}

std::optional<int> JavaBridge::callInt(const JavaCall& call) {
    return resultAs<std::int32_t>(callStatic(call));
}

std::optional<std::string> JavaBridge::callString(const JavaCall& call) {
    return resultAs<std::string>(callStatic(call));
}

std::optional<JavaValue> JavaBridge::callStatic(const JavaCall& call) {
    if (!backEnd)
        return std::nullopt;
    return backEnd->callStatic(call);
}

JavaBridge& java() {
    return service<JavaBridge>();
}

} // namespace engine
