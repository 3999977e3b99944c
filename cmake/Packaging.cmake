# Installs the program with its desktop entry, AppStream metainfo, icons,
# file types of its saved readings, manual page and Debian documentation, and
# describes the Debian package that CPack makes from them.
#
# Only the "Runtime" component goes into the package: the tests, the
# benchmarks and the screenshots tool have no install rules, and anything
# added later without this component stays out of the .deb as well.

include(GNUInstallDirs)

set(ZODIQUILL_ICON_SIZES 16 32 48 64 128 256)
set(_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(_icon_dir "${PROJECT_SOURCE_DIR}/src/content/icon")
set(_generated_dir "${PROJECT_BINARY_DIR}/packaging")

# The desktop entry and the metainfo carry the application id and the version
# from the top CMakeLists.txt, and are named by the id.
configure_file("${_packaging_dir}/zodiquill.desktop.in"
    "${_generated_dir}/${ZODIQUILL_APP_ID}.desktop" @ONLY)
configure_file("${_packaging_dir}/zodiquill.metainfo.xml.in"
    "${_generated_dir}/${ZODIQUILL_APP_ID}.metainfo.xml" @ONLY)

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
install(FILES "${_packaging_dir}/${ZODIQUILL_APP_ID}.mime.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
    RENAME "${ZODIQUILL_APP_ID}.xml"
    COMPONENT Runtime)

# The manual page and the changelog carry the version; Debian wants both
# compressed, without a time stamp so that builds compare equal.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(_docs_dir "${PROJECT_BINARY_DIR}/packaging")
configure_file("${_packaging_dir}/zodiquill.1" "${_docs_dir}/zodiquill.1" @ONLY)
configure_file("${_packaging_dir}/changelog.in" "${_docs_dir}/changelog" @ONLY)
add_custom_command(
    OUTPUT "${_docs_dir}/zodiquill.1.gz" "${_docs_dir}/changelog.gz"
    COMMAND "${GZIP_PROGRAM}" -9nkf "${_docs_dir}/zodiquill.1" "${_docs_dir}/changelog"
    DEPENDS "${_docs_dir}/zodiquill.1" "${_docs_dir}/changelog"
    COMMENT "Compressing the manual page and the changelog"
    VERBATIM)
add_custom_target(packaging_docs ALL
    DEPENDS "${_docs_dir}/zodiquill.1.gz" "${_docs_dir}/changelog.gz")
install(FILES "${_docs_dir}/zodiquill.1.gz"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
    COMPONENT Runtime)
install(FILES "${_docs_dir}/changelog.gz" "${_packaging_dir}/copyright"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/zodiquill"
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

# Debian package
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zodiquill")
set(CPACK_PACKAGE_VENDOR "Zodiquill developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Zodiquill gives a person's Chinese zodiac reading or Western star-sign"
    "reading from a name, a sex and a date of birth, shows it, prints it as a"
    "coloured report, and saves the birth details to a small file that opens"
    "again later.")
set(CPACK_PACKAGE_CONTACT "Zodiquill developers <maintainers@zodiquill.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Runtime;/")

set(CPACK_DEBIAN_PACKAGE_NAME "zodiquill")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries the binary links come from dpkg-shlibdeps. Plugins are loaded
# at run time, so they are listed here: the SVG image and icon-engine plugins
# (the window icon) are in libqt6svg6. The xcb platform plugin and the JPEG
# plugin (star-sign pictures) ship in libqt6gui6, which the binary links.
# The printing module is scanned like the binary (libqt6printsupport6, libcups2).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Runs the program as a native Wayland client; without it a Wayland session
# shows it through XWayland with the xcb plugin. It brings in Qt Quick and QML,
# so it is only suggested.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
