# The user's README goes beside the sample files, which hold its pictures: the installed
# copy links the pictures where they are installed.
korok_atirt_masolat(${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/README.md
    "docs/pelda.svg" "examples/pelda.svg"
    "docs/suru_pelda.svg" "examples/suru_pelda.svg")
korok_tomoritve_telepit(${PROJECT_BINARY_DIR}/README.md ${CMAKE_INSTALL_DOCDIR})
