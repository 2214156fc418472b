/*
 * Draws a `BoardDataBomb` with a pool of cell nodes made once in the constructor. `layOut` shows
 * those that the present board needs and must follow a change of its size; after that, `refresh`
 * brings single cells up to date and `findCell` turns a place into a cell. The model is held by
 * reference and must outlive the field.
 */
#include "arcade/bomb/BombField.h"

#include "core/Hush.h"

namespace kavrin {

namespace {

constexpr float kHitScale = 60;
constexpr float kHitSpeed = 0.5f;
constexpr float kWaveInterval = 0.1f;
constexpr float kMissedBombInterval = 0.03f;

/// Columns run along x and rows along y.
Vec2 inPoints(PointGame cell) {
    // Row 2 and column 3 give (249, 166).
    return Vec2{static_cast<float>(cell.y), static_cast<float>(cell.x)} * BombField::kCellSize;
}

} // namespace

BombField::BombField(const BoardDataBomb& model) : board(model) {
    for (auto& row : cells)
        for (auto& cell : row)
            cell = add<CellBomb>();
    hitEmitter = add<CompoundEffect>("hit.efk", kHitScale);
    hitEmitter->setSpeed(kHitSpeed);
}

void BombField::layOut() {
    cleanUp();
    hitEmitter->stop();
    for (const auto& row : cells)
        for (const auto& cell : row)
            cell->setVisible(false);

    const Vec2 extent = inPoints({board.getRows(), board.getColumns()});
    setContentSize({extent.x, extent.y});
    for (const PointGame cell : board.getCells()) {
        CellBomb& node = getCell(cell);
        node.reset();
        node.setPosition(inPoints(cell) + kCentre * kCellSize - extent / 2);
        node.setVisible(true);
        refresh(cell);
    }
}

void BombField::playOpeningWave() {
    const PointGame middle{board.getRows() / 2, board.getColumns() / 2};
    for (const PointGame cell : board.getCells()) {
        const PointGame away = cell - middle;
        // The larger distance makes the rings square: on 5 by 5, cell (0, 1) is two rows from the
        // middle (2, 2) and starts after 0.2 seconds.
        const int ring = std::max(std::abs(away.x), std::abs(away.y));
        getCell(cell).effectNewGame(kWaveInterval * static_cast<float>(ring));
    }
}

std::optional<PointGame> BombField::findCell(Vec2 place) const {
    const Size size = getContentSize();
    // Moves the origin from the centre to the bottom left corner: on a width of 415, local x 0
    // becomes 207.5, and 207.5 / 83 cuts down to column 2.
    const Vec2 fromCorner = toLocal(place) + size.centre();
    // Tested before it becomes an integer: at an extreme zoom it may be anything.
    if (!Rect::of(size).contains(fromCorner))
        return std::nullopt;
    const PointGame cell{static_cast<int>(fromCorner.y / kCellSize), static_cast<int>(fromCorner.x / kCellSize)};
    // Right on the far edge, 415 / 83 would give 5, one past the last column.
    return board.checkPointInBoard(cell.x, cell.y) ? std::optional(cell) : std::nullopt;
}

void BombField::refresh(PointGame cell, float wait) {
    // The cast needs `CellDisplay` to give Closed, Flagged and Opened the same values as
    // `CellDataState`.
    getCell(cell).setState(static_cast<CellDisplay>(board.getState(cell)), board.getNumber(cell), wait);
}

void BombField::explode(PointGame bomb) {
    getCell(bomb).setState(CellDisplay::Exploded, 0, 0);
    for (const PointGame cell : board.getCells())
        getCell(cell).effectVibrate();
    if (Hush::isOn())
        return;
    hitEmitter->setPosition(getCell(bomb).getPosition());
    hitEmitter->play();
}

int BombField::showMistakes() {
    int missed = 0;
    for (const PointGame cell : board.getCells()) {
        // An opened bomb passes neither test and keeps its look. The count rises before the wait
        // is worked out, so the first missed bomb waits 0.03 seconds and the third 0.09.
        const CellDataState state = board.getState(cell);
        if (state == CellDataState::Flagged && !board.hasBomb(cell))
            getCell(cell).showIconWrong();
        else if (state == CellDataState::Closed && board.hasBomb(cell))
            getCell(cell).setState(CellDisplay::MissedBomb, 0, kMissedBombInterval * static_cast<float>(++missed));
    }
    return missed;
}

} // namespace kavrin
