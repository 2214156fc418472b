/*
 * Keeps one twenty game in the settings store, with a key for each cell and one for each of the
 * other numbers. The stored current row also tells whether there is a game at all: erase
 * overwrites just that key, so the old tiles stay in the store but are never looked at. Both write
 * and read go no further than the current row.
 */
#include "numbers/twenty/TwentySave.h"

#include "core/Keys.h"
#include "numbers/tiles/TileNumbers.h"

namespace kavrin {

namespace {

constexpr int kNoGame = -1;
/// Beyond this no time is left between two rows.
constexpr int kLastMaxNumber = 103;

IntKey keyOf(PointGame cell) {
    return keys::numTwenty(TwentyStack::indexOf(cell));
}

} // namespace

std::optional<TwentySave> TwentySave::read() {
    TwentySave save{{}, load(keys::maxNumberTwenty), load(keys::saveScoreTwenty), load(keys::timeTwenty)};
    const int currentRow = load(keys::currentRowTwenty);
    // The row must be in range before it sizes the vector below; the -1 that erase leaves fails
    // here.
    const bool playable = currentRow >= 0 && currentRow < TwentyStack::kRows && save.maxNumber >= kFirstMaxNumber &&
                          save.maxNumber <= kLastMaxNumber && save.rowInterval > 0 &&
                          save.rowInterval <= kFirstRowInterval;
    if (!playable)
        return std::nullopt;

    save.rows.resize(currentRow + 1);
    // A number above the largest tile is cut down to it, and the game is still accepted.
    for (int row = 0; row <= currentRow; ++row)
        for (int column = 0; column < TwentyStack::kColumns; ++column)
            save.rows[row][column] = std::min(load(keyOf({column, row})), kLargestTileNumber);
    return save;
}

void TwentySave::write() const {
    store(keys::currentRowTwenty, getCurrentRow());
    store(keys::maxNumberTwenty, maxNumber);
    store(keys::timeTwenty, rowInterval);
    store(keys::saveScoreTwenty, score);
    for (int row = 0; row <= getCurrentRow(); ++row)
        for (int column = 0; column < TwentyStack::kColumns; ++column)
            store(keyOf({column, row}), rows[row][column]);
    flushSettings();
}

void TwentySave::erase() {
    store(keys::currentRowTwenty, kNoGame);
    flushSettings();
}

} // namespace kavrin
