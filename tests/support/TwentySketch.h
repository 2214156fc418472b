#pragma once

#include "numbers/twenty/TwentySave.h"

#include <string>

/// A twenty board as text: rows from the top with "/" between them, "." for an empty cell and "a" for 10, "b" for 11
/// and so on. Empty cells at the end of a row are left out.
inline kavrin::TwentySave sketchTwenty(std::string_view sketch, int maxNumber = 9, int score = 0) {
    kavrin::TwentySave save{{}, maxNumber, score};
    std::size_t column = 0;
    for (const char mark : "/" + std::string(sketch)) {
        if (mark == '/') {
            save.rows.emplace_back().fill(kavrin::TwentySave::kEmpty);
            column = 0;
        } else if (int& cell = save.rows.back().at(column++); mark != '.') {
            cell = mark >= 'a' ? mark - 'a' + 10 : mark - '0';
        }
    }
    return save;
}

inline std::string sketchOf(const kavrin::TwentyStack& stack) {
    std::string sketch;
    for (int row = 0; row <= stack.getCurrentRow(); ++row) {
        std::string marks;
        for (int column = 0; column < kavrin::TwentyStack::kColumns; ++column) {
            const int value = stack.valueAt({column, row});
            marks +=
                stack.isOccupied({column, row}) ? static_cast<char>(value > 9 ? 'a' + value - 10 : '0' + value) : '.';
        }
        sketch += (row > 0 ? "/" : "") + marks.substr(0, marks.find_last_not_of('.') + 1);
    }
    return sketch;
}
