# The check of po/ must catch each way a catalogue falls out of step: each
# case breaks one thing in a copy of po/ and expects po/check.cmake to fail
# and name it. An unbroken copy must pass, so a failure is the fault's.
# Called with the options of the po_complete test, plus CHECK_SCRIPT.
cmake_policy(VERSION 3.25)

set(failures "")
set(cases "")

# add_case(<name> <file> <replace this> <with this> <expected message>)
# The replacement must find its text: a case that breaks nothing proves
# nothing. An empty <replace this> appends; the file "-" is deleted.
macro(add_case name file from to expected)
    list(APPEND cases "${name}")
    set(case_${name}_file "${file}")
    set(case_${name}_from "${from}")
    set(case_${name}_to "${to}")
    set(case_${name}_expected "${expected}")
endmacro()

add_case(unbroken de.po "" "" "")
add_case(fuzzy de.po "\nmsgid \"Zodiac Reading\"" "\n#, fuzzy\nmsgid \"Zodiac Reading\""
    "de.po: .*fuzzy")
add_case(untranslated fr.po "msgstr \"Horoscope\"" "msgstr \"\""
    "fr.po: .*untranslated")
add_case(translates_an_old_text es.po "msgid \"Zodiac Reading\"" "msgid \"Zodiac Readings\""
    "es.po: only-obsolete: \"Zodiac Readings\"")
add_case(keeps_an_obsolete_entry zh_CN.po "" "\n#~ msgid \"Old text\"\n#~ msgstr \"旧文本\"\n"
    "zh_CN.po: keeps old texts: \"Old text\"")
add_case(stale_template zodiquill.pot "msgid \"Zodiac Reading\"" "msgid \"Zodiac Readings\""
    "zodiquill.pot does not hold")
add_case(language_file_missing zh_TW.po "-" "" "zh_TW.po is missing")
add_case(language_not_listed LINGUAS "zh_TW\n" "" "LINGUAS lists")
add_case(stray_newline de.po "msgstr \"Horoskop\"" "msgstr \"Horoskop\\\\n\""
    "de.po: msgfmt --check:.*do not both end")

foreach(name IN LISTS cases)
    set(copy "${WORK_DIR}/${name}/po")
    file(REMOVE_RECURSE "${WORK_DIR}/${name}")
    file(COPY "${PO_DIR}/" DESTINATION "${copy}")
    set(target "${copy}/${case_${name}_file}")
    if(case_${name}_from STREQUAL "-")
        file(REMOVE "${target}")
    elseif(NOT case_${name}_from STREQUAL "" OR NOT case_${name}_to STREQUAL "")
        file(READ "${target}" text)
        if(case_${name}_from STREQUAL "")
            string(APPEND text "${case_${name}_to}")
        else()
            string(FIND "${text}" "${case_${name}_from}" at)
            if(at EQUAL -1)
                string(APPEND failures "${name}: '${case_${name}_from}' is not in ${case_${name}_file}\n")
                continue()
            endif()
            string(REPLACE "${case_${name}_from}" "${case_${name}_to}" text "${text}")
        endif()
        file(WRITE "${target}" "${text}")
    endif()

    execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DXGETTEXT=${XGETTEXT}" "-DMSGMERGE=${MSGMERGE}"
            "-DMSGATTRIB=${MSGATTRIB}" "-DMSGINIT=${MSGINIT}" "-DMSGFMT=${MSGFMT}"
            "-DSOURCE_DIR=${SOURCE_DIR}" "-DPO_DIR=${copy}" "-DBUGS_ADDRESS=${BUGS_ADDRESS}"
            "-DWORK_DIR=${WORK_DIR}/${name}/work" "-DINTERFACE_LANGUAGES=${INTERFACE_LANGUAGES}"
            -P "${CHECK_SCRIPT}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(case_${name}_expected STREQUAL "")
        if(NOT status EQUAL 0)
            string(APPEND failures "${name}: the check failed:\n${output}\n")
        endif()
    elseif(status EQUAL 0)
        string(APPEND failures "${name}: the check passed\n")
    elseif(NOT output MATCHES "${case_${name}_expected}")
        string(APPEND failures "${name}: the check failed without '${case_${name}_expected}':\n${output}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "The check of po/ missed faults:\n${failures}")
endif()
