# Configures a project that builds this one as a subdirectory and checks that this project's
# units are compiled with their paths made relative to this project's root, not the outer one's,
# so failure identities read the same either way.
# Arguments: -DSOURCE=<this project's root> -DWORK=<a scratch directory>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/outer)
file(WRITE ${WORK}/outer/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES CXX)
set(COREBRIX_BUILD_TESTS OFF CACHE BOOL \"\")
set(COREBRIX_BUILD_BENCHMARKS OFF CACHE BOOL \"\")
set(COREBRIX_BUILD_EXAMPLES OFF CACHE BOOL \"\")
add_subdirectory(\"${SOURCE}\" corebrix)
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/outer -B ${WORK}/build -G Ninja
                        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the outer project does not configure: ${err}")
endif()
file(READ ${WORK}/build/compile_commands.json commands)
string(FIND "${commands}" "InternalAPITypeMap.cpp" unit)
if(unit EQUAL -1)
  message(FATAL_ERROR "the runtime's units are not compiled by the outer project")
endif()
string(FIND "${commands}" "-ffile-prefix-map=${SOURCE}/=" own)
if(own EQUAL -1)
  message(FATAL_ERROR "no -ffile-prefix-map keyed on ${SOURCE}")
endif()
string(FIND "${commands}" "-ffile-prefix-map=${WORK}/outer/=" outer)
if(NOT outer EQUAL -1)
  message(FATAL_ERROR "the prefix map is keyed on the outer project's directory")
endif()
