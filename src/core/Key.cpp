/*
 * Loads and stores typed settings by key. Numbers are clamped on the way out, not on the way in,
 * so even a damaged stored value reaches the game within range. `TurnWrite` holds back flushes in
 * the store itself, so code that flushes during a turn need not know of it.
 */
#include "core/Key.h"

#include "core/Namespace.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <utility>

namespace kavrin {

std::string KeyName::text() const {
    // Stem "top" with index 2 gives "top2".
    return index == kNoIndex ? stem : stem + std::to_string(index);
}

bool load(const BoolKey& key) {
    return settings().getBool(key.name.text(), key.fallback);
}

int load(const IntKey& key) {
    return std::clamp(settings().getInt(key.name.text(), key.fallback), key.lowest, kLargestCount);
}

float load(const FloatKey& key) {
    // As a float the upper limit rounds to 1,000,000,000.
    return std::clamp(settings().getFloat(key.name.text(), key.fallback), 0.0f, static_cast<float>(kLargestCount));
}

std::string load(const TextKey& key) {
    return settings().getString(key.name.text(), key.fallback);
}

void store(const BoolKey& key, bool value) {
    settings().setBool(key.name.text(), value);
}

void store(const IntKey& key, int value) {
    settings().setInt(key.name.text(), value);
}

void store(const FloatKey& key, float value) {
    settings().setFloat(key.name.text(), value);
}

void store(const TextKey& key, std::string_view value) {
    settings().setString(key.name.text(), value);
}

void flushSettings() {
    settings().flush();
}

void flushAskedSave() {
    settings().flushAsked();
}

void flushSettingsToDisk() {
    // The flush comes first; the wait then covers what it handed over.
    settings().flush();
    settings().waitForDisk();
}

void TurnWrite::open() {
    // Swapping the flag keeps each hold paired with one release, however often either method is
    // called.
    if (std::exchange(opened, true))
        return;
    settings().hold();
}

void TurnWrite::close() {
    if (std::exchange(opened, false))
        settings().release();
}

} // namespace kavrin
