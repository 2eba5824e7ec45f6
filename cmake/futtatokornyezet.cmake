# The sanitizers' and libFuzzer's runtimes come in a package of their own for clang on Debian
# (libclang-rt-14-dev, which `clang` does not pull in). Without it a sanitizer or fuzzing
# build would configure and then fail at its first link with a raw linker error; these
# checks stop the configure instead, naming the package.
include(CheckCXXSourceCompiles)

string(REGEX MATCH "^[0-9]+" compiler_major "${CMAKE_CXX_COMPILER_VERSION}")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(runtime_package "libclang-rt-${compiler_major}-dev")
else()
    set(runtime_package "libasan8 libubsan1")
endif()

# Stops the configure when SOURCE, built and linked with FLAGS, does not link; WHAT names
# the part in the message, RESULT caches the outcome.
function(korok_futtatokornyezet flags what result source)
    set(CMAKE_REQUIRED_FLAGS "${flags}")
    separate_arguments(CMAKE_REQUIRED_LINK_OPTIONS UNIX_COMMAND "${flags}")
    check_cxx_source_compiles("${source}" ${result})
    if(NOT ${result})
        message(FATAL_ERROR
            "${what} needs the compiler's runtime for ${flags}, but a program built with it "
            "does not link with ${CMAKE_CXX_COMPILER}. Install Debian's ${runtime_package} "
            "(apt-get install ${runtime_package}), or configure another preset.")
    endif()
endfunction()

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(build_type STREQUAL "SANITIZE")
    korok_futtatokornyezet("${CMAKE_CXX_FLAGS_SANITIZE}" "The Sanitize build type"
        korok_sanitizers_link [[int main() { return 0; }]])
endif()
if(KOROK_FUZZ)
    korok_futtatokornyezet("-fsanitize=fuzzer" "KOROK_FUZZ" korok_fuzzer_links [[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]])
endif()
