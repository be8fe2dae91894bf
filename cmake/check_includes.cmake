# Fails when one of FILES includes a header from a layer that is not among the ALLOWED ones.
cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^#include \"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
    # A nested layer is listed after the one that holds it, so the last match is the right one.
    set(owner "")
    foreach(layer IN LISTS LAYERS)
      if(header MATCHES "^${layer}/")
        set(owner ${layer})
      endif()
    endforeach()
    if(NOT owner IN_LIST ALLOWED)
      message(SEND_ERROR "${file} may not include \"${header}\": see the layers in CMakeLists.txt")
    endif()
  endforeach()
endforeach()
