# Installs the program with its desktop entry, AppStream metainfo, icons,
# file types of its saved readings and manual page. debian/rules builds the
# Debian package from these rules; `cmake --install` installs the same files
# anywhere else.
#
# Every rule here belongs to the "Runtime" component (`cmake --install
# --component Runtime` installs just these); the tests, the benchmarks and the
# screenshots tool have no install rules.

include(GNUInstallDirs)

set(ZODIQUILL_ICON_SIZES 16 32 48 64 128 256)
set(_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(_icon_dir "${PROJECT_SOURCE_DIR}/src/content/icon")
set(_generated_dir "${PROJECT_BINARY_DIR}/packaging")

# Where the source is published; the metainfo links it, the licence terms in
# it and the store screenshots committed in it.
set(ZODIQUILL_REPOSITORY_URL "https://github.com/zodiquill/zodiquill")
set(ZODIQUILL_SCREENSHOT_URL
    "https://raw.githubusercontent.com/zodiquill/zodiquill/main/docs/store-screenshots")

# The release: the newest entry of debian/changelog, which dpkg also reads for
# the package's version and SOURCE_DATE_EPOCH. Its version must be the
# project's; its date is the release date in the metainfo and manual page.
set(_changelog "${PROJECT_SOURCE_DIR}/debian/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_changelog}")
file(STRINGS "${_changelog}" _changelog_entries REGEX "^zodiquill \\(")
file(STRINGS "${_changelog}" _changelog_trailers REGEX "^ -- ")
list(GET _changelog_entries 0 _changelog_entry)
list(GET _changelog_trailers 0 _changelog_trailer)
string(REGEX REPLACE "^zodiquill \\(([^)]*)\\).*" "\\1" _changelog_version "${_changelog_entry}")
if(NOT _changelog_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is for ${_changelog_version}, the "
        "project is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION} "
        "(dch -v ${PROJECT_VERSION})")
endif()
if(NOT _changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "no date in debian/changelog's line: ${_changelog_trailer}")
endif()
set(_day "${CMAKE_MATCH_1}")
set(_year "${CMAKE_MATCH_3}")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months "${CMAKE_MATCH_2}" _month)
if(_month LESS 0)
    message(FATAL_ERROR "no month in debian/changelog's line: ${_changelog_trailer}")
endif()
math(EXPR _month "${_month} + 1")
if(_month LESS 10)
    set(_month "0${_month}")
endif()
if(_day LESS 10)
    set(_day "0${_day}")
endif()
set(ZODIQUILL_RELEASE_DATE "${_year}-${_month}-${_day}")

# The desktop entry, the metainfo, the file types and the manual page carry
# the application id, the version and the release date; the first three are
# named by the id.
configure_file("${_packaging_dir}/zodiquill.desktop.in"
    "${_generated_dir}/${ZODIQUILL_APP_ID}.desktop.in" @ONLY)
configure_file("${_packaging_dir}/zodiquill.metainfo.xml.in"
    "${_generated_dir}/${ZODIQUILL_APP_ID}.metainfo.xml.in" @ONLY)
configure_file("${_packaging_dir}/zodiquill.mime.xml.in"
    "${_generated_dir}/${ZODIQUILL_APP_ID}.mime.xml.in" @ONLY)
configure_file("${_packaging_dir}/zodiquill.1" "${_generated_dir}/zodiquill.1" @ONLY)

# The first three then take their translations from po/ (one catalogue per
# language in po/LINGUAS). msgfmt finds the rules for the metainfo and the
# file types (which elements are text) by the file name: the ones appstream
# and shared-mime-info install.
find_program(MSGFMT msgfmt REQUIRED)
set(_po_dir "${PROJECT_SOURCE_DIR}/po")
file(STRINGS "${_po_dir}/LINGUAS" _po_languages REGEX "^[^#]")
set(_po_files)
foreach(_language IN LISTS _po_languages)
    list(APPEND _po_files "${_po_dir}/${_language}.po")
endforeach()
set(_translated_files)
foreach(_kind IN ITEMS desktop metainfo.xml mime.xml)
    set(_file "${_generated_dir}/${ZODIQUILL_APP_ID}.${_kind}")
    if(_kind STREQUAL "desktop")
        set(_mode --desktop)
    else()
        set(_mode --xml)
    endif()
    add_custom_command(OUTPUT "${_file}"
        COMMAND "${MSGFMT}" ${_mode} --template "${_file}.in" -d "${_po_dir}" -o "${_file}"
        DEPENDS "${_file}.in" "${_po_dir}/LINGUAS" ${_po_files}
        COMMENT "Translating ${ZODIQUILL_APP_ID}.${_kind}"
        VERBATIM)
    list(APPEND _translated_files "${_file}")
endforeach()
add_custom_target(translated_packaging_files ALL DEPENDS ${_translated_files})

# The program links only system libraries, so the installed binary needs no
# run-time search path of its own.
set_target_properties(zodiquill PROPERTIES INSTALL_RPATH "")
install(TARGETS zodiquill
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    COMPONENT Runtime)

# Printing, loaded by the program when the user first prints.
install(TARGETS zodiquill_print
    LIBRARY DESTINATION "${ZODIQUILL_PRINT_MODULE_INSTALL_DIR}"
    COMPONENT Runtime)

install(FILES "${_generated_dir}/${ZODIQUILL_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
    COMPONENT Runtime)

install(FILES "${_generated_dir}/${ZODIQUILL_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
    COMPONENT Runtime)

# The saved readings (.chi, .str) as file types of the desktop; the desktop
# entry names them, so a double-click on a record opens Zodiquill.
install(FILES "${_generated_dir}/${ZODIQUILL_APP_ID}.mime.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
    RENAME "${ZODIQUILL_APP_ID}.xml"
    COMPONENT Runtime)

# The manual page goes in uncompressed: the package build compresses it.
install(FILES "${_generated_dir}/zodiquill.1"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
    COMPONENT Runtime)

install(FILES "${_icon_dir}/zodiquill.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME "${ZODIQUILL_APP_ID}.svg"
    COMPONENT Runtime)

foreach(size IN LISTS ZODIQUILL_ICON_SIZES)
    install(FILES "${_icon_dir}/zodiquill-${size}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
        RENAME "${ZODIQUILL_APP_ID}.png"
        COMPONENT Runtime)
endforeach()
