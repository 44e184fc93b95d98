# Makes the Debian package in WORK with the CPack at CPACK from the build in BUILD, and fails on any error or warning
# that lintian finds in it and, when HARDENED is true, as for the release, on a binary without the hardening. Without
# lintian the test is skipped.
cmake_minimum_required(VERSION 3.25)
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message("lintian is not installed, so the package is not checked")
    return()
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK} --config ${BUILD}/CPackConfig.cmake
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
file(GLOB package ${WORK}/quondel_*.deb)
if(failed OR NOT package)
    message(FATAL_ERROR "cpack made no package:\n${output}")
endif()
# The hardening tags are only information to lintian, and what the release build must leave none of.
execute_process(COMMAND ${LINTIAN} --no-cfg --display-info --fail-on warning ${package}
    OUTPUT_VARIABLE found ERROR_VARIABLE ignored RESULT_VARIABLE failed)
message("${found}")
if(failed)
    message(FATAL_ERROR "lintian found errors or warnings in ${package}")
endif()
if(HARDENED AND found MATCHES "hardening-")
    message(FATAL_ERROR "${package} lacks some of the hardening of the system's own packages")
endif()
