# What the web build needs of Debian: emscripten, and node-acorn for emscripten's JavaScript
# optimiser, which runs at each link and which emscripten does not pull in. Without them
# CMake would say only that the toolchain file is missing, then fail on the generator; this
# stops the configure first, naming the packages.
set(KOROK_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    CACHE FILEPATH "emscripten's CMake toolchain file")
set(KOROK_ACORN /usr/share/nodejs/acorn/dist/acorn.js CACHE FILEPATH
    "acorn, which emscripten's JavaScript optimiser loads")
set(hianyzo)
if(NOT EXISTS "${KOROK_EMSCRIPTEN_TOOLCHAIN}")
    list(APPEND hianyzo emscripten)
endif()
if(NOT EXISTS "${KOROK_ACORN}")
    list(APPEND hianyzo node-acorn)
endif()
if(hianyzo)
    list(JOIN hianyzo " " hianyzo)
    message(FATAL_ERROR "The web build needs emscripten's toolchain "
        "(${KOROK_EMSCRIPTEN_TOOLCHAIN}) and acorn for its optimiser (${KOROK_ACORN}). "
        "Missing here: Debian's ${hianyzo}. Install them (apt-get install ${hianyzo}), or "
        "configure another preset.")
endif()
