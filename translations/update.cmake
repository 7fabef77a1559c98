# Brings the catalogs in TS_DIR up to the texts of the sources in SOURCE_DIR, with LUPDATE:
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_DIR=... -P update.cmake
# Locations are left out (a catalog then changes only when a text does) and texts gone from the
# sources are dropped.
foreach(var LUPDATE SOURCE_DIR TS_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "update.cmake needs -D${var}=...")
  endif()
endforeach()

# Where the program's texts are: the windows and the text layer, fptool-cli, fptool-admin.
set(sources ${SOURCE_DIR}/src ${SOURCE_DIR}/cli ${SOURCE_DIR}/admin)
set(options -silent -locations none -no-obsolete -source-language mk)

function(run_lupdate)
  execute_process(COMMAND ${LUPDATE} ${options} ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${result}")
  endif()
endfunction()

run_lupdate(${sources} -target-language en -ts ${TS_DIR}/fptool_en.ts)
run_lupdate(${sources} -target-language sq -ts ${TS_DIR}/fptool_sq.ts)
# Macedonian is the language of the source: only the texts with a count need its catalog.
run_lupdate(${sources} -pluralonly -target-language mk -ts ${TS_DIR}/fptool_mk.ts)
run_lupdate(${SOURCE_DIR}/src/text/toolkit_texts.cpp -target-language mk -ts ${TS_DIR}/toolkit_mk.ts)
