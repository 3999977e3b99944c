# Runs lupdate over the sources into copies of the catalogues and fails on any
# message that is unfinished (a text with no translation yet) or vanished or
# obsolete (a translation of a text the sources no longer have). The copies
# are thrown away: the catalogues themselves are changed only by the
# update_translations target.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(problems "")
foreach(language IN LISTS LANGUAGES)
    set(catalogue "${CATALOGUE_DIR}/zodiquill_${language}.ts")
    if(NOT EXISTS "${catalogue}")
        string(APPEND problems "zodiquill_${language}.ts is missing\n")
        continue()
    endif()
    file(COPY "${catalogue}" DESTINATION "${WORK_DIR}")
    set(copy "${WORK_DIR}/zodiquill_${language}.ts")
    set(only_plurals "")
    if(language STREQUAL "en")
        set(only_plurals -pluralonly)
    endif()
    execute_process(
        COMMAND "${LUPDATE}" -silent -locations none ${only_plurals}
            -extensions cpp,h,ui "${SOURCE_DIR}" -ts "${copy}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${catalogue}")
    endif()

    file(STRINGS "${copy}" lines ENCODING UTF-8)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
            string(APPEND problems "zodiquill_${language}.ts: ${CMAKE_MATCH_1}: ${source}\n")
        elseif(line MATCHES "<translation( type=\"[a-z]+\")?>[ ]*</translation>|<translation/>")
            string(APPEND problems "zodiquill_${language}.ts: empty: ${source}\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Catalogues out of step with the sources "
        "(build the update_translations target, then translate):\n${problems}")
endif()
message(STATUS "Every catalogue translates exactly the texts of the sources.")
