#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or a result: void, int, or a String as UTF-8.
using JavaValue = std::variant<std::monostate, std::int32_t, std::string>;

/// A call of a static method, as in {"com/example/Activity", "vibrate", "(I)V", {2}}.
struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments{};
};

/// Whatever answers for the Java side.
class JavaBackEnd {
public:
    virtual ~JavaBackEnd() = default;

    /// Finds the method and calls it; nothing when there is no such method.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;
};

/// Calls static Java methods through the installed back end. Without one, no method is found.
class JavaBridge {
public:
    void install(std::unique_ptr<JavaBackEnd> newBackEnd) { backEnd = std::move(newBackEnd); }

    /// False when the method is not found.
    bool callVoid(const JavaCall& call);
    /// Nothing when the method is not found.
    std::optional<int> callInt(const JavaCall& call);
    std::optional<std::string> callString(const JavaCall& call);

private:
    std::optional<JavaValue> callStatic(const JavaCall& call);

    std::unique_ptr<JavaBackEnd> backEnd;
};

JavaBridge& java();

} // namespace engine
