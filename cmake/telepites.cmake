# Installation: the folders come from GNUInstallDirs, so --prefix and a packager's layout
# both work. Manual pages, the README and the changelog are installed compressed, as Debian
# has them; gzip -n keeps the archives free of names and time stamps. The two helpers
# below serve the manual pages, the README and the package.
include(GNUInstallDirs)
# The programs of the web build are its own (web/CMakeLists.txt).
if(NOT EMSCRIPTEN)
    install(TARGETS korok korok-rajz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The sample files, beside the README, with the pictures that it shows.
install(FILES examples/p.txt examples/k.txt examples/p2.txt examples/k2.txt docs/pelda.svg
        docs/suru_pelda.svg
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# Installs one file gzip-compressed under its name with .gz, or as it is where gzip is
# missing; the arguments after the destination go to install(), such as a component.
find_program(GZIP gzip)
function(korok_tomoritve_telepit forras cel)
    if(NOT GZIP)
        install(FILES ${forras} DESTINATION ${cel} ${ARGN})
        return()
    endif()
    get_filename_component(nev ${forras} NAME)
    set(tomoritett ${PROJECT_BINARY_DIR}/compressed/${nev}.gz)
    add_custom_command(OUTPUT ${tomoritett}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
        COMMAND ${GZIP} -9 -n -c ${forras} > ${tomoritett}
        DEPENDS ${forras}
        VERBATIM)
    add_custom_target(tomorites_${nev} ALL DEPENDS ${tomoritett})
    install(FILES ${tomoritett} DESTINATION ${cel} ${ARGN})
endfunction()

# Writes a copy of a source file with texts replaced, at configure time, rewriting the
# copy only when it changes; the arguments after the copy's name are pairs of a text and
# its replacement. A source that no longer holds a text stops the configure, so that it
# cannot slip through unchanged.
function(korok_atirt_masolat forras masolat)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${forras})
    file(READ ${forras} szoveg)
    set(csere ${ARGN})
    while(csere)
        list(POP_FRONT csere regi uj)
        string(FIND "${szoveg}" "${regi}" hely)
        if(hely EQUAL -1)
            message(FATAL_ERROR "${forras} no longer holds the text \"${regi}\" to replace")
        endif()
        string(REPLACE "${regi}" "${uj}" szoveg "${szoveg}")
    endwhile()
    set(eddigi)
    if(EXISTS ${masolat})
        file(READ ${masolat} eddigi)
    endif()
    if(NOT szoveg STREQUAL eddigi)
        file(WRITE ${masolat} "${szoveg}")
    endif()
endfunction()
