# The Debian package, built with CPack (scripts/package). Its dependencies are computed by
# dpkg-shlibdeps from the installed programs: the Debian packages of Qt, libxlsxwriter and libsodium
# that they link, with the versions these libraries declare.

set(FPTOOL_PACKAGE_MAINTAINER "fptool developers <fptool@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

# The package's own documentation: its copyright and its Debian change log, compressed.
set(FPTOOL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
string(TIMESTAMP FPTOOL_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9 -n -c -f ${CMAKE_BINARY_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the Debian change log")
add_custom_target(fptool-package-doc ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${FPTOOL_DOC_DIR}
        PERMISSIONS ${FPTOOL_FILE_PERMISSIONS})
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${FPTOOL_DOC_DIR}
        PERMISSIONS ${FPTOOL_FILE_PERMISSIONS})

# CPack (and `make install`) package and install what the build made, as `cmake --install` does,
# without building every target, tests included, first: scripts/package builds what it installs.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "fptool developers")
set(CPACK_PACKAGE_CONTACT ${FPTOOL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tests and operates a fiscal cash-register printer")
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "fptool is a desktop utility with which a shop's technician tests and operates
a fiscal cash-register printer over a serial port: X, Z, operators' and
fiscal-memory reports, the manual transfer to the tax authority, the status
bytes decoded bit by bit, the device clock, the four VAT rates, sales and
storno receipts, service sums, and an export of device figures into a
spreadsheet. The interface is Macedonian, with English captions on request.

The package also holds fptool-cli, which runs every operation from a terminal
or a script, fptool-admin, which sets the installation's passwords, and fpsim,
a virtual fiscal device on a pseudo-terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FPTOOL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening the saved workbook goes through the desktop's default application.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package's folders are 0755 also when it is built under a permissive umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
include(CPack)
