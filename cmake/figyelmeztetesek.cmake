# The project's warnings, kept once: cmake-init's list for g++ and clang, which every
# preset that builds for a developer, a packager or the web turns on (KOROK_WARNINGS), so
# that a plain configure stays vanilla for any compiler. Left out: -Wfloat-equal, since
# the programs compare doubles exactly on purpose (a point's equality, the number writer's
# exact cases, the rasters' cells: some 250 places, most in src/Pont.h, src/szamiras.h and
# rajz/terv/), and cmake-init's hardening flags, which the package preset sets itself.
option(KOROK_WARNINGS "Compile the project's C++ with its warnings (g++ and clang)" OFF)
set(korok_figyelmeztetesek
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wcast-qual -Wformat=2 -Wundef
    -Wshadow -Wcast-align -Wunused -Wnull-dereference -Wdouble-promotion
    -Wimplicit-fallthrough -Wextra-semi -Woverloaded-virtual -Wnon-virtual-dtor
    -Wold-style-cast)
if(KOROK_WARNINGS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(WARNING "KOROK_WARNINGS names g++'s and clang's warnings, which "
                        "${CMAKE_CXX_COMPILER_ID} may not know.")
    endif()
    # For C++ only: the web build's zlib, which is C, is not the project's code.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${korok_figyelmeztetesek}>")
endif()
