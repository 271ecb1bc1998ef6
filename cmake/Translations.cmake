# Every resources/translations/<Subject>_<lang>.ts of one language is compiled into one
# tavolin_<lang>.qm, and the three catalogues are embedded as the resources :/i18n/tavolin_<lang>.qm.
function(tavolin_add_translations target)
  set(qm_files)
  foreach(language en es de)
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/*_${language}.ts)
    set(qm ${CMAKE_BINARY_DIR}/i18n/tavolin_${language}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
      COMMAND Qt6::lrelease -silent ${ts_files} -qm ${qm}
      DEPENDS ${ts_files}
      COMMENT "Compiling the ${language} translations"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} tavolin_translations
    PREFIX /i18n
    BASE ${CMAKE_BINARY_DIR}/i18n
    FILES ${qm_files})
endfunction()
