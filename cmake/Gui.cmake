# The windows: everything that needs QtWidgets or printing lives in kelvadra_gui.
file(GLOB_RECURSE GUI_SOURCES CONFIGURE_DEPENDS src/gui/*.cpp src/gui/*.h src/gui/*.ui)
# Windows hands mail to Simple MAPI; other desktops to the mail program's command line, the e-mail portal
# (over D-Bus) or xdg-email.
if(WIN32)
    list(FILTER GUI_SOURCES EXCLUDE REGEX "/Mail(Handoff|Portal)\\.(cpp|h)$")
else()
    find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
endif()
add_library(kelvadra_gui STATIC ${GUI_SOURCES})
target_include_directories(kelvadra_gui PUBLIC src)
target_link_libraries(kelvadra_gui PUBLIC kelvadra_core Qt6::Widgets Qt6::PrintSupport PRIVATE kelvadra_strict_strings)
if(NOT WIN32)
    target_link_libraries(kelvadra_gui PUBLIC Qt6::DBus)
endif()

# `ninja update_translations` brings lang/*.ts up to date with the texts under src/ (core and windows).
# No source locations, so a moved line does not change the table.
add_custom_target(update_translations
    COMMAND Qt6::lupdate -locations none ${CMAKE_SOURCE_DIR}/src -ts ${KELVADRA_TS_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)

# The program itself links kelvadra_gui; cmake/Program.cmake adds it.
