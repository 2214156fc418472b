/*
 * Small stateless helpers for random draws, number and time texts, and a one-off GET. Only the
 * random draws depend on earlier calls, through the shared state of `std::rand`.
 */
#include "core/GameUtility.h"

#include "core/CStringUtils.h"
#include "core/Utility.h"
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kavrin::GameUtility {

namespace {

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

float getRandom() {
    // The factor 2^-31 maps the draw onto the unit range only for this RAND_MAX.
    static_assert(RAND_MAX == 0x7FFFFFFF);
    return static_cast<float>(std::rand()) * 0x1p-31f;
}

int getRandomIndex(int count, float factor) {
    // A draw of 1 would give `count` itself, hence the cap. A count of 0 gives -1.
    return std::min(static_cast<int>(getRandom() * static_cast<float>(count) * factor), count - 1);
}

std::string toString(int value) {
    return std::to_string(value);
}

std::string standardizeNumber(int value) {
    return Utility::pointNumber(value);
}

std::string standardizeString(std::string_view text, int limit) {
    if (std::ssize(text) <= limit)
        return std::string(text);
    int kept = std::max(limit - 2, 0);
    // `text[kept]` is the first byte dropped; if it continues a character, the cut moves back to
    // that character's start.
    while (kept > 0 && continuesCharacter(text[kept]))
        --kept;
    return std::string(text.substr(0, kept)) + "...";
}

std::string standartNum(int value, int digits) {
    // With 4 digits, 12345 becomes "9999" and 12 becomes "012".
    const double largest = std::pow(10.0, digits) - 1;
    const std::string text = CStringUtils::toString(static_cast<int>(std::min<double>(value, largest)));
    return fmt::format("{:0>{}}", text, std::max(digits - 1, 0));
}

std::string convertToTime(int seconds) {
    if (seconds == 0)
        return "xx:xx:xx";
    // 3725 gives "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void callHttpRequest(const std::string& url, std::function<void(const HttpResponse&)> handler) {
    if (!url.empty())
        http().sendImmediate({.url = url, .onResponse = std::move(handler), .tag = "GET immediate test1"});
}

} // namespace kavrin::GameUtility
