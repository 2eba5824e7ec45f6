# Read by cpack before it packs, so that two packages of one commit are the same byte for
# byte: cpack takes the times of the files in the package from SOURCE_DATE_EPOCH, which,
# unless the packager sets it, is the time of the source tree's last commit.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C ${CPACK_KOROK_FORRAS} log -1 --format=%ct
                    OUTPUT_VARIABLE ido OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE eredmeny ERROR_QUIET)
    if(eredmeny EQUAL 0 AND ido MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${ido})
    else()
        message(WARNING "No commit time in ${CPACK_KOROK_FORRAS}: the package takes the "
                        "files' own times. Set SOURCE_DATE_EPOCH for a reproducible one.")
    endif()
endif()
