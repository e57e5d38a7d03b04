# Adds every area folder below DIR that has a CMakeLists.txt, in a fixed order,
# so that each area keeps its own build description.
function(lumenta_add_areas dir)
  foreach(area IN LISTS ARGN)
    if(EXISTS "${dir}/${area}/CMakeLists.txt")
      add_subdirectory("${dir}/${area}")
    endif()
  endforeach()
endfunction()

# The folders of src/ from the ground up: each folder's library links only folders before it in
# this list, and a test holds every include to the same order.
set(LUMENTA_LAYERS resources platform store text view calendar index search dialogs record shell app)
set(LUMENTA_AREAS ${LUMENTA_LAYERS})
list(REMOVE_ITEM LUMENTA_AREAS app)

# lumenta_layer(NAME sources... LINKS libraries...): the static library lumenta_NAME of the folder
# NAME of src/. It may link only the layers below it, and never Qt.
function(lumenta_layer name)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  list(FIND LUMENTA_LAYERS ${name} own)
  if(own LESS 0)
    message(FATAL_ERROR "${name} has no place in LUMENTA_LAYERS")
  endif()
  foreach(lib IN LISTS L_LINKS)
    if(lib MATCHES "^Qt")
      message(FATAL_ERROR "lumenta_${name} must not link Qt (found ${lib}); only platform/qt does")
    endif()
    if(lib MATCHES "^lumenta_(.+)$")
      list(FIND LUMENTA_LAYERS ${CMAKE_MATCH_1} rank)
      if(rank GREATER_EQUAL own)
        message(FATAL_ERROR "lumenta_${name} may not link ${lib}: ${CMAKE_MATCH_1} is not below ${name}")
      endif()
    endif()
  endforeach()
  add_library(lumenta_${name} STATIC ${L_UNPARSED_ARGUMENTS})
  target_include_directories(lumenta_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lumenta_${name} PUBLIC ${L_LINKS})
endfunction()
