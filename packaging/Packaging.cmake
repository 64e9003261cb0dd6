# Installation and the Debian package: both programs, a desktop entry, an
# icon, the runner's man page in English and Russian, and the user guides. `cpack -G DEB` in a build directory makes
# bdtovar_<version>_amd64.deb; the version is the project's one value.

include(GNUInstallDirs)

set(BDTOVAR_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

foreach(program bdtovar bdtovar-run)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
# The runner's printing module, in its private directory.
if(TARGET bdtovar-print)
  install(TARGETS bdtovar-print LIBRARY DESTINATION ${BDTOVAR_MODULE_DESTINATION})
endif()

install(FILES ${BDTOVAR_PACKAGING_DIR}/bdtovar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BDTOVAR_PACKAGING_DIR}/bdtovar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The runner's man page in English and in Russian (UTF-8, as man-db reads
# it); each carries the version, and Debian keeps man pages gzipped.
set(BDTOVAR_MAN_PAGES "bdtovar-run.1=man1" "bdtovar-run.ru.1=ru/man1")
set(BDTOVAR_MAN_OUTPUTS "")
foreach(page IN LISTS BDTOVAR_MAN_PAGES)
  string(REPLACE "=" ";" page ${page})
  list(GET page 0 source)
  list(GET page 1 section)
  string(REPLACE "/" "_" stem ${section})
  set(built ${CMAKE_CURRENT_BINARY_DIR}/${stem}/bdtovar-run.1)
  configure_file(${BDTOVAR_PACKAGING_DIR}/${source} ${built} @ONLY)
  add_custom_command(
    OUTPUT ${built}.gz
    COMMAND gzip -9nc ${built} > ${built}.gz
    DEPENDS ${built}
    VERBATIM)
  list(APPEND BDTOVAR_MAN_OUTPUTS ${built}.gz)
  install(FILES ${built}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${section})
endforeach()
add_custom_target(bdtovar_man ALL DEPENDS ${BDTOVAR_MAN_OUTPUTS})

foreach(doc README.md docs/guide.md docs/guide.en.md)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${doc})
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${doc} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
endforeach()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/docs/images)
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bdtovar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "bdtovar maintainers")
set(CPACK_PACKAGE_CONTACT "bdtovar maintainers <maintainers@users.noreply.c-seed-99014be7.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "БД товаров: product database utility for trade devices")
# The summary line comes first; CPack indents the lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Checks product files (structure, repeated codes and barcodes, records
marked deleted, with a purge), views, edits and adds product records in a
record editor that takes barcodes from a serial scanner, writes a text
report, and converts between the common file, the five partial column
files and the SPR import catalogue. Texts and files are Windows-1251.

bdtovar-run plays a scenario through the program without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the programs' shared libraries: the Qt 6 runtime and the
# spreadsheet exchange's libxlsxwriter4, libzip4, libexpat1 and libcsv3, the
# version history's libnettle8; and
# Qt's Russian translations, which the window loads for Qt's own texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The windows ask for Courier New and Times New Roman; these fonts stand in.
# The print dialog's printers come from a CUPS server; without one the tags
# can still be saved as PDF.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, cups")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/\\\\.git/")

include(CPack)

# The package built, unpacked into a scratch root and run from there.
if(BDTOVAR_TESTS AND TARGET bdtovar-run)
  add_test(NAME package_deb
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_test.sh
                   ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${BDTOVAR_SANITIZE} ${PROJECT_VERSION})
  set_tests_properties(package_deb PROPERTIES TIMEOUT 600)
endif()
