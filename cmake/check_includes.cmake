# Fails when one of FILES includes a header from a layer that is not among the ALLOWED ones.
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^#include \"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
    # Layers can be nested: the innermost owns the header.
    set(owner "")
    foreach(layer IN LISTS LAYERS)
      if(header MATCHES "^${layer}/" AND layer STRGREATER owner)
        set(owner ${layer})
      endif()
    endforeach()
    if(NOT owner IN_LIST ALLOWED)
      message(SEND_ERROR "${file} may not include \"${header}\": see the layers in CMakeLists.txt")
    endif()
  endforeach()
endforeach()
