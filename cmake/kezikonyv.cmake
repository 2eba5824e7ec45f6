# The manual pages, whose header and footer name the program and its version. The pages in
# man/ leave .Os empty, as a lint wants it, and so do the installed copies; these set the
# two strings of groff's mdoc package that would otherwise put "BSD" there (the default
# system of an empty .Os, and the header's volume name). mandoc does not use those strings.
set(rendszer "${PROJECT_NAME} ${PROJECT_VERSION}")
foreach(lap korok.1 korok-rajz.1)
    korok_atirt_masolat(${PROJECT_SOURCE_DIR}/man/${lap} ${PROJECT_BINARY_DIR}/man/${lap}
        "\n.Dt " "\n.ds doc-volume-operating-system ${rendszer}\n.ds doc-default-operating-system ${rendszer}\n.Dt ")
    korok_tomoritve_telepit(${PROJECT_BINARY_DIR}/man/${lap} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
