# Installation: the program, its helpers, the sample school, the desktop
# entry, the icons, the AppStream metadata, the manual pages and the
# package's documents (the translations are built into the program).
install(TARGETS talvoris RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS talvoris-mdb-reader talvoris-plan-solver RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/talvoris)
install(DIRECTORY samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talvoris/samples)
install(FILES packaging/io.github.talvoris.Talvoris.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.github.talvoris.Talvoris.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/icons/io.github.talvoris.Talvoris.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY packaging/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The Debian package's version: the program's, and the package's revision.
set(TALVORIS_PACKAGE_REVISION 1)
set(TALVORIS_PACKAGE_VERSION "${PROJECT_VERSION}-${TALVORIS_PACKAGE_REVISION}")

# Files installed compressed, as Debian wants manual pages and changelogs:
# gzip -9n, so that the same sources give the same bytes (no name, no time).
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(TALVORIS_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package-files)
  configure_file(packaging/debian/changelog.in ${TALVORIS_PACKAGE_FILES}/changelog.Debian @ONLY)
  set(TALVORIS_COMPRESSED)
  foreach(pair
          "docs/man/talvoris.1|man/talvoris.1.gz"
          "docs/man/talvoris.ar.1|man/ar/talvoris.1.gz"
          "packaging/NEWS|doc/changelog.gz"
          "${TALVORIS_PACKAGE_FILES}/changelog.Debian|doc/changelog.Debian.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${CMAKE_SOURCE_DIR}/${source}")
    endif()
    set(target "${TALVORIS_PACKAGE_FILES}/${target}")
    get_filename_component(folder "${target}" DIRECTORY)
    add_custom_command(OUTPUT "${target}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND ${GZIP_PROGRAM} -9n -c "${source}" > "${target}"
      DEPENDS "${source}" VERBATIM)
    list(APPEND TALVORIS_COMPRESSED "${target}")
  endforeach()
  add_custom_target(talvoris_package_files ALL DEPENDS ${TALVORIS_COMPRESSED})
  install(FILES ${TALVORIS_PACKAGE_FILES}/man/talvoris.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${TALVORIS_PACKAGE_FILES}/man/ar/talvoris.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ar/man1)
  install(FILES packaging/debian/copyright ${TALVORIS_PACKAGE_FILES}/doc/changelog.gz
                ${TALVORIS_PACKAGE_FILES}/doc/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvoris)
else()
  message(STATUS "gzip not found: the manual pages and changelogs are not installed")
endif()

# The Debian package: cpack -G DEB in a build folder configured with
# -DBUILD_TESTING=OFF -DTALVORIS_BUILD_BENCHMARKS=OFF (else cpack builds the
# tests and benchmarks first). The binaries go in stripped; their debug
# symbols go in talvoris-dbgsym.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvoris)
set(CPACK_PACKAGE_VENDOR "Talvoris")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TALVORIS_PACKAGE_REVISION})
set(CPACK_PACKAGE_CONTACT "Talvoris developers <talvoris@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/talvoris/talvoris")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan peer classroom visits week by week, in Arabic")
# The long description under the summary (CPack indents its lines and
# marks the empty ones as Debian's control file wants).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Talvoris helps a school's administration plan peer classroom visits week
by week: a teacher is observed in one of their own lessons by up to three
colleagues, and the same weekly plan records strategy lessons and
administrative follow-ups.

It reads the school's timetable from the Access file (vbwintbl.mdb) that
the school's timetable program writes, keeps its own bookings in SQLite or
on a PostgreSQL server shared by a team, paints a days-by-periods grid
showing where each visitor is free, warns about clashes, suggests
visitors, solves a balanced term plan, records whether each visit took
place, and writes its documents as Word (.docx) or PDF files.

Everything it shows and writes is in Arabic, right to left; it is meant
for the deputy heads and administrators of Arabic-speaking schools.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# Directories the package owns are 0755, whatever the build machine's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Loaded at run time, so not found among the linked libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-core, fonts-dejavu-core, libqt6sql6-sqlite, qt6-qpa-plugins, qt6-translations-l10n")
# Only a school that keeps its bookings on a PostgreSQL server needs the driver.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")
include(CPack)
