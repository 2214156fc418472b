#pragma once

#include "arcade/bubble/BoardDataBubble.h"

#include <string_view>

/// Rows from the bottom up; the rest is free. "." is a free cell, a digit that value, and "a" to "f" are 16 to 512.
inline kavrin::BoardDataBubble::Cells sketchBubbles(const std::vector<std::string_view>& rows) {
    kavrin::BoardDataBubble::Cells cells{};
    auto cell = cells.begin();
    for (const std::string_view row : rows)
        for (const char mark : row)
            *cell++ = mark == '.' ? 0 : mark >= 'a' ? 16 << (mark - 'a') : mark - '0';
    return cells;
}

/// Those rows, under bubbles of 16 to 128 of which no two equal ones touch.
inline kavrin::BoardDataBubble::Cells crowdBubbles(std::vector<std::string_view> rows) {
    while (rows.size() < kavrin::BoardDataBubble::kRows)
        rows.emplace_back(rows.size() % 2 == 0 ? "acaca" : "bdbdb");
    return sketchBubbles(rows);
}
