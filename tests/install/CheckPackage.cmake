# Makes the Debian package in WORK with the CPack at CPACK from the build in BUILD, and fails on any error that lintian
# finds in it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK} --config ${BUILD}/CPackConfig.cmake
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
file(GLOB package ${WORK}/quondel_*.deb)
if(failed OR NOT package)
    message(FATAL_ERROR "cpack made no package:\n${output}")
endif()
execute_process(COMMAND lintian --no-cfg --fail-on error ${package} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lintian found errors in ${package}")
endif()
