# package.cmake — what `cmake --install` puts where, and the Debian package
# CPack builds from it (scripts/package): the program, the SQLite extension
# when it is built, a desktop entry and icon, and a manual page made from
# `mantora --help` with help2man. Included at the end of the top-level
# CMakeLists.txt.
include(GNUInstallDirs)

install(TARGETS mantora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${CMAKE_CURRENT_LIST_DIR}/mantora.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/mantora.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The loadable extension (libmantora_jet.so) goes where the SQLite shell's
# `.load libmantora_jet` finds it. Decided once every target is defined,
# wherever the extension's target is.
function(mantora_install_extension)
  if(TARGET mantora_jet_extension)
    install(TARGETS mantora_jet_extension LIBRARY DESTINATION lib)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL mantora_install_extension)

# The manual page: the command-line help, by help2man.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
  set(man_page "${CMAKE_BINARY_DIR}/mantora.1")
  add_custom_command(
    OUTPUT "${man_page}.gz"
    COMMAND "${HELP2MAN_PROGRAM}" --no-info --section=1 "--name=${PROJECT_DESCRIPTION}" "--output=${man_page}"
            $<TARGET_FILE:mantora>
    COMMAND gzip -9nf "${man_page}"
    DEPENDS mantora
    COMMENT "Manual page from mantora --help")
  add_custom_target(mantora_man_page ALL DEPENDS "${man_page}.gz")
  install(FILES "${man_page}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man not found (scripts/setup installs it): the package will have no manual page")
endif()

# The Debian package mantora_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mantora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Opens a point-of-sale database (Access-dialect SQL over SQLite), runs its\nmaintenance operations from a \
window or from the command line (mantora run)\nand keeps an operation log beside the database.")
set(CPACK_PACKAGE_CONTACT "Mantora maintainers <mantora@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_STRIP_FILES ON)
# Dependencies: the shared libraries the installed files link (Qt, mdbtools'
# libmdb, the C++ runtime) as dpkg-shlibdeps names their packages; without
# it, the packages of Debian 12 by name.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libgcc-s1, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libqt6printsupport6, libmdb3")
endif()
include(CPack)
