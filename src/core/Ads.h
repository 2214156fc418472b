#pragma once

namespace kavrin {

/// The editions that have ad units of their own.
enum class AdEdition { Main, BombFinder };

/// Only the first call of a run counts: it sets the ad network up if the running app is that edition.
void startAds(AdEdition edition);

} // namespace kavrin
