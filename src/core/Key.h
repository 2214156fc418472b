#pragma once

#include <string>
#include <string_view>

namespace kavrin {

/// No loaded number is larger, so that play can add to it, and any two can be added, without overflow.
inline constexpr int kLargestCount = 999'999'999;

/// The name of a stored value; those of a series end in their index.
class KeyName {
public:
    constexpr KeyName(const char* stem, int index = kNoIndex) : stem(stem), index(index) {}

    std::string text() const;

private:
    static constexpr int kNoIndex = -1;

    const char* stem;
    int index;
};

/// A stored flag.
struct BoolKey {
    KeyName name;
    bool fallback = false;
};

/// A stored integer, which loads clamped between `lowest` and `kLargestCount`.
struct IntKey {
    KeyName name;
    int fallback = 0;
    int lowest = -kLargestCount;
};

/// A stored size or time, which loads clamped between 0 and about `kLargestCount`.
struct FloatKey {
    KeyName name;
    float fallback = 0;
};

/// A stored text.
struct TextKey {
    KeyName name;
    std::string_view fallback = {};
};

/// A score or a counter: never negative.
constexpr IntKey countKey(KeyName name, int fallback = 0) {
    return {name, fallback, 0};
}

/// A number that is -1 where there is none.
constexpr IntKey markerKey(KeyName name) {
    return {name, -1, -1};
}

bool load(const BoolKey& key);
int load(const IntKey& key);
float load(const FloatKey& key);
std::string load(const TextKey& key);

void store(const BoolKey& key, bool value);
void store(const IntKey& key, int value);
void store(const FloatKey& key, float value);
void store(const TextKey& key, std::string_view value);

/// Commits everything stored so far, as one step. Within a turn it waits for the turn's end.
void flushSettings();
/// The same, and returns once the file holds it: for a value that must be on disk before the next step.
void flushSettingsToDisk();
/// The same as `flushSettings` for a save that the player asks for, such as into a slot: the player is told if it
/// fails, whatever was told of the saves before.
void flushAskedSave();

/// One turn of play, whose values are stored in pieces over several frames, reaches the file in one write: while it is
/// open every flush waits, and closing it flushes once if any was asked for. A kill in between leaves the file with the
/// turn before. It closes when it goes.
class TurnWrite {
public:
    TurnWrite() = default;
    TurnWrite(const TurnWrite&) = delete;
    TurnWrite& operator=(const TurnWrite&) = delete;
    ~TurnWrite() { close(); }

    /// Opening an open turn does nothing.
    void open();
    void close();
    bool isOpen() const { return opened; }

private:
    bool opened = false;
};

} // namespace kavrin
