# Fails the build when a source includes a header from a folder it may not
# use. Run as a build step: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P check_layering.cmake
#
# The layers: core uses nothing above it; ui uses core; views use ui and the
# data they show (declared below); a tab's model uses only the core and its
# own folder; a tab's pages use the core, ui, views and their own folder; the
# application uses everything.

cmake_minimum_required(VERSION 3.21)

set(tab_folders calc resonance rcrl resistors coils units geometry)
set(allowed_core core)
set(allowed_ui core ui)
# The colour-code window draws the chart its data file describes.
set(allowed_views core ui views resistors)
set(allowed_app core ui views app ${tab_folders})

set(faults "")
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(file ${sources})
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
  string(REGEX MATCH "^[^/]+" folder "${relative}")
  get_filename_component(name "${file}" NAME)
  if(folder IN_LIST tab_folders)
    if(name MATCHES "_page\\.(h|cpp)$")
      set(allowed core ui views ${folder})
    else()
      set(allowed core ${folder})
    endif()
  elseif(DEFINED allowed_${folder})
    set(allowed ${allowed_${folder}})
  else()
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" used "${line}")
    if(NOT used IN_LIST allowed)
      list(APPEND faults "${relative} includes a header of ${used}/")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layering faults:\n  ${text}")
endif()
file(WRITE "${STAMP}" "layering checked\n")
