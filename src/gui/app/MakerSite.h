#pragma once

// The maker's web site, shown and opened by the main window's link, its Help menu and the about box.
inline constexpr char MakerWebSite[] = "https://www.marvolt.example";
