# Installing: the two programs, the desktop entry, the icon, the project file type and the manual pages;
# `scripts/package.sh` turns the same install into a Debian package. The translations and
# help pages are compiled into the programs, so they go wherever the programs go.
include(GNUInstallDirs)

install(TARGETS kelvadra kelvadra-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(KELVADRA_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${KELVADRA_PACKAGING}/kelvadra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/app/icons/kelvadra.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# File managers show a project with the program's picture.
install(FILES ${CMAKE_SOURCE_DIR}/resources/app/icons/kelvadra.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-kelvadra-project.svg)
install(FILES ${KELVADRA_PACKAGING}/kelvadra-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kelvadra.xml)

# The manual page takes its synopsis from what kelvadra-cli itself prints, so it cannot fall behind the
# commands; the test kelvadra_cli_manpage checks that the page describes every option printed there.
set(KELVADRA_MANPAGE ${CMAKE_BINARY_DIR}/kelvadra-cli.1)
add_custom_command(
    OUTPUT ${KELVADRA_MANPAGE} ${KELVADRA_MANPAGE}.gz
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:kelvadra-cli> -DTEMPLATE=${KELVADRA_PACKAGING}/kelvadra-cli.1.in
            -DVERSION=${PROJECT_VERSION} -DOUTPUT=${KELVADRA_MANPAGE} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    # -n: no name or time stamp, so the same sources give the same package.
    COMMAND gzip -9nfk ${KELVADRA_MANPAGE}
    DEPENDS kelvadra-cli ${KELVADRA_PACKAGING}/kelvadra-cli.1.in ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
            ${CMAKE_SOURCE_DIR}/cmake/CliUsage.cmake
    VERBATIM)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/kelvadra.1.gz
    COMMAND gzip -9nc ${KELVADRA_PACKAGING}/kelvadra.1 > ${CMAKE_BINARY_DIR}/kelvadra.1.gz
    DEPENDS ${KELVADRA_PACKAGING}/kelvadra.1)
add_custom_target(kelvadra_manpage ALL DEPENDS ${KELVADRA_MANPAGE}.gz ${CMAKE_BINARY_DIR}/kelvadra.1.gz)
install(FILES ${KELVADRA_MANPAGE}.gz ${CMAKE_BINARY_DIR}/kelvadra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_test(NAME kelvadra_cli_manpage
         COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:kelvadra-cli> -DMANPAGE=${KELVADRA_MANPAGE}
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckManPage.cmake)

# The Debian package: its dependencies are read off the binaries, plus what the programs load or start at
# run time: Qt's image plugins (logo pictures), Qt's German texts (standard buttons), the report font and
# xdg-utils (opening the web site, handing a report to the mail program).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvadra)
set(CPACK_PACKAGE_VENDOR Marvolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Marvolt Kelvadra <kelvadra@marvolt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "energy savings of variable frequency drives on fans and pumps")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvadra estimates the energy, running cost, savings, CO2 savings and payback
time of a fan or a pump driven through a variable frequency drive, against
constant speed, dampers, inlet vanes, throttling valves and custom control
curves, and writes a two-page report for the customer. The package holds the
desktop program and kelvadra-cli, which prints estimates and writes charts and
reports without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, qt6-translations-l10n, fonts-liberation2, xdg-utils")
# Without it Qt falls back to X11 (XWayland) on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)

# Installs into a temporary folder and runs what was installed there, away from the sources and the build.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
add_executable(tst_install ${CMAKE_SOURCE_DIR}/tests/install/tst_install.cpp)
target_link_libraries(tst_install PRIVATE Qt6::Core Qt6::Test)
target_compile_definitions(tst_install PRIVATE
    KELVADRA_CMAKE="${CMAKE_COMMAND}" KELVADRA_BUILD_DIR="${CMAKE_BINARY_DIR}"
    KELVADRA_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures" KELVADRA_HELP_SOURCES="${CMAKE_SOURCE_DIR}/resources/help"
    KELVADRA_BUILT_CLI="$<TARGET_FILE:kelvadra-cli>")
# What it installs is built first.
add_dependencies(tst_install kelvadra kelvadra-cli kelvadra_manpage)
add_test(NAME tst_install COMMAND tst_install)
set_tests_properties(tst_install PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;LANGUAGE=en" TIMEOUT 300)
