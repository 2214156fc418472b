/*
 * Resolves asset names to full paths on the caller's thread, remembers each answer in `paths`, and
 * hands nothing but paths to the mixer, which does the decoding and playing on its own thread.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (mixer)
        return;
    mixer = std::make_unique<Mixer>();
    // Effects asked for before there was a mixer already stand in `paths`, so they are decoded
    // now. Each name is found again by `locate`, so the map does not grow under the loop.
    for (const auto& known : paths)
        preload(known.first);
}

void Audio::preload(std::string_view asset) {
    const std::string& path = locate(asset);
    if (mixer && !path.empty())
        mixer->preload(path);
}

void Audio::play(std::string_view asset) {
    if (observer)
        observer(asset);
    const std::string& path = locate(asset);
    if (mixer && !path.empty())
        mixer->play(path);
}

const std::string& Audio::locate(std::string_view asset) {
    if (const auto known = paths.find(asset); known != paths.end())
        return known->second;
    // The entry is made before the check, so a missing asset keeps an empty path and is not looked
    // for on disk again.
    std::string& path = paths[std::string(asset)];
    if (files().exists(asset))
        path = files().fullPath(asset);
    else
        files().reportMissing(asset);
    return path;
}

Audio& audio() {
    return service<Audio>();
}

} // namespace engine
