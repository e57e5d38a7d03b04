# Adds every area folder below DIR that has a CMakeLists.txt, in a fixed order,
# so that each area keeps its own build description.
function(lumenta_add_areas dir)
  foreach(area IN LISTS ARGN)
    if(EXISTS "${dir}/${area}/CMakeLists.txt")
      add_subdirectory("${dir}/${area}")
    endif()
  endforeach()
endfunction()

set(LUMENTA_AREAS platform store text view record calendar index search shell dialogs resources)
