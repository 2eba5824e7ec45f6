# The manual pages' header and footer name the program and its version. The pages in man/
# leave .Os empty, as a lint wants it, and the installed copies fill it in (the footer).
# The header's volume name gets it from a string of groff 1.22's mdoc package (Debian 12's),
# which would put "BSD" there; mandoc and later groff do not use that string.
set(rendszer "${PROJECT_NAME} ${PROJECT_VERSION}")
foreach(lap korok.1 korok-rajz.1)
    korok_atirt_masolat(${PROJECT_SOURCE_DIR}/man/${lap} ${PROJECT_BINARY_DIR}/man/${lap}
        "\n.Dt " "\n.ds doc-volume-operating-system ${rendszer}\n.Dt "
        "\n.Os\n" "\n.Os ${rendszer}\n")
    korok_tomoritve_telepit(${PROJECT_BINARY_DIR}/man/${lap} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
