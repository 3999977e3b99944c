# Fails unless po/ is complete and up to date: zodiquill.pot holds exactly
# the texts of the templates, every language of LINGUAS (which must be the
# interface's languages, English aside) has its file and no other file is
# there, and each file translates every text of the template, none fuzzy,
# none a text the template no longer has, and passes msgfmt's checks.
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/extract.cmake")

set(problems "")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(pot "${PO_DIR}/zodiquill.pot")
set(fresh "${WORK_DIR}/zodiquill.pot")
zodiquill_extract_pot("${fresh}")
zodiquill_pot_body("${fresh}" fresh_body)
if(NOT EXISTS "${pot}")
    string(APPEND problems "zodiquill.pot is missing\n")
else()
    zodiquill_pot_body("${pot}" committed_body)
    if(NOT fresh_body STREQUAL committed_body)
        string(APPEND problems "zodiquill.pot does not hold the templates' texts as they are now\n")
    endif()
endif()

zodiquill_languages(languages)
set(interface_languages ${INTERFACE_LANGUAGES})
list(REMOVE_ITEM interface_languages en)
list(SORT interface_languages)
set(sorted_languages ${languages})
list(SORT sorted_languages)
if(NOT sorted_languages STREQUAL interface_languages)
    string(APPEND problems "LINGUAS lists '${languages}', the interface speaks '${interface_languages}'\n")
endif()
file(GLOB po_files RELATIVE "${PO_DIR}" "${PO_DIR}/*.po")
foreach(po_file IN LISTS po_files)
    string(REGEX REPLACE "\\.po$" "" language "${po_file}")
    if(NOT language IN_LIST languages)
        string(APPEND problems "${po_file} is not in LINGUAS\n")
    endif()
endforeach()

# The texts of a catalogue msgattrib picked out (unwrapped), for the report;
# msgattrib writes no file when it picks nothing.
function(list_messages catalogue variable)
    set(lines)
    if(EXISTS "${catalogue}")
        file(STRINGS "${catalogue}" lines REGEX "^(#~ )?msgid \"..*\"$" ENCODING UTF-8)
    endif()
    list(TRANSFORM lines REPLACE "^(#~ )?msgid " "")
    list(JOIN lines ", " joined)
    set(${variable} "${joined}" PARENT_SCOPE)
endfunction()

foreach(language IN LISTS languages)
    set(po "${PO_DIR}/${language}.po")
    if(NOT EXISTS "${po}")
        string(APPEND problems "${language}.po is missing\n")
        continue()
    endif()
    execute_process(
        COMMAND "${MSGFMT}" --check --statistics -o /dev/null "${po}"
        RESULT_VARIABLE status
        ERROR_VARIABLE statistics)
    string(STRIP "${statistics}" statistics)
    if(NOT status EQUAL 0)
        string(APPEND problems "${language}.po: msgfmt --check: ${statistics}\n")
    elseif(statistics MATCHES "fuzzy|untranslated")
        string(APPEND problems "${language}.po: ${statistics}\n")
    endif()

    # Against the texts of the templates as they are now: what would be new
    # and what would be left over after a merge.
    set(merged "${WORK_DIR}/${language}.po")
    execute_process(
        COMMAND "${MSGMERGE}" --quiet --no-fuzzy-matching "${po}" "${fresh}"
            --output-file=${merged}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(APPEND problems "${language}.po: msgmerge failed\n")
        continue()
    endif()
    foreach(kind untranslated fuzzy only-obsolete)
        execute_process(
            COMMAND "${MSGATTRIB}" --${kind} --no-wrap "${merged}"
                --output-file=${WORK_DIR}/${language}.${kind}.po
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "msgattrib failed on ${merged}")
        endif()
        list_messages("${WORK_DIR}/${language}.${kind}.po" messages)
        if(messages)
            string(APPEND problems "${language}.po: ${kind}: ${messages}\n")
        endif()
    endforeach()
    # Obsolete entries left in the file itself (#~) are old texts too.
    execute_process(
        COMMAND "${MSGATTRIB}" --only-obsolete --no-wrap "${po}"
            --output-file=${WORK_DIR}/${language}.kept-obsolete.po
        RESULT_VARIABLE status)
    list_messages("${WORK_DIR}/${language}.kept-obsolete.po" messages)
    if(messages)
        string(APPEND problems "${language}.po: keeps old texts: ${messages}\n")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "The translations of the desktop entry, metainfo and file types "
        "are out of step (build the update_translations target, then translate):\n${problems}")
endif()
message(STATUS "Every language translates exactly the templates' texts.")
