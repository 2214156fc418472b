#pragma once

#include "engine/java/JavaBridge.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Stands in for the Java side, and notes each call as in "sendEvent(show_gui, 4)".
class JavaRecorder : public engine::JavaBackEnd {
public:
    /// Makes a recorder the back end of this run.
    static JavaRecorder& install();

    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override;

    std::vector<std::string> calls;
    /// For a record that must outlast the run.
    std::function<void(const std::string&)> onCall;
    /// What methods return, by name. A method that should return something and is not listed counts as missing.
    std::map<std::string, engine::JavaValue> answers;
};
