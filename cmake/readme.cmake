# The user's README goes beside the sample files, which hold its pictures. The installed
# copy links the pictures where they are installed, and tells how to run the installed
# programs: what the README says of the source tree (building, running from the build
# folder, installing), between the marks `<!-- source tree -->` and
# `<!-- /source tree -->`, is left out, its first part replaced by readme_telepitve.md.
function(korok_forrasfa_nelkul forras masolat csere)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${forras} ${csere})
    file(READ ${forras} szoveg)
    file(READ ${csere} helyette)
    set(eleje "<!-- source tree -->\n")
    set(vege "<!-- /source tree -->\n")
    set(eredmeny "")
    while(TRUE)
        string(FIND "${szoveg}" "${eleje}" hol)
        if(hol EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${szoveg}" 0 ${hol} elotte)
        string(APPEND eredmeny "${elotte}${helyette}")
        set(helyette "")
        string(SUBSTRING "${szoveg}" ${hol} -1 szoveg)
        string(FIND "${szoveg}" "${vege}" zaro)
        if(zaro EQUAL -1)
            message(FATAL_ERROR "${forras}: a \"${eleje}\" mark is never closed")
        endif()
        string(LENGTH "${vege}" hossz)
        math(EXPR utana "${zaro} + ${hossz}")
        string(SUBSTRING "${szoveg}" ${utana} -1 szoveg)
    endwhile()
    if(helyette)
        message(FATAL_ERROR "${forras} no longer marks what it says of the source tree")
    endif()
    set(eddigi)
    if(EXISTS ${masolat})
        file(READ ${masolat} eddigi)
    endif()
    if(NOT "${eredmeny}${szoveg}" STREQUAL "${eddigi}")
        file(WRITE ${masolat} "${eredmeny}${szoveg}")
    endif()
endfunction()

korok_forrasfa_nelkul(${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/README.telepitve.md
    ${CMAKE_CURRENT_LIST_DIR}/readme_telepitve.md)
korok_atirt_masolat(${PROJECT_BINARY_DIR}/README.telepitve.md ${PROJECT_BINARY_DIR}/README.md
    "docs/pelda.svg" "examples/pelda.svg"
    "docs/suru_pelda.svg" "examples/suru_pelda.svg")
korok_tomoritve_telepit(${PROJECT_BINARY_DIR}/README.md ${CMAKE_INSTALL_DOCDIR})
