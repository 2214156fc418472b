/*
 * Turns the closing of a dialog into quitting, opening the download link or nothing. `quits` is
 * asked first, so the link is opened only for an update dialog closed with something other than
 * its second button.
 */
#include "core/CDialog.h"

#include "core/GameClient.h"
#include "core/GameConfig.h"
#include "engine/java/JavaBridge.h"

namespace kavrin::CDialog {

namespace {

enum class NativeDialog { ConnectionError = 0, ExitGame = 1, UpdateVersion = 2, Maintenance = 3 };

constexpr int kFirstButton = 1;
constexpr int kSecondButton = 0;

bool quits(NativeDialog dialog, int button) {
    switch (dialog) {
    case NativeDialog::ConnectionError:
    case NativeDialog::UpdateVersion:
        return button == kSecondButton;
    case NativeDialog::ExitGame:
        return button == kFirstButton;
    case NativeDialog::Maintenance:
        return true;
    }
    return false;
}

void openLink(const std::string& link) {
    java().callVoid({"com/vtj/quillbay/UtilityHelper", "openLink", "(Ljava/lang/String;)V", {link}});
}

} // namespace

void processDialogCallback(int dialogId, int button) {
    // Ids outside 0 to 3 may come in: they match no case, so `quits` answers false and nothing
    // happens.
    const auto dialog = static_cast<NativeDialog>(dialogId);
    if (quits(dialog, button))
        game->endGame();
    else if (dialog == NativeDialog::UpdateVersion)
        openLink(GameConfig::shared().downloadLink);
}

} // namespace kavrin::CDialog
