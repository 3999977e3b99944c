# Brings po/ up to date with the templates: extracts their texts into
# zodiquill.pot and merges it into each language of LINGUAS (a new language
# gets its file). A text that changed comes back fuzzy, with the old text
# beside it; one the templates no longer have is dropped. When only the date
# of the extraction would change, the template is left alone, so an update
# without new texts changes nothing.
# Run by the update_translations target.
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/extract.cmake")

set(pot "${PO_DIR}/zodiquill.pot")
set(fresh "${WORK_DIR}/zodiquill.pot")
file(MAKE_DIRECTORY "${WORK_DIR}")
zodiquill_extract_pot("${fresh}")
zodiquill_pot_body("${fresh}" fresh_body)
set(old_body "")
if(EXISTS "${pot}")
    zodiquill_pot_body("${pot}" old_body)
endif()
if(NOT fresh_body STREQUAL old_body)
    file(COPY_FILE "${fresh}" "${pot}")
    message(STATUS "Updated ${pot}")
endif()

zodiquill_languages(languages)
foreach(language IN LISTS languages)
    set(po "${PO_DIR}/${language}.po")
    if(NOT EXISTS "${po}")
        execute_process(
            COMMAND "${MSGINIT}" --no-translator --locale=${language}.UTF-8
                --input=${pot} --output-file=${po}
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "msginit could not start ${po}")
        endif()
        message(STATUS "Created ${po}: translate it")
        continue()
    endif()
    execute_process(
        COMMAND "${MSGMERGE}" --quiet --previous "${po}" "${pot}"
            --output-file=${WORK_DIR}/${language}.merged.po
        RESULT_VARIABLE status)
    if(status EQUAL 0)
        execute_process(
            COMMAND "${MSGATTRIB}" --no-obsolete "${WORK_DIR}/${language}.merged.po"
                --output-file=${WORK_DIR}/${language}.po
            RESULT_VARIABLE status)
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "msgmerge could not bring ${po} up to date")
    endif()
    file(READ "${po}" before)
    file(READ "${WORK_DIR}/${language}.po" after)
    if(NOT before STREQUAL after)
        file(COPY_FILE "${WORK_DIR}/${language}.po" "${po}")
        message(STATUS "Updated ${po}")
    endif()
endforeach()
