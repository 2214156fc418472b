#pragma once

#include "arcade/block/BlockBoard.h"

#include <string_view>

namespace kavrin {

/// The bottom rows of a board as they are seen, the lowest last: '#' is a block of colour 1.
inline BlockBoard::Values sketchBlocks(const std::vector<std::string_view>& rows) {
    BlockBoard::Values values{};
    for (int y = 0; y < std::ssize(rows); ++y) {
        const std::string_view row = rows[rows.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x)
            values[BlockBoard::indexOf({x, y})] = row[x] == '#' ? 1 : 0;
    }
    return values;
}

} // namespace kavrin
