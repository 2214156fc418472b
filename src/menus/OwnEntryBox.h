#pragma once

#include "core/Namespace.h"
#include "core/ScoreMode.h"
#include "engine/scene/NineSlice.h"

namespace kavrin {

class GameText;

/// The player's own box on the mode panel: name, best score, rank, and a button to enter or to change the name.
class OwnEntryBox : public NineSlice {
public:
    explicit OwnEntryBox(const std::function<void()>& askForName);

    void refresh(ScoreMode mode);

private:
    Ref<GameText> addLine(Vec2 start);
    Ref<Node> addButton(std::string_view file, const Node& line, const std::function<void()>& onClick);

    Ref<GameText> nameLine;
    Ref<GameText> bestLine;
    Ref<GameText> rankLine;
    Ref<Node> submitButton;
    Ref<Node> editButton;
};

} // namespace kavrin
