# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix-threads compilers, which
# std::thread and Qt need). The libraries built for Windows by scripts/build-windows live in the
# folders listed in FPTOOL_WINDOWS_PREFIX (a cache variable, or the environment, separated by `;`,
# which try_compile re-reads); the host's Qt tools (moc, uic, rcc) come from /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_AR ${MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT FPTOOL_WINDOWS_PREFIX AND DEFINED ENV{FPTOOL_WINDOWS_PREFIX})
  set(FPTOOL_WINDOWS_PREFIX $ENV{FPTOOL_WINDOWS_PREFIX})
endif()
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FPTOOL_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(pkg_config_dirs "")
foreach(prefix IN LISTS FPTOOL_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
  list(APPEND CMAKE_PREFIX_PATH ${prefix})
  list(APPEND pkg_config_dirs ${prefix}/lib/pkgconfig)
endforeach()
# pkg-config finds only the Windows libraries, never the host's.
list(JOIN pkg_config_dirs ":" pkg_config_dirs)
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools run on the build machine.
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "")
endif()
# Debian keeps the host Qt's CMake packages under its multiarch folder.
if(NOT QT_HOST_PATH_CMAKE_DIR)
  file(GLOB host_info LIST_DIRECTORIES true ${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo)
  if(host_info)
    list(GET host_info 0 host_info)
    get_filename_component(host_cmake ${host_info} DIRECTORY)
    set(QT_HOST_PATH_CMAKE_DIR ${host_cmake} CACHE PATH "")
  endif()
endif()
