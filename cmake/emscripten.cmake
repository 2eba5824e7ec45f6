# The web preset's toolchain: Debian's emscripten, once its packages are known to be there
# (the project checks them before its languages, this file again in try_compile's projects).
include(${CMAKE_CURRENT_LIST_DIR}/emscripten_csomagok.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOROK_EMSCRIPTEN_TOOLCHAIN KOROK_ACORN)
include("${KOROK_EMSCRIPTEN_TOOLCHAIN}")
