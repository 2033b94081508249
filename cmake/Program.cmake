# The program: its pictures and help pages (embedded in kelvadra_gui, so the window tests see them too)
# and the kelvadra executable.

# Qt puts the resources of a static library into an object library that every program linking
# kelvadra_gui takes in whole, so no Q_INIT_RESOURCE is needed.
file(GLOB KELVADRA_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/app/icons/*.svg)
qt_add_resources(kelvadra_gui kelvadra_app_pictures PREFIX /app BASE ${CMAKE_SOURCE_DIR}/resources/app
                 FILES ${KELVADRA_ICONS})
# The German pages sit under de/ and share the English pages' stylesheet.
file(GLOB KELVADRA_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*.htm
     ${CMAKE_SOURCE_DIR}/resources/help/*.css ${CMAKE_SOURCE_DIR}/resources/help/*.svg
     ${CMAKE_SOURCE_DIR}/resources/help/de/*.htm)
qt_add_resources(kelvadra_gui kelvadra_help PREFIX /help BASE ${CMAKE_SOURCE_DIR}/resources/help
                 FILES ${KELVADRA_HELP_PAGES})

add_executable(kelvadra WIN32 src/main.cpp)
target_link_libraries(kelvadra PRIVATE kelvadra_gui kelvadra_strict_strings)
