#pragma once

namespace varnholt {

class City;

// The tallies rebuild the goal records of `gameStats`, with texts in the current language. None of
// them does anything during a visit.

/// Grants at most one new star for each achievement, and marks it `active` for the main loop to
/// pay. Does nothing while a star is waiting.
void recalculateAchievements(City& city);

/// Recounts the buildings, marks newly completed challenges `active` for the main loop to pay, and
/// grades "challenge master".
void recalculateChallenges(City& city);

/// Pays newly completed tutorials at once; see `events.tutorialPaid`. Only below level 15, and not
/// during the first-load tutorial.
void recalculateTutorials(City& city);

}  // namespace varnholt
