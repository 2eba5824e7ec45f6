# A Debian package: `cmake --workflow --preset package`. Its dependencies are computed by
# dpkg-shlibdeps, on the files that `file` tells to be programs; without dpkg-shlibdeps
# cpack would make a package that depends on nothing, without `file` its pack step would
# stop, so the configure stops instead, naming the packages.
find_program(KOROK_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(KOROK_FILE file)
set(hianyzo)
if(NOT KOROK_DPKG_SHLIBDEPS)
    list(APPEND hianyzo dpkg-dev)
endif()
if(NOT KOROK_FILE)
    list(APPEND hianyzo file)
endif()
if(hianyzo)
    list(JOIN hianyzo " " hianyzo)
    message(FATAL_ERROR
        "The Debian package needs dpkg-shlibdeps (Debian's dpkg-dev), which computes its "
        "dependencies, and the file utility (Debian's file), which tells the programs among "
        "its files. Missing here: ${hianyzo}. Install them (apt-get install ${hianyzo}).")
endif()

# Who answers for a package built here; a packager sets their own.
set(KOROK_MAINTAINER "korok fejlesztok <fejlesztok@korok.invalid>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")
configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)

# The Debian changelog and copyright belong to the package alone: their component is left
# out of a plain install, and the package installs it after the default one.
korok_tomoritve_telepit(${PROJECT_BINARY_DIR}/changelog ${CMAKE_INSTALL_DOCDIR}
    COMPONENT csomag EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT csomag EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korok)
set(CPACK_PACKAGE_VENDOR "korok fejlesztok")
set(CPACK_PACKAGE_CONTACT "${KOROK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first circle that contains every point, in words and as SVG")
set(CPACK_PACKAGE_DESCRIPTION
    "korok is an interactive console program about points and circles of the
plane. It prints a fixed self-test of its point and circle types, asks for a
points file and a circles file, lists both, and names the first circle that
contains every point. Its texts are Hungarian, written without accents.
.
korok-rajz draws the same files and the same answer as an SVG picture.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# The files' times in the package: SOURCE_DATE_EPOCH, or the last commit's time.
set(CPACK_KOROK_FORRAS ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/csomag_ido.cmake)
# What a plain install puts in, and the package's own component.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};csomag;/")
include(CPack)
