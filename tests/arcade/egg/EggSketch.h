#pragma once

#include "arcade/egg/EggField.h"

#include <string>

/// A field as text, the ceiling row first: nine or eight cells to a row, each a colour's digit or a dot.
using EggSketch = std::vector<std::string>;

inline const kavrin::EggGeometry kEggPhone({480, 800});

/// The field stands where a new game's does.
inline kavrin::EggField sketchField(const EggSketch& sketch) {
    std::vector<kavrin::RowBall> rows;
    for (auto line = sketch.rbegin(); line != sketch.rend(); ++line) {
        kavrin::RowBall& row = rows.emplace_back();
        row.newRow(static_cast<int>(line->size()));
        for (std::size_t column = 0; column < line->size(); ++column)
            if ((*line)[column] != '.')
                row.balls[column] = {(*line)[column] - '0'};
    }
    return {kEggPhone, std::move(rows)};
}

inline EggSketch sketchOf(const kavrin::EggField& field) {
    EggSketch sketch;
    for (int row = field.getCeilingRow(); row >= 0; --row) {
        std::string& line = sketch.emplace_back();
        for (int column = 0; column < field.getRows()[row].typeRow; ++column) {
            const kavrin::Egg* ball = field.getBall({column, row});
            line += ball ? static_cast<char>('0' + ball->color) : '.';
        }
    }
    return sketch;
}

/// Three balls of a colour in the way of a shot straight up, with two others hanging from them alone.
inline kavrin::EggField targetField(int color) {
    EggSketch sketch{"777777777", "7..xx..7", "7..x....7", ".55....7"};
    for (std::string& line : sketch)
        std::ranges::replace(line, 'x', static_cast<char>('0' + color));
    return sketchField(sketch);
}
