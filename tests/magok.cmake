# How many tests run at once: as many as the machine has cores. A test preset's job count
# must be a number written in the presets file, so the presets give only an upper bound,
# and every test takes one core ("mag") from a resource list written here, at configure
# time, with one entry per logical core. CTest then starts a test only when a core is free.
cmake_host_system_information(RESULT mag_darab QUERY NUMBER_OF_LOGICAL_CORES)
set(magok)
foreach(mag RANGE 1 ${mag_darab})
    list(APPEND magok "{\"id\": \"${mag}\"}")
endforeach()
list(JOIN magok ", " magok)
set(KOROK_MAGOK_FAJL ${PROJECT_BINARY_DIR}/magok.json)
file(CONFIGURE OUTPUT ${KOROK_MAGOK_FAJL} CONTENT
     "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"mag\": [${magok}]}]}\n")
# CTest takes the resource list from a variable set by the top folder's test file.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/magok.cmake CONTENT
     "set(CTEST_RESOURCE_SPEC_FILE [==[${KOROK_MAGOK_FAJL}]==])\n")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
             ${PROJECT_BINARY_DIR}/magok.cmake)

# The resource every test of a folder takes while it runs; called at the end of each folder
# that adds tests. Tests found at test time (gtest_discover_tests) take it by their own
# PROPERTIES.
set(KOROK_TESZT_MAG RESOURCE_GROUPS mag:1)
function(korok_tesztek_magonkent)
    get_property(tesztek DIRECTORY PROPERTY TESTS)
    if(tesztek)
        set_tests_properties(${tesztek} PROPERTIES ${KOROK_TESZT_MAG})
    endif()
endfunction()
