# zodiquill_extract_pot(<output>): the texts of the templates listed in
# POTFILES.in, as a PO template. Locations are relative to the source folder,
# so the template is the same in every clone. The desktop entry's Name is the
# product's name and stays as it is; its GenericName, Comment and Keywords,
# the metainfo's texts and the file types' comments are extracted by gettext's
# own rules for each kind of file (appstream and shared-mime-info ship the
# rules for theirs).
function(zodiquill_extract_pot output)
    execute_process(
        COMMAND "${XGETTEXT}" --from-code=UTF-8 --add-comments=Translators:
            --package-name=Zodiquill "--copyright-holder=Zodiquill developers"
            --msgid-bugs-address=${BUGS_ADDRESS}
            -k -kGenericName -kComment -kKeywords
            --directory=${SOURCE_DIR} --files-from=${PO_DIR}/POTFILES.in
            -o "${output}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "xgettext failed on the templates in ${PO_DIR}/POTFILES.in")
    endif()
endfunction()

# zodiquill_pot_body(<file> <variable>): the template without the line that
# only says when it was made, to compare two templates by what they hold.
function(zodiquill_pot_body file variable)
    file(READ "${file}" text)
    string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# zodiquill_languages(<variable>): the languages in LINGUAS.
function(zodiquill_languages variable)
    file(STRINGS "${PO_DIR}/LINGUAS" lines REGEX "^[^#]")
    set(languages)
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "[^ \t]+" words "${line}")
        list(APPEND languages ${words})
    endforeach()
    set(${variable} ${languages} PARENT_SCOPE)
endfunction()
