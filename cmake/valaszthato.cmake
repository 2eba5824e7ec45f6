# The optional parts that need a package a user may lack (the tests, the benchmarks), each
# with a switch of three values: ON builds the part and stops the configure when the
# package is missing, as a preset that asks for the part wants; AUTO builds it when the
# package is found; OFF leaves it out. A part that is off says so in one status line.
#
#   korok_valaszthato(SWITCH PART PACKAGE NAME DEBIAN_PACKAGE RESULT)
#
# finds PACKAGE (its imported targets then serve the folders added after) and sets RESULT
# to whether the part is built. PART, NAME and DEBIAN_PACKAGE go into the messages.
function(korok_valaszthato kapcsolo resz csomag nev debian eredmeny)
    set(${eredmeny} OFF PARENT_SCOPE)
    if(NOT ${kapcsolo})
        message(STATUS "${resz} are off (${kapcsolo}=${${kapcsolo}})")
        return()
    endif()
    find_package(${csomag} QUIET)
    if(${csomag}_FOUND)
        set(${eredmeny} ON PARENT_SCOPE)
    elseif(${kapcsolo} STREQUAL "AUTO")
        message(STATUS "${resz} are off: ${nev} was not found (Debian's ${debian})")
    else()
        message(FATAL_ERROR
            "${kapcsolo} is ON, but ${nev} was not found. Install Debian's ${debian} "
            "(apt-get install ${debian}), or configure with -D${kapcsolo}=OFF.")
    endif()
endfunction()
