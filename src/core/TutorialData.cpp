/*
 * Lists the tutorial steps in the order of the table; kFirstChallengeStep must move along when a
 * classic step is added or removed.
 */
#include "core/TutorialData.h"

#include "core/Localization.h"

namespace kavrin {

// The texts are copied in at the call, so a table built before changeLanguage keeps the old
// language.
TutorialTable makeTutorialTable() {
    return {{
        {3, 6, 0.5f, localizedString("TUTORIAL_1")},
        {4, 3, 0.5f, localizedString("TUTORIAL_2")},
        {3, 7, 0.5f, localizedString("TUTORIAL_3")},
        {4, 4, 0.5f, localizedString("TUTORIAL_4")},
        {2, 7, 2.5f, localizedString("TUTORIAL_5")},
        {4, 8, 0.5f, localizedString("TUTORIAL_6")},
        {0, 0, 2.5f, localizedString("TUTORIAL_7")},
        {3, 4, 0.5f, localizedString("TUTORIAL_8")},
        {-1, -1, 1.0f, localizedString("TUTORIAL_9")},
        {0, 0, 2.0f, localizedString("TUTORIAL_10")},
        {7, 4, 0.5f, localizedString("TUTORIAL_CHALLENGE_1")},
        {4, 4, 0.5f, localizedString("TUTORIAL_CHALLENGE_2")},
    }};
}

} // namespace kavrin
