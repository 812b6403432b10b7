# Builds each layer probe: the plain one must compile, the one with a widget header must fail for
# want of that header. Run as cmake -DBUILD_DIR=<build folder> -DLAYERS=<layer>,<layer> -P Probe.cmake.
string(REPLACE "," ";" LAYERS "${LAYERS}")
foreach(layer IN LISTS LAYERS)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layer_probe_${layer}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ${layer} layer's plain probe does not build:\n${output}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layer_probe_${layer}_widgets
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "A widget header compiles in the ${layer} layer.")
  endif()
  if(NOT output MATCHES "QPlainTextEdit")
    message(FATAL_ERROR "The ${layer} layer's widget probe failed for another reason:\n${output}")
  endif()
  message(STATUS "${layer}: a widget header is not found")
endforeach()
