# What the Windows programs carry: the icon (rendered from data/fptool.svg at build time), a
# manifest (program.manifest.in: common controls 6, per-monitor DPI awareness, the supported
# systems, the rights asked for) and a version resource with the file version and the product
# name. fptool.exe is a windowed program; fptool-cli.exe and fptool-admin.exe are console programs.
enable_language(RC)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)  # icoutils (scripts/setup-deps windows)
set(FPTOOL_ICO ${CMAKE_BINARY_DIR}/windows/fptool.ico)
set(ico_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/windows/icon-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${CMAKE_SOURCE_DIR}/data/fptool.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/data/fptool.svg VERBATIM)
  list(APPEND ico_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${FPTOOL_ICO}
  COMMAND ${ICOTOOL} --create --output ${FPTOOL_ICO} ${ico_pngs}
  DEPENDS ${ico_pngs} COMMENT "Making fptool.ico" VERBATIM)
add_custom_target(fptool-ico DEPENDS ${FPTOOL_ICO})

# Gives TARGET its resource; the file description is what Explorer shows. EXECUTION_LEVEL is the
# manifest's requestedExecutionLevel: asInvoker, or requireAdministrator for a program that changes
# what only administrators may.
function(fptool_windows_resource target description execution_level)
  set(FPTOOL_RC_NAME ${target})
  set(FPTOOL_RC_DESCRIPTION ${description})
  set(FPTOOL_RC_EXECUTION_LEVEL ${execution_level})
  set(FPTOOL_MANIFEST ${CMAKE_BINARY_DIR}/windows/${target}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.manifest.in ${FPTOOL_MANIFEST} @ONLY)
  set(rc ${CMAKE_BINARY_DIR}/windows/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${FPTOOL_ICO};${FPTOOL_MANIFEST}")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} fptool-ico)
endfunction()
