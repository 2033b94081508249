#include "core/site/SiteExtras.h"

#include "core/AppState.h"

SiteProjectExtras SiteExtrasOf(const AppState &)
{
    // No extension is switched on through this build's project files yet: each one adds its figures here.
    return {};
}
