#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

/// Plays sound effects, several at once. No call waits for the device or for a file to be decoded.
class Audio {
public:
    using Observer = std::function<void(std::string_view asset)>;

    Audio();
    ~Audio();

    /// Until this is called, and on a machine without a sound device, effects are silent.
    void openDevice();

    /// Decodes the effect ahead of its first play. A file that is not there is reported missing, as in `play`.
    void preload(std::string_view asset);
    void play(std::string_view asset);

    /// The observer hears of every `play`, audible or not.
    void setObserver(Observer newObserver) { observer = std::move(newObserver); }

private:
    /// The asset's full path; empty when it is missing.
    const std::string& locate(std::string_view asset);

    std::map<std::string, std::string, std::less<>> paths;
    Observer observer;
    std::unique_ptr<Mixer> mixer;
};

Audio& audio();

} // namespace engine
