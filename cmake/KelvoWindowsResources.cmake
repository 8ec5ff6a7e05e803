# The Windows resources of a program (src/app/windows/program.rc.in): Kelvo's icon and a version
# information block with the project's version, the program's file name and a description.
#   kelvo_windows_resources(TARGET "Description")
function(kelvo_windows_resources target description)
  set(KELVO_RC_NAME ${target})
  set(KELVO_RC_DESCRIPTION "${description}")
  set(KELVO_RC_ICON ${PROJECT_SOURCE_DIR}/src/app/icon/kelvo.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/program.rc.in ${rc} @ONLY)
  # The resource compiler's own includes are not tracked: a new icon rebuilds the resources.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${KELVO_RC_ICON})
  target_sources(${target} PRIVATE ${rc})
endfunction()
