#pragma once

#include "core/Namespace.h"

#include <exception>
#include <string>

namespace kavrin {

/// Tells the player of an error that ends the program before its window opens. A game started from the desktop has no
/// terminal for its log line, and would seem to do nothing; so while there is a desktop, the error also shows in a
/// message window, in the player's language.
class StartNotice {
public:
    /// Where the texts lie. Until it is known, the message is English.
    void setAssetFolder(const std::string& folder) { assetFolder = folder; }
    /// Whose settings name the player's language; until it is known, and where they do not read, it is English. The
    /// folder is only read: it may be another copy's.
    void setDataFolder(const std::string& folder) { dataFolder = folder; }
    /// From then on an error is the running game's, and shows no message.
    void windowOpened() { due = false; }

    /// Returns once the player has closed the message, or at once when none is shown.
    void show(const std::exception& error) const;
    /// The message, in the player's language, or in English while the texts are not known.
    std::string describe(const std::exception& error) const;

private:
    std::string assetFolder;
    std::string dataFolder;
    bool due = true;
};

} // namespace kavrin
