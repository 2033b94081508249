#pragma once

#include "core/site/SiteProject.h"

struct AppState;

// The one place where opt-in extensions of a project (economics, the realistic model) hand their figures to
// the roll-up. A project with every extension off has none, and the site's optional columns stay hidden.
SiteProjectExtras SiteExtrasOf(const AppState &state);
