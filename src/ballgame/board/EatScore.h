#pragma once

// The points for the balls of one removal. Fewer balls than a line score nothing.

namespace kavrin {

/// Lines of five: n × (n - 4), and 200 from fifteen balls on.
int classicEatScore(int balls);

/// Lines of six: the classic score of one ball fewer.
int largeBoardEatScore(int balls);

/// A bare line scores its length, and each further ball multiplies that by 1.6, 1.7, 1.8 and so on, rounding up.
int levelEatScore(int balls, int lineLength);

} // namespace kavrin
