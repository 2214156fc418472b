#pragma once

#include "ballgame/board/CellCode.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace kavrin {

/// The codes of a line ball board from a sketch of its first rows, row 0 first: '1' to '7' are balls, 'a' to 'g' next
/// balls, '#' a brick and '-' a freed cell. Anything else, and all that is left out, is empty.
inline std::vector<int> sketchBoard(std::initializer_list<std::string_view> rows, int side = 9) {
    const auto codeOf = [](char sign) {
        if (sign >= '1' && sign <= '7')
            return sign - '0';
        if (sign >= 'a' && sign <= 'g')
            return nextBallCodeOf(sign - 'a' + 1);
        return sign == '#' ? kBrickCode : sign == '-' ? kFreedCode : kEmptyCode;
    };
    std::vector<int> codes(static_cast<std::size_t>(side) * side, kEmptyCode);
    std::size_t rowStart = 0;
    for (const std::string_view row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            codes.at(rowStart + column) = codeOf(row[column]);
        rowStart += side;
    }
    return codes;
}

/// A board full of balls in which no two neighbours, straight or diagonal, are of one colour.
inline std::vector<int> crowdedBoard(int side = 9) {
    std::vector<int> codes;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            codes.push_back((column + 2 * row) % kBallColours + 1);
    return codes;
}

} // namespace kavrin
