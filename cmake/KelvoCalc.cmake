# The LibreOffice Calc backend: built when the office's SDK (Debian's libreoffice-dev) is found.
# The C++ headers of the office's interfaces are generated from its type libraries at build time.

find_program(KELVO_CPPUMAKER cppumaker PATHS /usr/lib/libreoffice/sdk/bin NO_DEFAULT_PATH)
find_path(KELVO_OFFICE_PROGRAM_DIR fundamentalrc PATHS /usr/lib/libreoffice/program NO_DEFAULT_PATH)
find_path(KELVO_UNO_INCLUDE_DIR sal/config.h PATHS /usr/include/libreoffice NO_DEFAULT_PATH)
find_library(KELVO_UNO_SAL uno_sal PATHS /usr/lib/libreoffice/sdk/lib NO_DEFAULT_PATH)
find_library(KELVO_UNO_CPPU uno_cppu PATHS /usr/lib/libreoffice/sdk/lib NO_DEFAULT_PATH)
find_library(KELVO_UNO_CPPUHELPER uno_cppuhelpergcc3 PATHS /usr/lib/libreoffice/sdk/lib NO_DEFAULT_PATH)

set(KELVO_CALC_FOUND OFF)
if(KELVO_CPPUMAKER AND KELVO_OFFICE_PROGRAM_DIR AND KELVO_UNO_INCLUDE_DIR AND KELVO_UNO_SAL AND KELVO_UNO_CPPU
   AND KELVO_UNO_CPPUHELPER AND NOT WIN32 AND NOT CMAKE_CROSSCOMPILING)
  set(KELVO_CALC_FOUND ON)
endif()
# AUTO follows what is installed at each configure, so that installing the SDK later is enough.
set(KELVO_WITH_CALC AUTO CACHE STRING "Build the LibreOffice Calc backend: ON, OFF or AUTO (when libreoffice-dev is found)")
if(KELVO_WITH_CALC STREQUAL "AUTO")
  if(NOT KELVO_CALC_FOUND)
    return()
  endif()
elseif(NOT KELVO_WITH_CALC)
  return()
elseif(NOT KELVO_CALC_FOUND)
  message(FATAL_ERROR "KELVO_WITH_CALC needs LibreOffice's SDK (libreoffice-dev)")
endif()

set(KELVO_UNO_TYPES
    com.sun.star.awt.XTopWindow
    com.sun.star.awt.XTopWindow2
    com.sun.star.awt.XWindow2
    com.sun.star.beans.PropertyValue
    com.sun.star.beans.XPropertySet
    com.sun.star.bridge.UnoUrlResolver
    com.sun.star.container.XEnumerationAccess
    com.sun.star.container.XIndexAccess
    com.sun.star.container.XNamed
    com.sun.star.frame.Desktop
    com.sun.star.frame.XComponentLoader
    com.sun.star.frame.XDispatch
    com.sun.star.frame.XDispatchProvider
    com.sun.star.frame.XFrame
    com.sun.star.frame.XStorable
    com.sun.star.frame.XTitle
    com.sun.star.uno.DeploymentException
    com.sun.star.uno.XComponentContext
    com.sun.star.uno.XWeak
    com.sun.star.uno.XAggregation
    com.sun.star.lang.XTypeProvider
    com.sun.star.lang.DisposedException
    com.sun.star.lang.XComponent
    com.sun.star.lang.XEventListener
    com.sun.star.sheet.FormulaResult
    com.sun.star.sheet.XCellRangeAddressable
    com.sun.star.sheet.XCellRangeData
    com.sun.star.sheet.XCellRangeFormula
    com.sun.star.sheet.XSpreadsheetDocument
    com.sun.star.sheet.XSpreadsheetView
    com.sun.star.table.CellContentType
    com.sun.star.table.XCell
    com.sun.star.table.XColumnRowRange
    com.sun.star.text.XTextRange
    com.sun.star.util.URL
    com.sun.star.util.XCloseable
    com.sun.star.view.XSelectionSupplier)
list(TRANSFORM KELVO_UNO_TYPES PREPEND "-T" OUTPUT_VARIABLE KELVO_UNO_TYPE_OPTIONS)
set(KELVO_UNO_HEADERS ${CMAKE_CURRENT_BINARY_DIR}/uno_headers)
set(KELVO_UNO_STAMP ${KELVO_UNO_HEADERS}/generated.stamp)
add_custom_command(
  OUTPUT ${KELVO_UNO_STAMP}
  COMMAND ${KELVO_CPPUMAKER} -Gc -O${KELVO_UNO_HEADERS} ${KELVO_UNO_TYPE_OPTIONS}
          ${KELVO_OFFICE_PROGRAM_DIR}/types.rdb ${KELVO_OFFICE_PROGRAM_DIR}/types/offapi.rdb
  COMMAND ${CMAKE_COMMAND} -E touch ${KELVO_UNO_STAMP}
  DEPENDS ${KELVO_OFFICE_PROGRAM_DIR}/types.rdb ${KELVO_OFFICE_PROGRAM_DIR}/types/offapi.rdb
  COMMENT "Generating the office's C++ interface headers"
  VERBATIM)
add_custom_target(kelvo_uno_headers DEPENDS ${KELVO_UNO_STAMP})

add_library(kelvo_uno_sdk INTERFACE)
add_dependencies(kelvo_uno_sdk kelvo_uno_headers)
target_include_directories(kelvo_uno_sdk SYSTEM INTERFACE ${KELVO_UNO_HEADERS} ${KELVO_UNO_INCLUDE_DIR})
target_compile_definitions(kelvo_uno_sdk INTERFACE LINUX UNX CPPU_ENV=gcc3
                                                   KELVO_OFFICE_PROGRAM_DIR="${KELVO_OFFICE_PROGRAM_DIR}")
target_link_libraries(kelvo_uno_sdk INTERFACE ${KELVO_UNO_CPPUHELPER} ${KELVO_UNO_CPPU} ${KELVO_UNO_SAL})
# The libraries behind the SDK's links live in the office's program folder.
target_link_options(kelvo_uno_sdk INTERFACE "LINKER:-rpath,${KELVO_OFFICE_PROGRAM_DIR}")

kelvo_glob(KELVO_CALC_SOURCES src/platform/uno)
add_library(kelvo_uno STATIC ${KELVO_CALC_SOURCES})
add_dependencies(kelvo_uno kelvo_uno_headers)
target_link_libraries(kelvo_uno PUBLIC kelvo_platform kelvo_uno_sdk)
