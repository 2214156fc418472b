#pragma once

#include "core/ScoreMode.h"
#include "ui/BaseGUI.h"

namespace engine {
class TableView;
} // namespace engine

namespace kavrin {

class GameText;
class OwnEntryBox;
class TopWelcome;

/// The mode panel, between the lobby and a line ball game: the mode's top list, the player's own entry and Play.
class GUITop : public BaseGUI {
public:
    GUITop();

    /// Pushes the panel; without a mode it keeps the last.
    void showTop(std::optional<ScoreMode> mode = std::nullopt);
    /// Whether the Normal mode is played on the old-look screen.
    void setOldLookEntry(bool on) { oldLookEntry = on; }

    void reloadMyData();
    void reloadTopData();

private:
    void initGUI() override;
    void addHeading();
    /// Returns the y of its lower edge.
    float addList();
    void addControls(float listBottom);

    void onBackKey() override;
    void askForName();
    void play();

    ScoreMode scoreMode = ScoreMode::Normal;
    bool oldLookEntry = false;
    PerScoreMode<bool> welcomeShown;

    Ref<GameText> title;
    Ref<GameText> noData;
    Ref<TableView> table;
    Ref<OwnEntryBox> ownBox;
    Ref<TopWelcome> welcome;
};

} // namespace kavrin
