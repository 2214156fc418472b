#pragma once

#include "core/Namespace.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
} // namespace engine

/// Random draws, the texts of numbers and times, and the pictures and colours of game values.
namespace kavrin::GameUtility {

/// A draw from [0, 1]; exactly 1 does occur.
float getRandom();
/// One draw r as trunc(r × count × factor), but never above count - 1.
int getRandomIndex(int count, float factor = 1);

std::string toString(int value);
/// 1234567 gives "1.234.567".
std::string standardizeNumber(int value);
/// A text of more than `limit` bytes is cut to the whole characters in its first `limit` - 2, followed by "...".
std::string standardizeString(std::string_view text, int limit);
/// The value capped at `digits` nines, and padded with zeros to one digit fewer.
std::string standartNum(int value, int digits);
/// "hh:mm:ss"; 0 stands for no time and gives "xx:xx:xx".
std::string convertToTime(int seconds);

/// Sends a GET at once. The handler hears of success and failure alike, on the main thread; for an empty URL nothing is
/// sent and it is never called.
void callHttpRequest(const std::string& url, std::function<void(const HttpResponse&)> handler);

/// The picture of a ball of colour 1 to 7 in the player's skin and colours, or of a brick.
std::string getResourceBall(int code);
/// The picture of a bubble.
std::string getTextureColor(int value);
/// The sheet frame and the picture file of a block-puzzle cell.
std::string getTexture(int value);
std::string getTextureCell(int value);

/// The colour of a bubble's score.
Color getColor(int value);
/// The colours of the tiles of the twenty, drop and pop games.
Color getColorTwenty(int value);
Color getColorMerge(int value);
Color getColorPop(int value);

} // namespace kavrin::GameUtility
