# GeographicLib, the geodesy library of the core: Debian's libgeographiclib-dev on this system;
# for Windows the static library that scripts/geographiclib-win64.sh builds from Debian's source,
# in the install folder that KELVO_GEOGRAPHICLIB_WIN64 names.
if(CMAKE_CROSSCOMPILING)
  set(KELVO_GEOGRAPHICLIB_WIN64 "" CACHE PATH "GeographicLib built for Windows (scripts/geographiclib-win64.sh)")
  set(kelvo_geographiclib_hints PATHS ${KELVO_GEOGRAPHICLIB_WIN64} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endif()
find_path(KELVO_GEOGRAPHICLIB_INCLUDE_DIR GeographicLib/TransverseMercator.hpp PATH_SUFFIXES include
          ${kelvo_geographiclib_hints})
find_library(KELVO_GEOGRAPHICLIB_LIBRARY NAMES GeographicLib PATH_SUFFIXES lib ${kelvo_geographiclib_hints})
if(NOT KELVO_GEOGRAPHICLIB_INCLUDE_DIR OR NOT KELVO_GEOGRAPHICLIB_LIBRARY)
  message(FATAL_ERROR "GeographicLib not found: install libgeographiclib-dev (scripts/setup.sh), or for "
                      "Windows pass -DKELVO_GEOGRAPHICLIB_WIN64=<folder of scripts/geographiclib-win64.sh>")
endif()
add_library(kelvo_geographiclib INTERFACE)
target_include_directories(kelvo_geographiclib SYSTEM INTERFACE ${KELVO_GEOGRAPHICLIB_INCLUDE_DIR})
target_link_libraries(kelvo_geographiclib INTERFACE ${KELVO_GEOGRAPHICLIB_LIBRARY})
