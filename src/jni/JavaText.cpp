/*
 * Carries text between UTF-8 and Java's UTF-16, repairing malformed input before each conversion.
 */
#include "jni/JavaText.h"

#include <utf8.h>

#include <vector>

namespace kavrin {

namespace {

constexpr jchar kReplacement = 0xFFFD;

// A lead followed by a trail is skipped as a pair; any other surrogate is replaced. So D800 D83D
// DE00 becomes FFFD D83D DE00.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    const auto isLead = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1]))
            ++i;
        else if (isLead(units[i]) || isTrail(units[i]))
            units[i] = kReplacement;
    }
}

} // namespace

jstring toJavaText(JNIEnv& env, std::string_view text) {
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaText(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    // The units are copied into our own buffer, so there is nothing to release.
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    // Must come first, as `utf16to8` throws on a lone surrogate.
    replaceLoneSurrogates(units);
    std::string bytes;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(bytes));
    return bytes;
}

} // namespace kavrin
