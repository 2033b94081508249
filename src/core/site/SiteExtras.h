#pragma once

#include "core/engine/ControlMethod.h"
#include "core/site/SiteProject.h"

struct AppState;

// The one place where opt-in extensions of a project (economics, the realistic model) hand their figures to
// the roll-up. A project with every extension off has none, and the site's optional columns stay hidden.
// NPV and IRR are the drive's against alternative, the method the row compares it with.
SiteProjectExtras SiteExtrasOf(const AppState &state, ControlMethod alternative, bool yearlyIncentive);
